/*
 * Decides when a lucky spin button may be seen and opens or collapses its slot. After a delay and
 * a check of the win count, Active shows the button if IsAvailable allows it; from then on changes
 * in ad supply show or hide it while m_isActive is set. Freeze clears that flag and Reactive sets
 * it again. Appear and Disappear first stop each other's tweens, and Update redoes the layout
 * while one runs. A tap hides the button and opens the dialog, whose close callback decides
 * whether it returns.
 */
#include "features/lucky_spin/button_spin.h"

#include "ads/ad_mgr.h"
#include "engine/ui/layout.h"
#include "features/lucky_spin/lucky_spin_dialog.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "platform/records/ad_info.h"
#include "platform/records/s3_config.h"
#include "platform/records/ta_data.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

using Korva::EventSystem;

namespace {

constexpr float kActivationDelay = 3;
constexpr float kAttentionSeconds = 2.5f;
constexpr float kAttentionRest = 6;

AdInfo& adInfo() { return DataMgr::S().adInfo(); }
S3Config& remote() { return DataMgr::S().s3Config(); }

}  // namespace

// The id depends on the position, so killing the tweens of a Home button leaves those of a Game
// button running.
std::string ButtonSpin::kAppearId() const {
  return (position == Position::Home ? "Home" : "Game") + std::string("ButtonSpinAppear");
}

std::string ButtonSpin::kDisappearId() const {
  return (position == Position::Home ? "Home" : "Game") + std::string("ButtonSpinDisppear");
}

// The Game position starts over on each enable; Home does the like once, in Start. Start may not
// have run yet, which is why Disappear can fall back on FullSize while m_originalSizeDelta is
// zero.
void ButtonSpin::OnEnable() {
  if (position != Position::Game) return;
  adInfo().SetCountTimesOfGameSpinButton(Utils::NextCount(adInfo().countTimesOfGameSpinButton()));
  m_offered = false;
  Disappear(false);
  m_activation = StartRoutine(Active());
}

void ButtonSpin::Start() {
  m_originalSizeDelta = FullSize(position);
  m_adId = position == Position::Home ? AdId::HomeSpinVideo : AdId::GameSpinVideo;
  m_adFillCallbackId = ADMgr::S().AddAdFillChangedListener(this, &ButtonSpin::OnAdFillChanged);
  if (position == Position::Home) {
    adInfo().SetCountTimesOfHomeSpinButton(Utils::NextCount(adInfo().countTimesOfHomeSpinButton()));
  }
  m_contentPosition = m_buttonContent->object().AnchoredPosition();
  m_buttonContent->onClick.Add(this, &ButtonSpin::OnClickButton);
  if (position == Position::Home) {
    Disappear(false);
    m_activation = StartRoutine(Active());
  }
}

void ButtonSpin::OnDestroy() { ADMgr::S().RemoveAdFillChangedListener(m_adFillCallbackId); }

void ButtonSpin::Update() {
  if (m_isDoingAppearAnimation) Relayout();
}

void ButtonSpin::OnApplicationPause(bool paused) {
  if (!paused) Relayout();
}

Routine ButtonSpin::Active() {
  co_await Seconds(kActivationDelay);
  // Below the configured win count the routine ends before it sets m_isActive, the flag that lets
  // ad changes bring the button up.
  if (Utils::NextCount(DataMgr::S().player().totalWinCount()) <
      ADMgr::S().adConfig.GetAdOpenLevelConfig(m_adId)) {
    Disappear(false);
    co_return;
  }
  CancelCalls();
  TryToShow();
  m_isActive = true;
}

// Needs a ready video and a due button. With an interval of 3, a counter of 2 is too early and 3
// is due. ShowSpinButton then zeroes the counter, and m_offered keeps the button due until
// OnEnable clears it in the Game position.
bool ButtonSpin::IsAvailable() {
  const bool ready = ADMgr::S().AskForAVideo(m_adId, false);
  const bool due =
      m_offered ||
      (position == Position::Home
           ? adInfo().countTimesOfHomeSpinButton() >= remote().GetHomeSpinButtonAppearInterval()
           : adInfo().countTimesOfGameSpinButton() >= remote().GetGameSpinButtonAppearInterval());
  if (ready && due) return true;
  // The first in-game spin is a guided one: its video is free, so none need be ready.
  return position == Position::Game && LuckySpinDialog::IsGuideWorking();
}

void ButtonSpin::TryToShow() {
  if (IsAvailable()) ShowSpinButton();
}

void ButtonSpin::ShowSpinButton() {
  if (position == Position::Home) {
    adInfo().SetCountTimesOfHomeSpinButton(0);
  } else {
    adInfo().SetCountTimesOfGameSpinButton(0);
  }
  m_offered = true;
  Appear(true);
  // Comes after Appear, because Appear cancels pending calls and would drop the one that
  // PlayAnimation schedules.
  PlayAnimation();
  Announce(true);
}

