#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Korva {

enum class LogLevel { None, Exception, Error, Warning, Normal, Max };

// Passes "{0}"-style messages on to the engine's log when the level lets them through.
class Log {
 public:
  static constexpr LogLevel m_LogLevel = LogLevel::Error;

  template <class... Args>
  static void i(std::string_view msg, const Args&... args) {
    if (m_LogLevel >= LogLevel::Normal) engine::LogInfo(Text(msg, args...));
  }
  template <class... Args>
  static void w(std::string_view msg, const Args&... args) {
    if (m_LogLevel >= LogLevel::Warning) engine::LogWarning(Text(msg, args...));
  }
  template <class... Args>
  static void e(std::string_view msg, const Args&... args) {
    if (m_LogLevel >= LogLevel::Error) engine::LogError(Text(msg, args...));
  }

 private:
  // A message without arguments is no pattern: it may well hold JSON.
  template <class... Args>
  static std::string Text(std::string_view msg, const Args&... args) {
    return sizeof...(args) == 0 ? std::string(msg) : engine::Format(msg, args...);
  }
};

}  // namespace Korva
