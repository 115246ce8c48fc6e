/*
 * Flies a copy of an icon between the icon's place and the middle of the screen, together with a
 * number. Show copies the icon's look, picks FlyIn or FlyOut and hangs the callback and the
 * clean-up on the sequence that either returns. Both flights grow the copy to the m_scale that
 * CopyLook works out, so CopyLook has to run first.
 */
#include "ui/effects/notification_effect.h"

#include "ui/effects/fly_path.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kArrivalSeconds = 0.4f;
constexpr float kBeatSeconds = 0.3f;

void Raise(Object& object) {
  object.SetLocalPosition(object.LocalPosition() + Vec2{0, fly_path::kOffsetY});
}

}  // namespace

void NotificationEffect::Show(bool isIn, const std::string& num, const Image& targetImage,
                              float scaleW, Action callBack) {
  const Ref<Object> root = UIMgr::S().OpenEffect(UIEffectName::NotificationEffect);
  if (!root) return;
  auto& effect = *root->Get<NotificationEffect>();
  effect.CopyLook(targetImage, scaleW);
  effect.m_textNum->SetText(num);
  // Lifts the number by the same offset as the picture's resting place, which keeps the gap
  // between them that the template set.
  Raise(effect.m_textNum->object());

  // Read once, so the flight does not follow an icon that moves afterwards.
  const Vec2 target = targetImage.object().WorldPosition();
  (isIn ? effect.FlyIn(target) : effect.FlyOut(target)).OnComplete([root, callBack] {
    if (callBack) callBack();
    root->Destroy();
  });
}

void NotificationEffect::CopyLook(const Image& target, float scaleW) {
  m_imageTarget->SetSprite(target.GetSprite());
  m_imageTarget->SetColor(target.GetColor());
  // The native size must be set before the width is read, as m_scale is a multiple of it.
  m_imageTarget->SetNativeSize();
  // A whole multiple, unless the picture is too large for that and would vanish.
  const float scale = scaleW / std::max(m_imageTarget->object().Size().x, 1.0f);
  // For a scaleW of 300, a picture 128 wide gives 2.34 and so 2, while one 400 wide keeps 0.75. A
  // width below 1 counts as 1, which avoids a division by zero.
  m_scale = scale < 1 ? scale : std::floor(scale);
}

// Lasts 1.3 s: 0.4 s of flight, a rest, the number fading in, then picture and number fading out
// together.
Sequence NotificationEffect::FlyIn(Vec2 worldStart) {
  Object& copy = m_imageTarget->object();
  copy.SetWorldPosition(worldStart);
  // Setting the world position and reading back the local one converts the start into the space
  // the path uses.
  const Vec2 start = copy.LocalPosition();
  // A start of (400, -600) gives control points (-40, -600) and (-80, -480), so the path swings
  // past the centre line before it ends at (0, 120).
  const auto points = fly_path::Curve(start, {-0.1f * start.x, start.y},
                                      {-0.2f * start.x, 0.8f * start.y}, {0, fly_path::kOffsetY});
  return Sequence(*this)
      .Append(tween::LocalPath(copy, points, kArrivalSeconds).SetEase(Ease::Linear))
      .Join(tween::Scale(copy, m_scale, kArrivalSeconds).SetEase(Ease::Linear))
      .AppendInterval(kBeatSeconds)
      .Append(tween::Fade(*m_textNum, 1, kBeatSeconds))
      .Append(tween::Fade(*m_imageTarget, 0, kBeatSeconds))
      .Join(tween::Fade(*m_textNum, 0, kBeatSeconds));
}

Sequence NotificationEffect::FlyOut(Vec2 worldEnd) {
  Object& copy = m_imageTarget->object();
  m_imageTarget->SetColor(engine::kWhite.WithAlpha(0));
  // Must come before AppendDeparture below, which takes the copy's current position as the start
  // of its path.
  Raise(copy);
  const Sequence sequence = Sequence(*this)
                                .Append(tween::Scale(copy, m_scale, kBeatSeconds))
                                .Join(tween::Fade(*m_imageTarget, 1, kBeatSeconds))
                                .AppendInterval(kBeatSeconds)
                                .Append(tween::Fade(*m_textNum, 1, kBeatSeconds))
                                .Append(tween::Fade(*m_textNum, 0, kBeatSeconds));
  // The copy is a child of the effect's root, so the icon's world position is converted to the
  // root's space.
  fly_path::AppendDeparture(sequence, copy, object().WorldToLocal(worldEnd));
  return sequence;
}
