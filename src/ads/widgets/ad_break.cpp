/*
 * Runs the overlay that waits for an ad. Show opens the control and hands it the lock time and the
 * callback; a frame later DoShow starts the lock timer and the fade. When the timer fires, Unlock
 * stops game time, pauses the sound and lets the button be tapped. OnEnable and OnDisable bracket
 * all this: the first saves the time scale and marks an ad as presenting, the second puts both
 * back and resumes the sound.
 */
#include "ads/widgets/ad_break.h"

#include "ads/ad_mgr.h"
#include "engine/ui/input.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/timer/timer.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kMaskAlpha = 0.75f;
constexpr float kMaskFadeTime = 0.15f;
constexpr float kSignFadeTime = 0.01f;
constexpr float kShakeTime = 1.5f;
constexpr tween::ShakeOptions kShake{.strength = 0.15f, .vibrato = 6, .randomness = 90};

// On real time, as the overlay may open over a paused game and soon stops the game itself.
void FadeInAndShake(engine::Graphic& sign) {
  Object& object = sign.object();
  // An earlier showing may have left a shake half done, so the tween is ended and the scale reset
  // before the new one starts.
  tween::Kill(object);
  object.SetScale(1);
  sign.SetColor(engine::kWhite.WithAlpha(0));
  Sequence(object)
      .Append(tween::Fade(sign, 1, kSignFadeTime))
      .Append(tween::ShakeScale(object, kShakeTime, kShake))
      .SetRealTime();
}

}  // namespace

void ADBreak::Show(float lockDuration, Action manualCancelCallback) {
  const Ref<Object> control = UIMgr::S().OpenGlobalControl(UIGlobalControlName::ADBreak);
  if (!control) return;
  ADBreak& overlay = *control->Get<ADBreak>();
  // These are set only after opening, because OnEnable clears the callback.
  overlay.m_lockDuration = lockDuration;
  overlay.m_manualCancelCallback = std::move(manualCancelCallback);
  overlay.ShowDelayOneFrame();
}

void ADBreak::Hide() { UIMgr::S().CloseGlobalControl(UIGlobalControlName::ADBreak); }

void ADBreak::ShowDelayOneFrame() {
  m_button->SetInteractable(false);
  StartRoutine(DoShow());
}

void ADBreak::Awake() { m_button->onClick.Add(this, &ADBreak::OnClick); }

void ADBreak::OnEnable() {
  m_oldTimeScale = Time::Scale();
  m_manualCancelCallback = nullptr;
  ADMgr::S().SetAdIsPresenting(true);
  engine::Input::OnBackPressed().Add(this, &ADBreak::OnBackPressed);
  // Unseen until the fade begins, or the last showing would flash up for a frame.
  m_imageMask->SetAlpha(0);
  m_imageLoading->SetAlpha(0);
  m_textLoading->SetAlpha(0);
}

void ADBreak::OnDisable() {
  engine::Input::OnBackPressed().Remove(this, &ADBreak::OnBackPressed);
  CancelLockTimer();
  Time::SetScale(m_oldTimeScale);
  SFXMgr::S().Resume();
  ADMgr::S().SetAdIsPresenting(false);
}

Routine ADBreak::DoShow() {
  co_await NextFrame();
  // A repeated Show can find the overlay already unlocked and the game stopped, so the old timer
  // and the zero time scale go before a new lock begins.
  CancelLockTimer();
  Time::SetScale(m_oldTimeScale);
  m_button->SetInteractable(false);
  m_nTimer = Korva::Timer::S()->Post2Really(
      this, [this] { Unlock(); }, m_lockDuration);
  FadeIn();
}

void ADBreak::FadeIn() {
  m_imageMask->SetColor(engine::kBlack.WithAlpha(0));
  tween::Fade(*m_imageMask, kMaskAlpha, kMaskFadeTime).SetRealTime();
  FadeInAndShake(*m_imageLoading);
  FadeInAndShake(*m_textLoading);
}

void ADBreak::Unlock() {
  // The timer has fired, so its number is dropped and CancelLockTimer won't cancel it later.
  m_nTimer = kNoTimer;
  Time::SetScale(0);
  m_button->SetInteractable(true);
  SFXMgr::S().Pause();
}

void ADBreak::CancelLockTimer() {
  // Taking the number out first makes a second call do nothing.
  const int timer = std::exchange(m_nTimer, kNoTimer);
  if (const auto scheduler = Korva::Timer::S(); scheduler && timer != kNoTimer)
    scheduler->Cancel(timer);
}

void ADBreak::OnClick() {
  Hide();
  // OnDisable leaves the callback alone, so it is still there after Hide.
  RunOnce(m_manualCancelCallback);
}

void ADBreak::OnBackPressed(bool& handled) { handled = true; }
