#pragma once

#include <cstdint>
#include <string>

// Carries analytics to their SDK, except in builds for the one store that does not allow them.
class SdkTA {
 public:
  static std::string GetDistinctId();
  static void Login(const std::string& accountId);
  static void Track(const std::string& eventName, const std::string& jsonParameters);
  static void SetSuperProperties(const std::string& jsonParameters);
  static void UserSet(const std::string& jsonParameters);
  static void UserSetOnce(const std::string& jsonParameters);
  static void UserAdd(const std::string& jsonParameters);
  // In whole seconds.
  static int64_t GetSessionTime();
};
