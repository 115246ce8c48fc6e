/*
 * Reads each crash-report setting by its remote name at every call, so nothing is cached here, and
 * supplies the default to use when there is no remote value.
 */
#include "platform/services/ny_game_config.h"

#include "platform/services/ny_app_config.h"

bool NyGameConfig::IsCrashReportOn() {
  return NyAppConfig::GetGameFunctionSettingBool("CrashReportOn", true);
}

int NyGameConfig::GetCrashReportLines() {
  return NyAppConfig::GetGameFunctionSettingInt("CrashLines", 4);
}

int NyGameConfig::GetCrashReportId() {
  return NyAppConfig::GetGameFunctionSettingInt("CrashReportId", 1000);
}

std::string NyGameConfig::GetCrashIgnores() {
  return NyAppConfig::GetGameFunctionSettingString("CrashIgnores", "");
}
