#pragma once

#include <string>

#include "engine/prelude.h"

// The top bar of the game page: the deal's moves, score and clock.
class GameStatusBar : public Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kTestInfoSeconds = 3;

  void OnMoveCallback();
  void OnMoveShow();
  void OnMoveHide();
  // Puts the test line away after a while; nothing starts it yet.
  Routine HideTestInfo();

  Ref<Object> m_rtContainer;
  Ref<Text> m_textScore;
  Ref<Text> m_textMoves;
  Ref<Text> m_textTime;
  Ref<Text> m_textTestInfo;
  float m_offestY = 600;

 private:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void HideTestInfoNow();

  int m_shownSeconds = -1;
};

Object& BuildGameStatusBar(Object& parent);
