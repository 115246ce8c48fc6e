#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app.h"
#include "engine/core/math.h"

// What a program asks of the computer before it starts the engine.
namespace engine::host {

// The folder of that name in the user's XDG data folder.
std::filesystem::path UserDataFolder(std::string_view name);
// The locale that the user wants messages in, such as "de_DE.UTF-8".
std::string Locale();
App::DeviceInfo Device();

// Throws std::runtime_error, with a message for the player, when a folder of assets is missing.
void RequireAssets();

// "1080x1920". Throws std::runtime_error that names `option` for anything but a usable size.
Vec2 ParseSize(std::string_view option, std::string_view text);

}  // namespace engine::host
