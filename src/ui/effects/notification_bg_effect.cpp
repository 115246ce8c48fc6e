/*
 * Pops up a reward, holds it for a moment and flies it to its destination. The two Show overloads
 * fill the same effect in different ways, one with a sprite and a number, the other with a ready
 * object, and both end in Fly. Fly builds one sequence on the effect, whose completion runs the
 * callback and destroys the effect.
 */
#include "ui/effects/notification_bg_effect.h"

#include "ui/effects/fly_path.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kFontSize = 70;
constexpr float kBeatSeconds = 0.3f;

}  // namespace

void NotificationBgEffect::Show(const std::string& str, Sprite sprite, Vec2 startPos, Vec2 endPos,
                                Action callBack, Color color) {
  UIMgr::S().OpenEffect(UIEffectName::NotificationBgEffect, [&](Object& root) {
    auto& effect = *root.Get<NotificationBgEffect>();
    effect.m_goBgk->SetActive(true);
    effect.m_imageTarget->SetSprite(std::move(sprite));
    if (color != engine::kClear) effect.m_imageTarget->SetColor(color);
    effect.m_textNum->SetText(str);
    effect.m_textNum->SetFontSize(kFontSize);
    effect.Fly(startPos, endPos, std::move(callBack));
  });
}

void NotificationBgEffect::Show(Object& item, bool isShowBg, Vec2 startPos, Vec2 endPos,
                                Action callBack) {
  UIMgr::S().OpenEffect(UIEffectName::NotificationBgEffect, [&](Object& root) {
    auto& effect = *root.Get<NotificationBgEffect>();
    // The item takes the place of the built-in picture and number, so their group is switched off.
    effect.m_goBgk->SetActive(false);
    effect.m_rtBg->SetActive(isShowBg);
    effect.m_rtBg->SetSize(item.Size());
    item.SetParent(*effect.m_trBgk, Keep::World);
    // Position and scale are relative to the parent, so they are set after the move to trBgk; the
    // item then sits in its centre at normal size.
    item.SetLocalPosition({});
    item.SetScale(1);
    effect.Fly(startPos, endPos, std::move(callBack));
  });
}

void NotificationBgEffect::Fly(Vec2 startPos, Vec2 endPos, Action callBack) {
  m_trBgk->SetScale(0);
  // A zero start is used directly as the local point (0, 120), while other starts are converted
  // from world space.
  m_trBgk->SetLocalPosition(startPos == Vec2{} ? Vec2{0, fly_path::kOffsetY}
                                               : object().WorldToLocal(startPos));
  const Sequence sequence =
      Sequence(*this).Append(tween::Scale(*m_trBgk, 1, kBeatSeconds)).AppendInterval(kBeatSeconds);
  // Has to follow the placing above, because the departure reads trBgk's position when it is
  // added.
  fly_path::AppendDeparture(sequence, *m_trBgk, object().WorldToLocal(endPos));
  sequence.OnComplete([this, callBack] {
    // Runs before the destroy, so the effect and an item inside it still exist during the
    // callback.
    if (callBack) callBack();
    object().Destroy();
  });
}
