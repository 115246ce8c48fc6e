/*
 * Answers questions about the machine and its user through GLib, SDL and uname, and checks what
 * the game needs before it starts. Missing assets and a malformed size end in a runtime_error
 * whose text says what is wrong.
 */
#include "engine/desktop/host.h"

#include <SDL.h>
#include <glib.h>
#include <sys/utsname.h>

#include "engine/core/assets.h"
#include "engine/core/strings.h"

namespace engine::host {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

std::optional<float> ParseSide(std::string_view text) {
  const std::optional<int> side = ParseInt(text);
  // Both limits are themselves allowed.
  if (!side || *side < kShortestSide || *side > kLongestSide) return std::nullopt;
  return static_cast<float>(*side);
}

}  // namespace

std::filesystem::path UserDataFolder(std::string_view name) {
  return std::filesystem::path(g_get_user_data_dir()) / name;
}

// GLib lists the languages by preference and always includes "C", so there is a first one.
std::string Locale() { return g_get_language_names()[0]; }

App::DeviceInfo Device() {
  App::DeviceInfo device{.memoryMegabytes = SDL_GetSystemRAM(),
                         .processorCount = SDL_GetCPUCount()};
  // If uname fails, the operating system keeps its default and the rest is still filled in.
  if (utsname system; uname(&system) == 0) {
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  return device;
}

void RequireAssets() {
  for (const char* name : {"art", "datas", "sounds", "translations"}) {
    const std::filesystem::path folder = AssetsFolder() / name;
    std::error_code error;
    // A missing folder is reported through `error` and not as empty, so both must be checked.
    if (std::filesystem::is_empty(folder, error) || error) {
      throw std::runtime_error(fmt::format("The game's assets are missing: {}", folder.string()));
    }
  }
}

Vec2 ParseSize(std::string_view option, std::string_view text) {
  // "800x600" gives 800 by 600. "800", "800x" and "99x600" all fall through to the error below.
  if (const std::vector<std::string> sides = Split(text, 'x'); sides.size() == 2) {
    const std::optional<float> width = ParseSide(sides[0]);
    const std::optional<float> height = ParseSide(sides[1]);
    if (width && height) return {*width, *height};
  }
  throw std::runtime_error(
      fmt::format("{} must be WIDTHxHEIGHT with sides from {} to {}, not \"{}\"", option,
                  kShortestSide, kLongestSide, text));
}

}  // namespace engine::host
