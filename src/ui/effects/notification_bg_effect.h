#pragma once

#include "engine/prelude.h"

// Presents a reward and then carries it to where it is kept. Positions are in the world; a start
// of (0, 0) stands for just above the middle of the screen.
class NotificationBgEffect : public Component {
 public:
  // A colour of engine::kClear leaves the sprite as it is.
  static void Show(const std::string& str, Sprite sprite, Vec2 startPos, Vec2 endPos,
                   Action callBack, Color color);
  // The item becomes part of the effect and is destroyed with it.
  static void Show(Object& item, bool isShowBg, Vec2 startPos, Vec2 endPos, Action callBack);

  Ref<Text> m_textNum;
  Ref<Image> m_imageTarget;
  Ref<Object> m_trBgk;
  Ref<Object> m_goBgk;
  Ref<Object> m_rtBg;

 private:
  void Fly(Vec2 startPos, Vec2 endPos, Action callBack);
};

Object& BuildNotificationBgEffect(Object& parent);
