#pragma once

#include "engine/prelude.h"

// A copy of an icon that flies to the middle of the screen with a number, or from there back to
// the icon.
class NotificationEffect : public Component {
 public:
  // `scaleW` is the width that the copy grows to.
  static void Show(bool isIn, const std::string& num, const Image& targetImage, float scaleW,
                   Action callBack);

  Ref<Text> m_textNum;
  Ref<Image> m_imageTarget;

 private:
  void CopyLook(const Image& target, float scaleW);
  Sequence FlyIn(Vec2 worldStart);
  Sequence FlyOut(Vec2 worldEnd);

  float m_scale = 1;
};

Object& BuildNotificationEffect(Object& parent);
