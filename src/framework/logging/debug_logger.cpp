#include "framework/logging/debug_logger.h"

#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/core/trace.h"
#include "engine/scene/screen.h"
#include "engine/ui/screen_label.h"
#include "framework/logging/log.h"

namespace Korva {
namespace {

constexpr size_t kMaxDumpStackLine = 6;
constexpr size_t kMaxScreenLines = 21;
constexpr float kScreenLineHeight = 28;
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

engine::PerRun<std::deque<std::string>> s_lines;

}  // namespace

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
  Log::i("Init[DebugLogger]");
  m_Dump2File = dump2File;
  m_Dump2Screen = dump2Screen;
  m_Outpath = (dumpPath.empty() ? engine::App::DataFolder().string() : dumpPath) + "/outLog.txt";
  Log::i("日志记录文件：{0}", m_Outpath.string());

  std::error_code ignored;
  if (dump2File) std::filesystem::remove(m_Outpath, ignored);
  if (dump2File || dump2Screen) engine::OnLog().Add(this, &DebugLogger::HandleLog);
}

void DebugLogger::HandleLog(const engine::LogMessage& message) {
  if (m_Dump2File) m_WriteTxt += message.text + "\n";
  if (message.type == engine::LogType::Error || message.type == engine::LogType::Exception) {
    SaveLog({message.text});
    SaveLog({message.trace});
  }
}

void DebugLogger::SaveLog(const std::vector<std::string>& objs) {
  if (s_lines->size() >= kMaxScreenLines) s_lines->pop_front();
  s_lines->push_back(engine::Join(objs, ", "));
}

const std::deque<std::string>& DebugLogger::lines() { return *s_lines; }

void DebugLogger::DumpStack() {
  const std::vector<engine::StackFrame> stack = engine::CurrentStack();
  std::string text;
  for (size_t i = 1; i < std::min(stack.size(), kMaxDumpStackLine); ++i) {
    text +=
        engine::Format("{0}: {1}() :[{2}]\n", stack[i].module, stack[i].function, stack[i].offset);
  }
  if (text.empty()) return;
  Log::w("********** BEGIN STACK **********");
  Log::w(text);
  Log::w("**********  END STACK **********");
}

void DebugLogger::Update() {
  WriteWaitingLines();
  if (m_Dump2Screen) DrawLines();
}

// The lines just before a quit, such as those of a crash, are the ones most wanted.
void DebugLogger::OnDestroy() { WriteWaitingLines(); }

// Lines that cannot be written wait for the next frame.
void DebugLogger::WriteWaitingLines() {
  if (!m_Dump2File || m_WriteTxt.empty()) return;
  std::error_code ignored;
  const char* prefix = std::filesystem::exists(m_Outpath, ignored) ? "" : kByteOrderMark;
  if (engine::AppendFile(m_Outpath, prefix + m_WriteTxt)) m_WriteTxt.clear();
}

void DebugLogger::DrawLines() const {
  constexpr engine::Color kRed{1, 0, 0};
  const engine::Vec2 screen = engine::Screen::Size();
  float bottom = screen.y;
  for (const std::string& line : lines()) {
    const float height = kScreenLineHeight * engine::Split(line, '\n').size();
    bottom -= height;
    engine::ShowScreenLabel({{0, bottom}, {screen.x, height}}, line, kScreenLineHeight * 0.8f,
                            kRed);
  }
}

}  // namespace Korva
