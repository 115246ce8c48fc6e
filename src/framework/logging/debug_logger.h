#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "framework/singleton/mono_singleton.h"

namespace Korva {

// A developer's aid: copies this run's log to "outLog.txt" and can list recent errors on screen.
class DebugLogger : public TMonoSingleton<DebugLogger> {
 public:
  static constexpr TMonoSingletonAttribute kHolder{"[Tools]/DebugLogger"};

  // An empty path means the data folder.
  void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
  void HandleLog(const engine::LogMessage& message);

  // Adds a line to the screen list.
  static void SaveLog(const std::vector<std::string>& objs);
  static const std::deque<std::string>& lines();

  // Passes the nearest callers to Log::w.
  static void DumpStack();

 private:
  void Update() override;
  void OnDestroy() override;
  void WriteWaitingLines();
  void DrawLines() const;

  bool m_Dump2Screen = true;
  bool m_Dump2File = true;
  std::filesystem::path m_Outpath;
  std::string m_WriteTxt;
};

}  // namespace Korva
