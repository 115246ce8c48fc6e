#pragma once

#include "engine/core/per_run.h"
#include "engine/prelude.h"

// The way into the daily challenge, marked while a day of the calendar waits to be played.
class ButtonChallenge : public Component {
 public:
  static ButtonChallenge* S() { return s_instance->Get(); }
  static bool IsAvailable();
  // What a tap on any challenge button does.
  static void Open();

  void RefreshNewTag();

  Ref<Object> m_imageNewtag;
  Ref<Button> m_button;  // None where the screen that carries it opens the calendar itself.

 private:
  void Awake() override { *s_instance = this; }
  void Start() override;

  static inline engine::PerRun<Ref<ButtonChallenge>> s_instance;
};

// Puts the new mark and the behaviour on a tile whose screen opens the calendar itself.
ButtonChallenge& AddChallengeMarks(engine::Button& tile);
