#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
  LogType type = LogType::Info;
  std::string text;
  // Errors and exceptions have one. An exception's begins with the name of its type.
  std::string trace;
};

void LogInfo(std::string text);
void LogWarning(std::string text);
void LogError(std::string text);
// For use inside a catch block.
void LogCurrentException();

// Raised for every message. What a listener logs itself is not reported to listeners again.
Event<const LogMessage&>& OnLog();

// Whether messages also go to standard error; they do unless told otherwise.
void SetLogEcho(bool echo);

// Runs a callback on behalf of the frame loop: what it throws is logged and goes no further.
template <class Function>
void CatchAndLog(Function&& function) {
  try {
    function();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace engine
