#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Both create missing folders and return whether all bytes were written; errno says why not.
// Whatever happens meanwhile, the file afterwards holds either its old bytes or the new ones.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
bool AppendFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