void ButtonSpin::Announce(bool appear) {
  const bool home = position == Position::Home;
  EventSystem::S().Send(appear ? (home ? UICommonMessage::HomeSpinButtonWillAppear
                                       : UICommonMessage::GameSpinButtonWillAppear)
                               : (home ? UICommonMessage::HomeSpinButtonWillDisappear
                                       : UICommonMessage::GameSpinButtonWillDisappear));
}

void ButtonSpin::StopTweens() {
  CancelCalls();
  tween::Kill(kAppearId());
  tween::Kill(kDisappearId());
  // Otherwise only the completion handlers clear this flag; left set, it would make Update redo
  // the layout every frame.
  m_isDoingAppearAnimation = false;
}

void ButtonSpin::Appear(bool animated) {
  StopTweens();
  Object& content = m_buttonContent->object();
  const Vec2 full = m_originalSizeDelta == Vec2{} ? FullSize(position) : m_originalSizeDelta;
  if (!animated) {
    content.SetActive(true);
    m_buttonContent->SetInteractable(true);
    object().SetSizeDelta(full);
    content.SetScale(1);
    return Relayout();
  }
  // Already open at full size: a repeated ad change must not replay the entrance.
  if (object().SizeDelta() == full && content.IsActive()) return;
  m_isDoingAppearAnimation = true;
  m_buttonContent->SetInteractable(false);
  content.SetActive(true);
  object().SetSizeDelta({0, full.y});
  tween::Resize(object(), full, kAppearAnimDuration).SetId(kAppearId());
  content.SetScale(0);
  tween::Scale(content, 1, kAppearAnimDuration)
      .SetId(kAppearId())
      .SetOwner(*this)
      .OnComplete([this] {
        m_buttonContent->SetInteractable(true);
        m_isDoingAppearAnimation = false;
      });
}

void ButtonSpin::Disappear(bool animated) {
  StopTweens();
  Object& content = m_buttonContent->object();
  const Vec2 full = m_originalSizeDelta == Vec2{} ? FullSize(position) : m_originalSizeDelta;
  if (!animated) {
    content.SetActive(false);
    m_buttonContent->SetInteractable(false);
    object().SetSizeDelta({0, full.y});
    content.SetScale(0);
    return Relayout();
  }
  if (object().SizeDelta().x == 0) return;
  m_isDoingAppearAnimation = true;
  m_buttonContent->SetInteractable(false);
  object().SetSizeDelta(full);
  tween::Resize(object(), {0, full.y}, kAppearAnimDuration).SetId(kDisappearId());
  content.SetScale(1);
  tween::Scale(content, 0, kAppearAnimDuration)
      .SetId(kDisappearId())
      .SetOwner(*this)
      .OnComplete([this] {
        m_buttonContent->object().SetActive(false);
        m_isDoingAppearAnimation = false;
      });
}

void ButtonSpin::Relayout() {
  if (Object* parent = object().Parent()) engine::ArrangeNow(*parent);
}

void ButtonSpin::PlayAnimation() {
  CancelCalls();
  if (!m_animator) return;
  m_animator->SetEnabled(true);
  m_animator->Play(kAttentionState);
  // Plays for 2.5 seconds and rests for 6, each half scheduling the other until CancelCalls breaks
  // the chain.
  After(kAttentionSeconds, [this] { StopAnimation(); });
}

void ButtonSpin::StopAnimation() {
  CancelCalls();
  if (!m_animator) return;
  m_animator->SetEnabled(false);
  After(kAttentionRest, [this] { PlayAnimation(); });
}

void ButtonSpin::Freeze(bool animated) {
  CancelCalls();
  m_isActive = false;
  Disappear(animated);
  Announce(false);
}

void ButtonSpin::Reactive() {
  TryToShow();
  // Set whether or not the button shows now, so that a later ad change can still bring it up.
  m_isActive = true;
}

void ButtonSpin::OnAdFillChanged(AdType) {
  if (!m_isActive) return;
  if (!IsAvailable()) return Freeze(true);
  ShowSpinButton();
}

void ButtonSpin::OnClickButton() {
  TAData::Event::Send(TAData::Event::button(TAButtonId::lucky_spin));
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  Freeze(true);
  UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog, [this](Object& root) {
    auto spin = root.Get<LuckySpinDialog>();
    spin->videoADID = m_adId;
    const Ref<LuckySpinDialog> dialog = spin;
    spin->closeCallback = Guard([this, dialog] {
      // After a watched video the button stays hidden with m_isActive false. Otherwise it is tried
      // again after the configured interval. That call is scheduled later than Freeze, which would
      // have cancelled it.
      if (dialog && dialog->isWatchedVideo) return;
      After(static_cast<float>(remote().GetSpinButtonRecurrenceInterval()), [this] { Reactive(); });
    });
  });
}
