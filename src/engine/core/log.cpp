/*
 * Sends each message to standard error and to the listeners, adding a trace to errors and
 * exceptions. All of them pass through Write, which guards against listeners that log.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/trace.h"

namespace engine {
namespace {

Event<const LogMessage&> s_onLog;
bool s_echo = true;
bool s_notifying = false;

const char* Label(LogType type) {
  constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
  return kLabels[static_cast<int>(type)];
}

void Write(const LogMessage& message) {
  if (s_echo) std::fprintf(stderr, "%s: %s\n", Label(message.type), message.text.c_str());
  // A message logged by a listener finds the flag set and stops here, after its echo. That covers
  // a listener that throws too, as CatchAndLog logs the exception through Write.
  if (std::exchange(s_notifying, true)) return;
  CatchAndLog([&] { s_onLog(message); });
  s_notifying = false;
}

}  // namespace

void LogInfo(std::string text) { Write({LogType::Info, std::move(text)}); }
void LogWarning(std::string text) { Write({LogType::Warning, std::move(text)}); }
void LogError(std::string text) { Write({LogType::Error, std::move(text), CurrentTrace()}); }

void LogCurrentException() {
  std::string type = "unknown exception";
  std::string what;
  try {
    // Throws the current exception again to learn its type. One not derived from std::exception
    // keeps the default texts.
    throw;
  } catch (const std::exception& exception) {
    type = Demangle(typeid(exception).name());
    what = exception.what();
  } catch (...) {
  }
  Write({LogType::Exception, fmt::format("{}: {}", type, what), type + "\n" + CurrentTrace()});
}

Event<const LogMessage&>& OnLog() { return s_onLog; }

void SetLogEcho(bool echo) { s_echo = echo; }

}  // namespace engine
