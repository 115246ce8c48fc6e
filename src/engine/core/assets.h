#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder "assets" beside the executable.
const std::filesystem::path& AssetsFolder();

// The text asset of a name without extension, such as "datas/game/LevelExp" (.txt or .json).
std::optional<std::string> LoadText(std::string_view name);

}  // namespace engine
