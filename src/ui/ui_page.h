#pragma once

#include "engine/core/owner.h"

// What the behaviour on a page's template implements.
class UIPage {
 public:
  virtual ~UIPage() = default;

  // The animated steps call their callback when their animation has ended.
  virtual void PageWillAppearAnimated(engine::Action finishedCallback) = 0;
  virtual void PageDidAppear() = 0;
  virtual void PageWillDisappearAnimated(engine::Action finishedCallback) = 0;
  virtual void PageDidDisappear() = 0;
};
