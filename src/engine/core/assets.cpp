/*
 * Finds assets beside the running executable, whatever the working directory, and reads text
 * assets from there.
 */
#include "engine/core/assets.h"

#include "engine/core/files.h"

namespace engine {

const std::filesystem::path& AssetsFolder() {
  static const std::filesystem::path kFolder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return kFolder;
}

std::optional<std::string> LoadText(std::string_view name) {
  // When both files exist, the .txt one wins.
  for (const char* extension : {".txt", ".json"}) {
    if (auto text = ReadFile(AssetsFolder() / std::string(name).append(extension))) return text;
  }
  return std::nullopt;
}

}  // namespace engine
