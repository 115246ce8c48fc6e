#pragma once

#include <string>

#include "engine/prelude.h"

// The top bar of the game page: the deal's moves, score and clock.
class GameStatusBar : public Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  // 125 s reads 02:05; minutes keep all their digits.
  static std::string FormatTime(int seconds);

  void OnMoveCallback();
  void OnMoveShow();
  void OnMoveHide();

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

  float m_timer = 1;
};

Object& BuildGameStatusBar(Object& parent);
