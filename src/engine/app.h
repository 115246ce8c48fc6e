#pragma once

#include <filesystem>
#include <string>

// The running application, as the game sees it.
namespace engine::App {

struct Settings {
  int targetFrameRate = 60;
  bool screenMaySleep = true;
  bool multiTouch = true;
};
Settings& settings();

struct DeviceInfo {
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  int memoryMegabytes = 4096;
  int processorCount = 4;
};
const DeviceInfo& Device();

const std::filesystem::path& DataFolder();

// Goes to the background or comes back, and tells the components. Frames go on meanwhile.
void SetPaused(bool paused);
bool IsPaused();

// Asks for an orderly quit after this frame.
void Quit();
bool WantsToQuit();

}  // namespace engine::App
