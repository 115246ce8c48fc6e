#pragma once

#include "engine/prelude.h"
#include "engine/ui/toggle.h"

// A toggle whose whole group falls silent for good once one of them is hidden, so that closing a
// screen is never taken for a choice.
class UIFixedToggle : public engine::Toggle {
 public:
  static void AddToggle(UIFixedToggle& toggle);
  // Unlists every toggle of the same group and drops its listeners.
  static void RemoveToggle(const UIFixedToggle& toggle);

 private:
  void Start() override { AddToggle(*this); }
  void OnDisable() override;
};
