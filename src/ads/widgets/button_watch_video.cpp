/*
 * Drives a button that pays coins for a rewarded video, at home or in a game. Active decides
 * whether the button takes part at all; ShowButton then picks a countdown, an offer or nothing
 * from what ADMgr reports. Update looks at the countdown once a second, while fill changes, the
 * spin button and purchases bring changes in between. Appear and Disappear both go through Grow,
 * which drives width and scale together. A click starts the video, and videoDismiss pays the
 * reward.
 */
#include "ads/widgets/button_watch_video.h"

#include <fmt/core.h>

#include "ads/ad_mgr.h"
#include "engine/ui/layout.h"
#include "features/daily_goals/task_daily_goals.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/records/ta_data.h"
#include "profile/player.h"
#include "store/iap/iap_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kDailyGoalsDelay = 1.5f;

constexpr float kAppearAnimDuration = 0.3f;
constexpr float kRefreshInterval = 1;
constexpr float kHomeAttentionRest = 6;
constexpr float kGameAttentionRest = 120;

}  // namespace

void ButtonWatchVideo::Start() {
  using enum UICommonMessage;
  auto& events = Korva::EventSystem::S();
  events.Register(IsHome() ? HomeSpinButtonWillAppear : GameSpinButtonWillAppear, this,
                  &ButtonWatchVideo::OnLuckySpinButtonAppear);
  events.Register(IsHome() ? HomeSpinButtonWillDisappear : GameSpinButtonWillDisappear, this,
                  &ButtonWatchVideo::OnLuckySpinButtonDisappear);
  ADMgr::S().AddAdFillChangedListener(this, &ButtonWatchVideo::OnAdFillChanged);
  m_buttonContent->onClick.Add(this, &ButtonWatchVideo::OnClick);
  // Only the game button listens for purchases, since Active lets the home button stay even when
  // the ads are bought off.
  if (!IsHome()) {
    IAPMgr::S().eventPurchaseSuccessed.Add(this, &ButtonWatchVideo::OnIapPurchaseSuccessed);
  }
  m_textReward->SetText(fmt::format("+{}", GameDefines::S()->kWatchAdReward));
  // The home button is first activated here, while the game button is activated anew whenever it
  // is enabled.
  if (IsHome()) Active(false);
}

void ButtonWatchVideo::OnEnable() {
  if (!IsHome()) Active(false);
}

void ButtonWatchVideo::OnDisable() {
  if (!IsHome()) CancelCalls();
}

void ButtonWatchVideo::Update() {
  if (!m_isActive) return;
  m_timer += Time::Delta();
  if (m_timer < kRefreshInterval) return;
  // Keeping the remainder stops the ticks from drifting: at 1.25 seconds, 0.25 carries over to the
  // next one.
  m_timer = std::fmod(m_timer, kRefreshInterval);
  RefreshButton();
}

void ButtonWatchVideo::OnApplicationPause(bool paused) {
  if (!paused) Relayout();
}

void ButtonWatchVideo::Active(bool animated) {
  m_isActive = ADMgr::S().HasReachedOpenLevel(adId()) && (IsHome() || !KVJni::IsIAPNoAD());
  m_isActive ? ShowButton(animated, false) : Disappear(false);
}

// The reward listener stays, as the player may be watching this button's video right now.
void ButtonWatchVideo::Freeze(bool animated) {
  m_timer = 0;
  m_isActive = false;
  Disappear(animated);
}

// A running cool-down wins over everything, forceShow included; forceShow only stands in for a
// video that isn't available.
void ButtonWatchVideo::ShowButton(bool animated, bool forceShow) {
  const int secondsLeft = ADMgr::S().GetCoolDownTime(adId());
  m_isCoolDown = secondsLeft > 0;
  const bool available = !m_isCoolDown && ADMgr::S().AskForAVideo(adId());
  m_goWatchVideoEnable->SetActive(!m_isCoolDown);
  m_goWatchVideoDisable->SetActive(m_isCoolDown);
  if (m_goRedHint) m_goRedHint->SetActive(available);

  if (m_isCoolDown) {
    StopAnimation();
    // The countdown appears at full size at once, whatever the caller asked for.
    Appear(false);
    ShowCountdown(secondsLeft);
  } else if (available || forceShow) {
    Appear(animated);
    PlayAnimation();
  } else {
    Disappear(false);
  }
}

void ButtonWatchVideo::RefreshButton() {
  if (const int secondsLeft = ADMgr::S().GetCoolDownTime(adId()); secondsLeft > 0) {
    // During a cool-down only the text changes. The full choice is made again once, when the time
    // has run out and m_isCoolDown is still set.
    ShowCountdown(secondsLeft);
  } else if (m_isCoolDown) {
    ShowButton(false, false);
  }
}

