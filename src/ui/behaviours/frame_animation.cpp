/*
 * Update shows the next sprite whenever `interval` has passed; the wrap back to frame 0 ends a
 * cycle and uses up one of `times`.
 */
#include "ui/behaviours/frame_animation.h"

#include "ui/behaviours/pulse.h"

void FrameAnimation::Update() {
  if (!HasTimesLeft(times)) return Show(0);
  m_timer += Time::Delta();
  if (m_timer < interval) return;
  m_timer = 0;
  Show(m_frame + 1);
  if (m_frame == 0 && times > 0) --times;
}

void FrameAnimation::Show(size_t frame) {
  if (sprites.empty()) return;
  m_frame = frame % sprites.size();
  m_image->SetSprite(sprites[m_frame]);
}
