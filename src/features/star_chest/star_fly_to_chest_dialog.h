#pragma once

#include "engine/prelude.h"

// A star that rises from the mode button and flies into the chest button. Nothing opens it yet.
class StarFlyToChestDialog : public Component {
 public:
  static void Show(Action finishedCallback);

  Ref<Object> m_imageStar;
  int m_nStarCount = 1;

 private:
  void Start() override;
  void Move();

  int m_nMoveOverStarCount = 0;
  int m_nMoveStep = 0;
  Vec2 m_vec3StarPos;
  Action m_finishedCallback;
};

Object& BuildStarFlyToChestDialog(Object& parent);
