/*
 * Puts a pointing finger on a button and reports the tap that answers it. Buttons register with
 * TaskGuide while enabled; ShowFreeGuide then places the finger after an optional delay and
 * listens on the toggle or button inside. A tap, a new placement or disabling the button ends the
 * guide through ClearEffect, which also stops the listening.
 */
#include "features/guide/guide_button.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "features/guide/task_guide.h"
#include "framework/defines/game_defines.h"

namespace {

constexpr float kPunchDelay = 2;
constexpr float kPunchSeconds = 1;
constexpr int kPunchVibrato = 5;
constexpr Vec2 kPunch{-0.1f, 0.3f};

}  // namespace

void GuideButton::OnEnable() { ForceRegist(); }

void GuideButton::ForceRegist() {
  if (TaskGuide* guide = TaskGuide::S()) guide->RegistGuideButton(*this);
}

void GuideButton::OnDisable() {
  if (TaskGuide* guide = TaskGuide::S()) guide->UnRegistGuideButton(*this);
  // The effect stays where it is; a disabled button shows nothing of it anyway.
  RemoveGuide(false);
}

void AutoGuideButton::OnEnable() {
  // Registered first, so the guide already knows this button when it is asked to show something.
  GuideButton::OnEnable();
  if (TaskGuide* guide = TaskGuide::S()) {
    guide->CheckAndShowSingleTimeGuide(guideTag, targetLevel, isForce);
  }
}

void GuideButton::Listen(Action onTap) {
  Unlisten();
  m_listening = true;
  // A cell carries its marker on the cell and its button inside it.
  if (auto toggle = object().GetInChildren<engine::Toggle>()) {
    // A change in either direction counts as the tap, since the value is ignored.
    toggle->onValueChanged.Add(&m_listener, [onTap](bool) { onTap(); });
  } else if (auto button = object().GetInChildren<Button>()) {
    button->onClick.Add(&m_listener, std::move(onTap));
  }
}

void GuideButton::Unlisten() {
  if (!std::exchange(m_listening, false)) return;
  if (auto toggle = object().GetInChildren<engine::Toggle>()) {
    toggle->onValueChanged.RemoveAll(&m_listener);
  }
  if (auto button = object().GetInChildren<Button>()) button->onClick.RemoveAll(&m_listener);
}

void GuideButton::ShowFreeGuide(Action clickCallback) {
  m_clickCallback = std::move(clickCallback);
  StartRoutine(PlaceGuide());
}

Routine GuideButton::PlaceGuide() {
  if (delay > 0) co_await Seconds(delay);
  ClearEffect(true);
  const auto defines = GameDefines::S();
  const UIEffectNameGroup* effect =
      defines ? defines->GetUIEffect(UIEffectName::GuideEffect) : nullptr;
  // Without an effect to build, nothing listens either, so the stored callback stays unused.
  if (!effect || !effect->build) co_return;
  Object& finger = Instantiate(effect->build, object());
  finger.SetAnchoredPosition(finger.AnchoredPosition() + fingerOffset);
  m_tfGuideEffect = finger;
  if (m_type == AniType::LOOP) {
    if (auto animator = finger.GetInChildren<engine::Animator>()) animator->Play("finger_an");
  } else {
    StartRoutine(PlayOnce());
  }
  Listen([this] { OnGuideTapped(); });
}

Routine GuideButton::PlayOnce() {
  // Repeats for as long as the finger exists. With an m_delay of 5, the finger plays at 0 s, the
  // node punches at 2 s and the next round starts at 5 s.
  while (m_tfGuideEffect) {
    if (auto animator = m_tfGuideEffect->GetInChildren<engine::Animator>()) {
      animator->Play("finger_out");
    }
    co_await Seconds(kPunchDelay);
    if (m_trAniNode) {
      tween::PunchScale(*m_trAniNode, kPunch, kPunchSeconds, kPunchVibrato)
          .OnComplete([node = m_trAniNode] {
            if (node) node->SetScale(1);
          });
    }
    co_await Seconds(m_delay - kPunchDelay);
  }
}

void GuideButton::OnGuideTapped() {
  RemoveGuide(true);
  // Taken out of the member before it runs, so the callback can call ShowFreeGuide and store a new
  // one.
  if (Action callback = std::exchange(m_clickCallback, nullptr)) callback();
}

void GuideButton::RemoveGuide(bool destroyEffect) {
  StopRoutines();
  ClearEffect(destroyEffect);
}

void GuideButton::ClearEffect(bool destroyEffect) {
  Unlisten();
  if (const Ref<Object> effect = std::exchange(m_tfGuideEffect, nullptr); effect && destroyEffect) {
    effect->Destroy();
  }
}
