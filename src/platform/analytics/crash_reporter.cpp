/*
 * Listens to the log for exceptions, reports them and ends the game. Install puts one component on
 * an object that survives scene loads; while enabled, it receives log messages in HandleLog. Two
 * prefix lists sort the traces there: an ignored one neither reports nor quits, a discarded one
 * skips the report but still quits, and the others do both.
 */
#include "platform/analytics/crash_reporter.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/json/json_writer.h"
#include "framework/logging/debug_logger.h"
#include "platform/bridge/kv_jni.h"
#include "platform/sdk/zv_sta.h"
#include "platform/services/ny_app_config.h"

namespace {

// A trace begins with the type of its exception; these are the JSON reader's.
constexpr char kJsonReaderPrefix[] = "nlohmann::";
constexpr int kNoLevel = -1;

bool IsCrashReportOn() { return NyAppConfig::GetGameFunctionSettingBool("CrashReportOn", true); }
int GetCrashReportLines() { return NyAppConfig::GetGameFunctionSettingInt("CrashLines", 9); }
int GetCrashReportId() { return NyAppConfig::GetGameFunctionSettingInt("CrashId", 1000); }
float GetCrashExitDelay() { return NyAppConfig::GetGameFunctionSettingFloat("CrashDelay", 0.8f); }

std::string GetCrashIgnores() {
  return NyAppConfig::GetGameFunctionSettingString("CrashIgnores", kJsonReaderPrefix);
}

std::string GetCrashDiscards() {
  return NyAppConfig::GetGameFunctionSettingString("CrashDiscards", "");
}

std::string FirstLines(const std::string& trace, int count) {
  std::vector<std::string> lines = engine::Split(trace, '\n');
  // Zero or a negative count keeps the whole trace; with the default of 9, a trace of 12 lines
  // loses its last 3.
  if (count > 0 && std::ssize(lines) > count) lines.resize(count);
  return engine::Join(lines, "\n");
}

void Report(const engine::LogMessage& message) {
  JsonObject report;
  if (!message.text.empty()) report.Set("msg", message.text);
  report.Set("trace", FirstLines(message.trace, GetCrashReportLines()));
  ZVSta::OnEvent(GetCrashReportId(), kNoLevel, report.ToJson());
}

}  // namespace

void CrashReporter::Install() {
  if (engine::Scene::FindComponent<CrashReporter>()) return;
  engine::Object& holder = engine::Scene::Root().AddChild("CrashReporter");
  engine::Scene::KeepAcrossLoads(holder);
  holder.Add<CrashReporter>();
}

bool CrashReporter::StartsWith(const std::string& configStr, const std::string& stackTrace) {
  return std::ranges::any_of(engine::Split(configStr, ','), [&](const std::string& piece) {
    // A string starts with the empty one whatever it holds, so an empty piece, as in "A,,B", would
    // match whatever trace came.
    return !piece.empty() && stackTrace.starts_with(piece);
  });
}

void CrashReporter::OnEnable() { engine::OnLog().Add(this, &CrashReporter::HandleLog); }
void CrashReporter::OnDisable() { engine::OnLog().Remove(this, &CrashReporter::HandleLog); }

void CrashReporter::HandleLog(const engine::LogMessage& message) {
  if (message.type != engine::LogType::Exception || message.trace.empty()) return;
  if (KVJni::IsTestOn("DebuggerLog")) Korva::DebugLogger::DumpStack();
  // Checked before the quit is scheduled: with reporting off or an ignored trace the game plays
  // on.
  if (!IsCrashReportOn() || StartsWith(GetCrashIgnores(), message.trace)) return;
  if (!StartsWith(GetCrashDiscards(), message.trace)) Report(message);
  After(GetCrashExitDelay(), [this] { QuitApp(); });
}

void CrashReporter::QuitApp() {
  // Disabling the component first takes HandleLog off the log, so an exception during shutdown
  // does not start a new report and quit.
  OnApplicationQuit();
  engine::App::Quit();
}
