#pragma once

#include "engine/prelude.h"

// Flies in over the table when the day's goals are new, then shrinks into the goal button.
class DailyGoalNotification : public Component {
 public:
  static constexpr float kMoveY = 600;

  static void Show(Action closeCallback, float delay);

  Ref<Object> m_rtT;
  Ref<Object> m_rtBg;
  Ref<Object> m_rtRound;
  float m_moveY = kMoveY;

 private:
  void Start() override;
  void OnDestroy() override;
  Routine PlayAnimation();
  void OnDialogDidShow();
  void Finish();

  float m_delay = 0;
  engine::Sequence m_seq;
  Action m_closeCallback;
  Vec2 m_restPosition;
};

Object& BuildDailyGoalNotification(Object& parent);