void ButtonWatchVideo::ShowCountdown(int seconds) {
  // 125 seconds read as 02:05.
  m_textCountdown->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void ButtonWatchVideo::Appear(bool animated) {
  // A button that is already up stays as it is, so frequent fill changes don't restart its growth.
  if (std::exchange(m_isShown, true)) return;
  content().SetActive(true);
  Grow(0, 1, animated, [this] { content().SetIgnoresTouches(false); });
}

void ButtonWatchVideo::Disappear(bool animated) {
  const bool wasShown = std::exchange(m_isShown, false);
  StopAnimation();
  // A hidden button skips the animation, as it would otherwise jump to full size just to shrink.
  // Grow still runs, so that the content ends inactive and the width at zero.
  Grow(1, 0, animated && wasShown, [this] { content().SetActive(false); });
}

void ButtonWatchVideo::Grow(float from, float to, bool animated, Action done) {
  m_growth.Kill();
  // Touches stay off while the size changes; only the callback from Appear turns them on again.
  content().SetIgnoresTouches(true);
  SetGrowth(animated ? from : to);
  if (animated) {
    const auto set = std::bind_front(&ButtonWatchVideo::SetGrowth, this);
    m_growth = tween::Value(*this, from, to, kAppearAnimDuration, set).OnComplete(std::move(done));
  } else {
    done();
    Relayout();
  }
}

void ButtonWatchVideo::SetGrowth(float growth) {
  // Only the width follows the growth, so neighbours in a row close up while the height holds.
  // Half grown at home, the object is 100 by 260 and its content is at half scale.
  object().SetSizeDelta(FullSize(position) * Vec2{growth, 1});
  content().SetScale(growth);
}

void ButtonWatchVideo::Relayout() { engine::ArrangeNow(*object().Parent()); }

void ButtonWatchVideo::PlayAnimation() {
  if (!m_animator) return;
  // Dropping the pending replay keeps a single chain going, however often this is called.
  m_attention.Cancel();
  m_animator->Play(kAttentionState);
  const float rest = IsHome() ? kHomeAttentionRest : kGameAttentionRest;
  // Each play books the next. With a clip of 0.9 seconds, the home button starts again after 6.9
  // seconds and the game button after 120.9.
  m_attention = After(m_animator->ClipLength(kAttentionState) + rest, [this] { PlayAnimation(); });
}

void ButtonWatchVideo::StopAnimation() {
  m_attention.Cancel();
  if (!m_animator) return;
  m_animator->Play(kAttentionState);  // Back to the resting pose.
  m_animator->Stop();
}

void ButtonWatchVideo::OnClick() {
  if (m_isCoolDown) return;
  TAData::Event::Send(TAData::Event::button(TAButtonId::game_video_100));
  SFXMgr::S().Basic(BasicSound::Tap);
  if (ADMgr::S().ShowVideoAD(adId(), true)) {
    ADMgr::S().AddRewardVideoListener(adId(), this, &ButtonWatchVideo::videoDismiss);
    ShowButton(false, false);
  } else {
    // The button stays active though hidden, so a later fill change can bring it back.
    Disappear(true);
    ADMgr::S().RemoveRewardVideoListener(adId());
  }
}

void ButtonWatchVideo::videoDismiss(bool result, AdType) {
  // A video that ended without success pays nothing.
  if (!result) return;
  const int reward = GameDefines::S()->kWatchAdReward;
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + reward);
  UIMgr::S().AddCoins(reward, object().WorldPosition(), nullptr, true);
  // In a game the goal waits for the win flow, which claims it without taking the player away.
  if (!IsHome()) return;
  if (TaskDailyGoals* goals = TaskDailyGoals::S()) goals->ProcessDailyGoals(kDailyGoalsDelay, {});
}

void ButtonWatchVideo::OnAdFillChanged(AdType) {
  // A frozen button must not come back just because an ad was loaded.
  if (m_isActive) ShowButton(true, false);
}

void ButtonWatchVideo::OnLuckySpinButtonAppear() {
  if (object().IsActiveInHierarchy()) Freeze(true);
}

// Active checks the level and the purchase afresh, as either may have changed while the spin
// button was up.
void ButtonWatchVideo::OnLuckySpinButtonDisappear() { Active(true); }

void ButtonWatchVideo::OnIapPurchaseSuccessed(const IAPData& iapData) {
  // Other purchases keep the listener in place; the no-ads bundle ends its work, so it is removed.
  if (!IsNoADBundle(iapData)) return;
  IAPMgr::S().eventPurchaseSuccessed.Remove(this, &ButtonWatchVideo::OnIapPurchaseSuccessed);
  Freeze(true);
}
