#pragma once

#include <string>

// Logs named events to the analytics-events SDK.
class ZVFirebase {
 public:
  // How well a dynamic link matches this install.
  enum class MatchType { None, Weak, Default, Unique };

  static void AnalyticsLogEvent(const std::string& eventId, const std::string& paramsJson);
};

// Tells the SDK what state the game is in.
class ZVGamePlugin {
 public:
  static void SendGameState(const std::string& state);
};
