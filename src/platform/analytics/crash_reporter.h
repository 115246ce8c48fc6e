#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"

// Reports an exception that reached the frame loop and then quits, so that a game in an unknown
// state does not go on. Remote settings steer it.
class CrashReporter : public engine::Component {
 public:
  // For the first scene: adds the one reporter, which outlives scene loads, unless it exists.
  static void Install();

  // Whether the trace begins with one of the comma-separated pieces of `configStr`.
  static bool StartsWith(const std::string& configStr, const std::string& stackTrace);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override { SetEnabled(false); }

  void HandleLog(const engine::LogMessage& message);
  void QuitApp();
};
