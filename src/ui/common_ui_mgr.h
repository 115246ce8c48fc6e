#pragma once

#include <string>

#include "engine/core/owner.h"

// Lets purchases and ads raise an alert or the ad break without knowing the UI manager.
class CommonUIMgrDelegate {
 public:
  virtual ~CommonUIMgrDelegate() = default;

  virtual void ShowAlert(const std::string& titleText, const std::string& contentText,
                         const std::string& doneButtonText, engine::Action doneCallback,
                         bool hideClose) = 0;
  virtual void ShowADBreak(bool bShow, float lockDuration, engine::Action manualCancelCallback) = 0;
};

class CommonUIMgr {
 public:
  static CommonUIMgrDelegate& S();
};
