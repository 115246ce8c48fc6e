#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bridge/bridge.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace engine {
class Renderer;
}

namespace drive {

// A command that cannot be carried out. The game goes on as it was.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  engine::EngineOptions engine;  // Its clock is replaced by one that starts at `now`.
  std::chrono::system_clock::time_point now;
  engine::Vec2 window{540, 960};
  engine::Action start;  // Empty: the real game.
};

struct VisibleObject {
  std::string path;
  engine::Rect rect;  // In screen pixels from the top left.
  std::optional<std::string> text;
  // Of a text: the letters of each line as drawn, and the size they are drawn at against the
  // text's own (below 1 where it shrinks to fit).
  std::vector<std::string> lines;
  float scale = 1;
  bool tappable = false;
};

struct FrameTimes {
  double medianMs = 0;
  double p99Ms = 0;
  double maxMs = 0;
};

// One run of the game without a window, on a clock that moves only when told, played through the
// real input path. A target is "X,Y" in screen pixels from the top left, or a path of names
// (see SceneView). Of several objects that fit a path, the lowest that can be reached is meant.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Starts the game and runs its first frame. Throws std::runtime_error when it cannot start.
  explicit Driver(const DriverOptions& options);
  ~Driver();

  // An orderly quit. Only Now, TakeCalls and TakeErrors may follow.
  void Quit();
  // Once the game has asked to quit, no more frames run.
  bool HasQuit() const;

  void RunFrames(int64_t count);
  void Wait(double seconds);
  void Tap(std::string_view target);
  // Presses and releases in the same frame, as a trackpad's tap does.
  void TapAtOnce(std::string_view target);
  // `to` need not take touches.
  void Drag(std::string_view from, std::string_view to);
  void Back();
  void Type(std::string text);
  // A negative time sets the clock back.
  void Away(double seconds);
  void Send(std::string name, std::string payload);

  std::chrono::system_clock::time_point Now() const;
  std::vector<std::string> OpenElements() const;
  std::vector<VisibleObject> Tree() const;
  // Null unless an active object under a canvas fits the path.
  engine::Ref<engine::Object> Find(std::string_view path) const;
  bool IsTappable(std::string_view path) const;
  std::vector<engine::BridgeCall> TakeCalls() { return std::exchange(m_calls, {}); }
  std::vector<engine::LogMessage> TakeErrors() { return std::exchange(m_errors, {}); }

  void Shot(const std::filesystem::path& file);
  FrameTimes MeasureFrames(int count);

 private:
  void RequireRunning() const;
  void Step(int64_t frames = 1);
  engine::Renderer& Renderer();

  engine::Owner m_subscriptions;
  std::vector<engine::BridgeCall> m_calls;
  std::vector<engine::LogMessage> m_errors;
  std::chrono::system_clock::time_point m_clockOrigin;
  int64_t m_frames = 0;
  engine::Vec2 m_windowSize;
  std::optional<engine::Engine> m_engine;
  std::unique_ptr<engine::Renderer> m_renderer;
};

}  // namespace drive
