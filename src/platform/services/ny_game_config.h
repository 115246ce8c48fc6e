/*
 * Gives static access to the crash-report settings, on a component that registers itself as the
 * current one.
 */
#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

// The service layer's view of the remote crash-report settings.
class NyGameConfig : public engine::Component {
 public:
  static engine::Ref<NyGameConfig> current() { return *s_current; }

  static bool IsCrashReportOn();
  static int GetCrashReportLines();
  static int GetCrashReportId();
  static std::string GetCrashIgnores();

 private:
  // Until this runs, current() has no component to give; a later instance replaces an earlier one.
  void Awake() override { *s_current = this; }

  static inline engine::PerRun<engine::Ref<NyGameConfig>> s_current;
};
