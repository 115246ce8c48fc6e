/*
 * Reads remote settings through the Android class, handing the caller's default along on each
 * call, and announces the A/B code found in an SDK message.
 */
#include "platform/services/ny_app_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/bridge/android_classes.h"

bool NyAppConfig::GetGameFunctionSettingBool(const std::string& function, bool defaultValue) {
  return NyAppConfig_Android.Call<bool>("getGameFunctionSettingBool", function, defaultValue);
}

float NyAppConfig::GetGameFunctionSettingFloat(const std::string& function, float defaultValue) {
  return NyAppConfig_Android.Call<float>("getGameFunctionSettingFloat", function, defaultValue);
}

int NyAppConfig::GetGameFunctionSettingInt(const std::string& function, int defaultValue) {
  using Limits = std::numeric_limits<int>;
  // Held as a double because the largest int, 2147483647, has no exact float. A setting of 3e9
  // becomes 2147483647, and -3.9 becomes -3.
  const double value = GetGameFunctionSettingFloat(function, static_cast<float>(defaultValue));
  // Clamping would let NaN through, and casting it to int is undefined.
  if (std::isnan(value)) return defaultValue;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string NyAppConfig::GetGameFunctionSettingString(const std::string& function,
                                                      const std::string& defaultValue) {
  return NyAppConfig_Android.Call<std::string>("getGameFunctionSettingString", function,
                                               defaultValue);
}

std::optional<std::string> NyAppConfig::GetGameFunctionSettingString(const std::string& function,
                                                                     std::nullopt_t) {
  // The empty default makes an unknown key and a stored empty value look the same: both give none.
  std::string value = GetGameFunctionSettingString(function, "");
  if (value.empty()) return std::nullopt;
  return value;
}

void ZVABTest::OnABDataDidChange(const std::string& /*key*/, const JsonNode& message) {
  eventReady(message["data"].AsInt());
}
