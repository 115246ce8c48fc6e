#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/app.h"
#include "engine/core/math.h"

namespace engine {

// Everything the engine knows of the outside world; nothing else asks the system for these.
struct EngineOptions {
  std::filesystem::path dataFolder;
  Vec2 screenSize{1080, 1920};
  Insets unsafeEdges;
  uint64_t seed = 0;
  std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
  std::string timeZone;  // Empty: the zone of TZ.
  std::string locale = "en_US";
  App::DeviceInfo device;
};

// One run of the game. There is one at a time, and any number may follow each other.
class Engine {
 public:
  // Throws std::runtime_error, with a message for the player, when the data folder can't be used.
  explicit Engine(const EngineOptions& options);
  // An orderly quit: tells the components, saves, and tears everything down.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Everything in a frame but the drawing, which whoever owns a window does afterwards.
  void RunFrame(float realSeconds);

  // The player leaves the app and comes back; run no frames in between. Real time goes on
  // meanwhile, and a pause that had another cause, such as an ad, outlasts the return.
  void EnterBackground();
  void LeaveBackground(double secondsAway);

 private:
  bool m_wasPaused = false;
};

}  // namespace engine
