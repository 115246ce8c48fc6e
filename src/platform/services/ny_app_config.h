#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "framework/json/json_node.h"

// Remote settings. The SDK holds them; each read asks it, and gives the default for an unknown key.
class NyAppConfig {
 public:
  static bool GetGameFunctionSettingBool(const std::string& function, bool defaultValue);
  static float GetGameFunctionSettingFloat(const std::string& function, float defaultValue);
  // There are no integer settings: this cuts the float towards zero and into the range of an int.
  static int GetGameFunctionSettingInt(const std::string& function, int defaultValue);
  static std::string GetGameFunctionSettingString(const std::string& function,
                                                  const std::string& defaultValue);
  // Without a default, an empty value reads as none.
  static std::optional<std::string> GetGameFunctionSettingString(const std::string& function,
                                                                 std::nullopt_t);
};

// The A/B code that the SDK announces. The game's own A/B version does not depend on it.
class ZVABTest {
 public:
  static inline engine::Event<int /*abcode*/> eventReady;

  static void OnABDataDidChange(const std::string& key, const JsonNode& message);
};
