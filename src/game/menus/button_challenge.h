#pragma once

#include "engine/core/per_run.h"
#include "engine/prelude.h"

// The way into the daily challenge's calendar; its mark says that a day is still open to play.
class ButtonChallenge : public Component {
 public:
  static ButtonChallenge* S() { return s_instance->Get(); }
  static bool IsAvailable();
  // The menu that holds the button has stepped aside by the time this runs.
  static void OpenCalendar();
  void RefreshNewTag();

  Ref<Object> m_imageNewtag;

 private:
  void Awake() override { *s_instance = this; }
  void Start() override { RefreshNewTag(); }
  void OnDestroy() override;

  static inline engine::PerRun<Ref<ButtonChallenge>> s_instance;
};
