#pragma once

#include "engine/prelude.h"

// Slides down over the table while a challenge is played, to say which day it is.
class DailyChallengeDateDialog : public Component {
 public:
  static constexpr float kMoveY = 600;

  static void Show(Action callBack, float delay);

  Ref<Object> m_rtT;
  Ref<Text> m_textPic;
  float m_moveY = kMoveY;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Leave();

  float m_delay = 0;
  Action m_closeCallback;
  bool m_bPlayerRemoveAction = false;
  engine::Sequence m_seq;
  Vec2 m_restPosition;
};

Object& BuildDailyChallengeDateNotification(Object& parent);
