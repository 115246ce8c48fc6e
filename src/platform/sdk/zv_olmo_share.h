#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

// The system's share sheet.
class ZVOlmoShare {
 public:
  static inline engine::Event<bool /*completed*/> eventShareResult;

  // The caller marks the pause as the app's own. Android has no use for `sourceRect`, the area
  // of the button that opened the sheet.
  static void ShareViaOS(const std::string& text, const std::string& url,
                         const std::string& imageFilePath, const engine::Rect& sourceRect = {});

 private:
  static void OnOlmoShareResult(const std::string& message);
};
