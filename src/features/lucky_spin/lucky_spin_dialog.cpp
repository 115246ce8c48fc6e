/*
 * Runs one prize wheel in three settings: from the menu, inside a game and as a granted reward.
 * m_wheelStatus goes from Prepare through SpeedUp, LoopRoating and SpeedDown to Stop, and both
 * Update and the main button act by it. The prize is drawn when braking starts, and the braking is
 * then fitted to land on it. In a game the wheel starts by itself, and a video either buys the
 * stop or doubles a free spin. Claim pays once, blocks input and closes the dialog, which runs
 * closeCallback for its opener.
 */
#include "features/lucky_spin/lucky_spin_dialog.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_mgr.h"
#include "engine/core/random.h"
#include "features/guide/task_guide.h"
#include "framework/loc.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/ad_info.h"
#include "platform/records/s3_config.h"
#include "platform/records/ta_data.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "ui/dialogs/control_block.h"
#include "ui/ui_mgr.h"

namespace {

using Slots = std::array<int, LuckySpinDialog::kSlots>;

constexpr Slots kMenuPrizes{50, 75, 100, 150, 200};
// Weights in the same order as the prizes. They add up to 100, so 75 coins come up 60 times in 100
// and 200 coins twice.
constexpr Slots kMenuWeights{20, 60, 15, 3, 2};
constexpr Slots kInGamePrizes{200, 175, 150, 125, 110};
// One row per claimCount, in the order of kInGamePrizes. Row 0 gives 200 coins one chance in five
// and 110 none; row 3 shuts out 200 and 175 and gives 125 and 110 two in five each.
constexpr std::array<Slots, 4> kInGameWeights{Slots{1, 1, 1, 2, 0}, Slots{0, 1, 1, 3, 0},
                                              Slots{0, 0, 1, 3, 1}, Slots{0, 0, 1, 2, 2}};
constexpr float kInGameMaxSpeed = 400;
constexpr float kInGameSpeedUp = 0.2f;
constexpr float kButtonOutSeconds = 0.25f;
constexpr float kButtonInSeconds = 0.5f;
constexpr float kPrepareDelay = 0.5f;
constexpr float kSpinLoopFirst = 0.8f;
constexpr float kSpinLoopEvery = 0.3f;
constexpr float kLampPeriod = 1;
constexpr float kBlinkSeconds = 2;
constexpr float kMaskAlpha = 0.75f;
constexpr float kMaskSeconds = 0.3f;
constexpr float kGlowScale = 2.5f;
constexpr float kGlowGrowSeconds = 0.5f;
constexpr float kGlowAlpha = 0.7f;
constexpr float kGlowFadeSeconds = 0.8f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kCloseDelay = 0.4f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kFreeCloseDelay = 1.25f;
constexpr float kFreeVideoDelay = 1.15f;
constexpr float kDoubledDelay = 0.3f;
constexpr char kLampTweenerId[] = "lampAnimation";
// Shows the dialog's doubled-prize picture in the label of a doubled prize.
constexpr char kDoubledPrizeTag[] = "#prize_double#";
constexpr int kAnyLevel = 0;

AdInfo& adInfo() { return DataMgr::S().adInfo(); }
int DailyMaximum() { return DataMgr::S().s3Config().GetOneDayMaxLuckySpinCount(); }

void PayCoins(int coins) {
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + coins);
  UIMgr::S().AddCoins(coins, {}, {}, true);
}

// A granted wheel names itself and has a prize and a weight for every slot, and a slot that can
// be drawn.
bool IsUsableWheel(const NyReward& reward) {
  if (reward.rewardId != NyReward::RewardType::LuckyWheel) return false;
  if (std::ssize(reward.rewardDetailNums) < LuckySpinDialog::kSlots) return false;
  if (std::ssize(reward.rewardDetailWeights) < LuckySpinDialog::kSlots) return false;
  const auto weights = reward.rewardDetailWeights.begin();
  return std::any_of(weights, weights + LuckySpinDialog::kSlots, [](int w) { return w > 0; });
}

// Needs at least kSlots values, as copy_n does not check; IsUsableWheel has tested both lists
// before this is called.
Slots FirstSlots(const std::vector<int>& values) {
  Slots slots{};
  std::copy_n(values.begin(), LuckySpinDialog::kSlots, slots.begin());
  return slots;
}

// Cubic curve from p0 at t = 0 to p3 at t = 1. Halfway, the four points weigh 1/8, 3/8, 3/8 and
// 1/8.
Vec2 Bezier(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

bool LuckySpinDialog::IsGuideWorking() {
  TaskGuide* guide = TaskGuide::S();
  return guide && guide->IsSingleTimeGuideWorking(kGuideTag, kAnyLevel);
}

bool LuckySpinDialog::IsLuckySpinOn() {
  if (adInfo().todayLuckySpinCount() >= DailyMaximum()) return false;
  // The menu wheel shows this interstitial when it stops, so one must be ready unless IsIAPNoAD
  // holds.
  return KVJni::IsIAPNoAD() || ADMgr::S().AskForAnInterstitial(AdId::LuckySpinInterstitial, false);
}

// A count out of its four rows starts over.
int LuckySpinDialog::claimCount() {
  const int count = PlayerPrefsMgr::GetInt(kClaimCountKey, 0);
  return count >= 0 ? count : 0;
}

void LuckySpinDialog::SetClaimCount(int count) {
  PlayerPrefsMgr::SetInt(kClaimCountKey, count, true);
  PlayerPrefsMgr::Save(false);
}

// Lists each slot as often as its weight says and picks one entry evenly: weights {1, 1, 1, 2, 0}
// give the entries 0, 1, 2, 3, 3. Negative weights count as zero, and with no entries at all slot
// 0 wins.
int LuckySpinDialog::DrawSlot(const Slots& weights) {
  std::vector<int> entries;
  for (int i = 0; i < kSlots; ++i) entries.insert(entries.end(), std::max(0, weights[i]), i);
  if (entries.empty()) return 0;
  return entries[engine::Random::Shared().Range(0, static_cast<int>(entries.size()))];
}

// Angle still to turn so that the wheel's rotation ends at slot * kSlotDegrees, in the negative
// direction it spins. The result lies above -540 and is at most -180, so the wheel makes at least
// half a turn more. A remaining difference of 100 becomes -260, -100 becomes -460 and 0 becomes
// -360.
float LuckySpinDialog::NeededAngle(float from, int slot) {
  float d = std::remainder(static_cast<float>(slot) * kSlotDegrees - from, 360.0f);
  if (d > 0) d -= 360;
  if (d > -180) d -= 360;
  return d;
}

UIDialogName LuckySpinDialog::dialogName() const {
  switch (luckySpinType) {
    case LuckySpinType::InGameToGetCoins:
      return UIDialogName::InGameSpinDialog;
    case LuckySpinType::RetainBonus:
      return UIDialogName::RetainLuckySpinDialog;
    case LuckySpinType::InMenuToGetCoins:
      break;
  }
  return UIDialogName::FullScreenLuckySpinDialog;
}

void LuckySpinDialog::Awake() {
  if (isInGame()) {
    m_bonusNum = kInGamePrizes;
    // The count can grow past the table after the last row: a stored 4 is written back as 0, and
    // row 0 is used.
    if (claimCount() >= static_cast<int>(kInGameWeights.size())) SetClaimCount(0);
    m_weights = kInGameWeights[claimCount()];
    wheelMaxSpeed = kInGameMaxSpeed;
    speedUpDuration = kInGameSpeedUp;
    m_bDailyFirst = adInfo().todayFirstInGameSpin();
  } else if (!isRetain()) {
    m_bonusNum = kMenuPrizes;
    m_weights = kMenuWeights;
  }
  m_imageClaimMask->object().SetActive(false);
  m_imageBonusContainer->SetActive(false);
}

// The welcome-back wheel takes its prizes and weights from the granted reward.
bool LuckySpinDialog::TakeGrantedWheel() {
  // Kept after the first read, because Claim needs the rewardId of the very wheel that was spun.
  if (!m_reward) {
    const NyRewardMgr* server = NyRewardMgr::Instance();
    m_reward = server ? server->reward() : NyReward{};
  }
  if (!IsUsableWheel(*m_reward)) return false;
  m_bonusNum = FirstSlots(m_reward->rewardDetailNums);
  m_weights = FirstSlots(m_reward->rewardDetailWeights);
  return true;
}

void LuckySpinDialog::Start() {
  // Without a granted wheel there is nothing to spin for.
  if (isRetain() && !TakeGrantedWheel()) return AutoCloseSelf();
  if (isInGame() && IsGuideWorking()) {
    m_bAdGuide = true;
    // The guide gives the free spin's doubling away.
    if (isFreeSpin() && m_goDoubleVideoIcon) m_goDoubleVideoIcon->SetActive(false);
  }
  m_mainButton->onClick.Add(this, &LuckySpinDialog::OnMainButtonClicked);
  if (m_videoButton) m_videoButton->onClick.Add(this, &LuckySpinDialog::OnVideoButtonClicked);
  if (m_closeButton) m_closeButton->onClick.Add(this, &LuckySpinDialog::OnCloseButtonClicked);
  for (int i = 0; i < kSlots; ++i) m_allBonusTexts[i]->SetText(std::to_string(m_bonusNum[i]));
  m_mainButton->object().SetScale(1);
  m_buttonText->SetText(Loc::Get("Spin Now!"));
  if (isInGame()) {
    if (m_closeButton) {
      // A free spin offers no way out until the wheel has stopped; OnStopped then brings the
      // button in.
      m_closeButton->object().SetActive(!isFreeSpin());
      m_closeButton->object().SetScale(isFreeSpin() ? 0 : 1);
    }
    for (const Ref<Button>& button : {m_mainButton, m_videoButton}) {
      if (!button) continue;
      button->object().SetActive(false);
      button->object().SetScale(0);
    }
    return SpeedUp();
  }
  if (m_remainTimesText) {
    // Never fewer than none left, whatever the count of the day says.
    const int left = std::max(0, DailyMaximum() - adInfo().todayLuckySpinCount());
    m_remainTimesText->SetText("(" + std::to_string(left) + "/" + std::to_string(DailyMaximum()) +
                               ")");
  }
  StartLamps();
}

void LuckySpinDialog::OnDestroy() {
  CancelCalls();
  StopSpinSounds();
  tween::Kill(kLampTweenerId);
  if (isInGame()) {
    ADMgr::S().RemoveRewardVideoListener(videoADID);
    SFXMgr::S().Basic(BasicSound::CloseDialog);
  }
  if (m_isTriggerBlock) ControlBlock::Hide();
}

// Lights every other lamp. Each third lamp uses sprite 0 or 2 and the others 1 or 3, the higher
// one being lit. For status 0, lamps 0 to 3 get sprites 2, 1, 3 and 0.
void LuckySpinDialog::ShowLamps(int status) {
  for (int i = 0; i < std::ssize(m_allLampImages); ++i) {
    const int kind = i % 3 != 0 ? 1 : 0;
    m_allLampImages[i]->SetSprite(m_allLampSprites[kind + (i % 2 == status ? 2 : 0)]);
  }
}

void LuckySpinDialog::LightLamps(bool lit) {
  for (int i = 0; i < std::ssize(m_allLampImages); ++i) {
    const int kind = i % 3 != 0 ? 1 : 0;
    m_allLampImages[i]->SetSprite(m_allLampSprites[kind + (lit ? 2 : 0)]);
  }
}

void LuckySpinDialog::StartLamps() {
  m_lampStatus = -1;
  tween::Value(*this, 0, 2, kLampPeriod,
               [this](float value) {
                 // The value runs from 0 to 2 in one second, so the pattern swaps every half
                 // second. The end value 2 would already count as status 0, so it is skipped and
                 // the next loop makes that swap.
                 const int status = static_cast<int>(value) % 2;
                 if (status == m_lampStatus || value == 2) return;
                 m_lampStatus = status;
                 ShowLamps(status);
               })
      .SetEase(Ease::Linear)
      .SetLoops(engine::kForever)
      .SetId(kLampTweenerId);
}

void LuckySpinDialog::Hide(Button& button, Action then) {
  button.SetInteractable(false);
  tween::Scale(button.object(), 0, kButtonOutSeconds)
      .SetEase(Ease::InCirc)
      .SetOwner(*this)
      .OnComplete(std::move(then));
}

void LuckySpinDialog::OnMainButtonClicked() {
  switch (m_wheelStatus) {
    case WheelStatus::Prepare:
      if (m_remainTimesText) m_remainTimesText->object().SetActive(false);
      Hide(*m_mainButton, [this] {
        tween::Kill(kLampTweenerId);
        LightLamps(true);
        After(kPrepareDelay, [this] { SpeedUp(); });
      });
      return;
    case WheelStatus::LoopRoating:
      if (isInGame()) {
        if (isFreeSpin()) return;
        // The guide stands in for the video: this takes the path of a watched one.
        if (m_bAdGuide) return videoDismiss(true, AdType::RewardedVideo);
        if (ADMgr::S().ShowVideoAD(videoADID, true)) {
          ADMgr::S().AddRewardVideoListener(videoADID, this, &LuckySpinDialog::videoDismiss);
        }
        return;
      }
      Hide(*m_mainButton);
      StartSlowDown();
      // Comes before the stop effect, since StopSpinSounds also calls Stop on the sound manager.
      StopSpinSounds();
      SFXMgr::S().Effect(EffectSound::SpinStop);
      return;
    case WheelStatus::Stop:
      return Claim();
    case WheelStatus::SpeedUp:
    case WheelStatus::SpeedDown:
      return;
  }
}

void LuckySpinDialog::SpeedUp() {
  if (!isInGame()) m_spinSound = StartRoutine(SpinLoop());
  m_wheelStatus = WheelStatus::SpeedUp;
  tween::Value(*this, 0, wheelMaxSpeed, speedUpDuration,
               [this](float speed) { m_wheelCurrentSpeed = speed; })
      .SetEase(Ease::InCirc)
      .OnComplete([this] { OnFullSpeed(); });
}

void LuckySpinDialog::OnFullSpeed() {
  m_wheelStatus = WheelStatus::LoopRoating;
  // Braking starts from wheelMaxSpeed, so the turning speed has to match it or the wheel would
  // jerk.
  m_wheelCurrentSpeed = wheelMaxSpeed;
  if (isFreeSpin()) {
    StartSlowDown();
    StopSpinSounds();
    return;
  }
  if (isInGame()) {
    m_buttonText->SetText(Loc::Get("Tap to Stop"));
    if (!m_bAdGuide && m_goVideoIcon) {
      m_goVideoIcon->SetScale(1);
      m_goVideoIcon->SetActive(true);
    }
    m_mainButton->object().SetActive(true);
  } else {
    m_buttonText->SetText(Loc::Get("Stop"));
  }
  m_mainButton->SetInteractable(false);
  tween::Scale(m_mainButton->object(), 1, kButtonInSeconds)
      .SetEase(Ease::OutBack)
      .SetOwner(*this)
      .OnComplete([this] { m_mainButton->SetInteractable(true); });
}

Routine LuckySpinDialog::SpinLoop() {
  co_await Seconds(kSpinLoopFirst);
  // Has no end of its own; StopSpinSounds has to cancel it.
  while (true) {
    SFXMgr::S().Effect(EffectSound::SpinLoop);
    co_await Seconds(kSpinLoopEvery);
  }
}

void LuckySpinDialog::StopSpinSounds() {
  m_spinSound.Cancel();
  SFXMgr::S().Stop();
}

void LuckySpinDialog::StartSlowDown() {
  // A second call during braking must not draw another prize.
  if (m_wheelStatus != WheelStatus::SpeedUp && m_wheelStatus != WheelStatus::LoopRoating) return;
  m_bonusIndex = DrawSlot(m_weights);
  m_wheelStopBeganRotation = m_wheelObject->Rotation().z;
  m_wheelStopNeededRotationAngle = NeededAngle(m_wheelStopBeganRotation, m_bonusIndex);
  m_wheelStopPassedTime = 0;
  m_wheelStatus = WheelStatus::SpeedDown;
}

void LuckySpinDialog::Update() {
  const float delta = engine::Time::Delta();
  Object& wheel = *m_wheelObject;
  switch (m_wheelStatus) {
    case WheelStatus::SpeedUp:
    case WheelStatus::LoopRoating:
      // fmod keeps the angle small however long the wheel turns, and keeps its sign: at 400
      // degrees per second, -350 and a frame of 0.05 seconds give -370, stored as -10.
      wheel.SetRotation(
          {0, 0, std::fmod(wheel.Rotation().z - m_wheelCurrentSpeed * delta, 360.0f)});
      return;
    case WheelStatus::SpeedDown: {
      m_wheelStopPassedTime += delta;
      // Even braking from full speed to rest covers speed * time / 2, which gives the duration.
      // For -360 degrees at 400 per second it is 1.8 seconds, and after 0.9 of them the wheel has
      // turned -270.
      const float total = -2 * m_wheelStopNeededRotationAngle / wheelMaxSpeed;
      const float t = m_wheelStopPassedTime;
      const bool done = t >= total;
      // The last frame uses the exact angle, so a long frame cannot carry the wheel past the drawn
      // slot.
      const float angle = done ? m_wheelStopNeededRotationAngle
                               : (wheelMaxSpeed / total * t) * t * 0.5f - t * wheelMaxSpeed;
      wheel.SetRotation({0, 0, m_wheelStopBeganRotation + angle});
      if (done) OnStopped();
      return;
    }
    case WheelStatus::Prepare:
    case WheelStatus::Stop:
      return;
  }
}

void LuckySpinDialog::ShowInContainer(Object& button, float delay, Action then) {
  button.SetActive(true);
  button.SetParent(*m_imageBonusContainer);
  button.SetScale(0);
  tween::Scale(button, 1, kButtonInSeconds)
      .SetEase(Ease::OutBack)
      .SetDelay(delay)
      .SetOwner(*this)
      .OnComplete(std::move(then));
}

void LuckySpinDialog::OnStopped() {
  m_wheelStatus = WheelStatus::Stop;
  m_buttonText->SetText(Loc::Get("Claim"));
  m_mainButton->SetInteractable(false);
  const auto interactable = [this] { m_mainButton->SetInteractable(true); };
  if (isInGame()) {
    if (TaskGuide* guide = TaskGuide::S()) guide->ForceFinishSingleTimeGuide(kGuideTag);
  }
  // After a free spin the player chooses: the close button takes the prize as it is, the video
  // button doubles it first.
  if (isFreeSpin()) {
    if (m_closeButton) ShowInContainer(m_closeButton->object(), kFreeCloseDelay);
    if (m_videoButton) ShowInContainer(m_videoButton->object(), kFreeVideoDelay);
  } else {
    if (isInGame() && m_goVideoIcon) m_goVideoIcon->SetActive(false);
    ShowInContainer(m_mainButton->object(), 0, interactable);
    if (luckySpinType == LuckySpinType::InMenuToGetCoins) {
      ADMgr::S().ShowInterstitialAD(AdId::LuckySpinInterstitial, 0.3f);
    }
  }
  // No status equals -1, so the first step is always applied. Steps last a third of a second and
  // begin dark: values from 0 to 1 are dark, from 1 to 2 lit, and so on.
  m_lampStatus = -1;
  tween::Value(*this, 0, 6, kBlinkSeconds, [this](float value) {
    const int status = 1 - static_cast<int>(value) % 2;
    if (status == m_lampStatus) return;
    m_lampStatus = status;
    LightLamps(status == 0);
  }).SetEase(Ease::Linear);
  PresentBonus();
}

void LuckySpinDialog::PresentBonus() {
  m_imageClaimMask->object().SetActive(true);
  m_imageBonusContainer->SetActive(true);
  Object& glow = m_imageLight->object();
  glow.SetWorldPosition(m_wheelObject->WorldPosition());
  tween::Tint(*m_imageClaimMask, Color{0, 0, 0, kMaskAlpha}, kMaskSeconds)
      .SetOwner(*this)
      .OnComplete([this] {
        Image& light = *m_imageLight;
        light.SetColor(Color{1, 1, 1, 0});
        light.object().SetActive(true);
        tween::Scale(light.object(), kGlowScale, kGlowGrowSeconds).SetEase(Ease::InSine);
        tween::Tint(light, Color{1, 1, 1, kGlowAlpha}, kGlowFadeSeconds);
      });
  Object& slot = *m_allBonusTexts[m_bonusIndex]->object().Parent();
  const Vec2 p0 = slot.WorldPosition();
  // The prize leaves the turned wheel for another parent, so its saved world position is put back
  // and its rotation cleared to stand it upright.
  slot.SetParent(*m_imageBonusContainer);
  slot.SetWorldPosition(p0);
  slot.SetRotation({});
  const Vec2 p1 = p0 + Vec2{-0.5f, 0.5f};
  const Vec2 p2 = p0 + Vec2{-0.5f, -1};
  const Vec2 p3 = glow.WorldPosition();
  // The points are copied because the tween outlives this method. The prize grows to 1.5 times its
  // size on the way.
  tween::Value(*this, 0, 1, kFlightSeconds, [&slot, p0, p1, p2, p3](float t) {
    slot.SetWorldPosition(Bezier(t, p0, p1, p2, p3));
    slot.SetScale(1 + t / 2);
  }).SetEase(Ease::InQuad);
}

void LuckySpinDialog::Claim() {
  // The main button and, after a free spin, the close button both lead here; whichever comes first
  // pays.
  if (std::exchange(m_claimed, true)) return;
  tween::Tint(*m_imageLight, Color{1, 1, 1, 0}, 0.2f);
  Hide(*m_mainButton);
  if (m_closeButton) Hide(*m_closeButton);
  m_allBonusTexts[m_bonusIndex]->object().Parent()->SetActive(false);
  const int prize = m_bonusNum[m_bonusIndex];
  if (luckySpinType == LuckySpinType::InMenuToGetCoins) {
    PayCoins(prize);
    adInfo().SetTodayLuckySpinCount(Utils::NextCount(adInfo().todayLuckySpinCount()));
  } else if (isRetain()) {
    if (NyRewardMgr* server = NyRewardMgr::Instance()) server->GetReward(m_reward->rewardId);
    PayCoins(prize);
  } else if (isFreeSpin()) {
    // A prize of 150 pays 300 after the video. In the other in-game spins the video has bought the
    // stop, so the branch below pays the prize once.
    PayCoins(isWatchedVideo ? 2 * prize : prize);
    adInfo().SetTodayFirstInGameSpin(false);
  } else {
    PayCoins(prize);
  }
  After(kCloseDelay, [this] { AutoCloseSelf(); });
  // Blocks input from the payment until the dialog closes; m_isTriggerBlock remembers that this
  // dialog owes the Hide.
  ControlBlock::Show();
  m_isTriggerBlock = true;
}

void LuckySpinDialog::OnVideoButtonClicked() {
  if (m_bAdGuide) return videoDismiss(true, AdType::RewardedVideo);
  if (ADMgr::S().ShowVideoAD(videoADID, true)) {
    ADMgr::S().AddRewardVideoListener(videoADID, this, &LuckySpinDialog::videoDismiss);
  }
}

void LuckySpinDialog::videoDismiss(bool result, AdType) {
  // A failed video changes nothing: the wheel keeps turning, or the free prize stays undoubled,
  // and the button can be used again.
  if (!result || !isInGame()) return;
  isWatchedVideo = true;
  // Moves the next in-game wheel on to another row of weights; this one keeps the row that Awake
  // copied.
  SetClaimCount(Utils::NextCount(claimCount()));
  m_bAdGuide = false;
  if (isFreeSpin()) {
    if (m_videoButton) Hide(*m_videoButton, [this] { m_videoButton->object().SetActive(false); });
    m_mainButton->SetInteractable(false);
    ShowInContainer(m_mainButton->object(), kDoubledDelay,
                    [this] { m_mainButton->SetInteractable(true); });
    const int prize = m_bonusNum[m_bonusIndex];
    // Registered before the text that uses the tag. For a prize of 125 the label reads "125 x2 =
    // 250" after the picture.
    Text::RegisterInlinePicture(kDoubledPrizeTag, m_sprShuzi2);
    m_allBonusTexts[m_bonusIndex]->SetText(kDoubledPrizeTag + std::to_string(prize) +
                                           " x2 = " + std::to_string(2 * prize));
    return;
  }
  Hide(*m_mainButton);
  StartSlowDown();
  StopSpinSounds();
  if (m_closeButton) {
    // The stop has been paid for with a video, so leaving before the prize is handed out is no
    // longer offered.
    m_closeButton->SetInteractable(false);
    tween::Scale(m_closeButton->object(), 0, 0.3f);
  }
}

void LuckySpinDialog::OnCloseButtonClicked() {
  TAData::Event::Send(TAData::Event::button(TAButtonId::lucy_spin_close));
  // The wheel has stopped by the time a free spin shows this button, so the call ends in Claim and
  // closing still pays the prize.
  if (isFreeSpin()) return OnMainButtonClicked();
  if (luckySpinType == LuckySpinType::InMenuToGetCoins) return AutoCloseSelf();
  SFXMgr::S().Basic(BasicSound::Tap);
  m_closeButton->SetInteractable(false);
  CloseAnimated();
}

void LuckySpinDialog::AutoCloseSelf() {
  if (isInGame()) return CloseAnimated();
  // The callback still finds the dialog and what it paid.
  engine::RunOnce(closeCallback);
  // Cleared before closing so that OnDestroy does not lift the block a second time. The copy is
  // local because closing may end this object.
  const bool block = std::exchange(m_isTriggerBlock, false);
  UIMgr::S().CloseUIDialog(dialogName());
  if (block) ControlBlock::Hide();
}

void LuckySpinDialog::CloseAnimated() {
  // Relies on the wheel sitting exactly two levels below the frame that shrinks.
  Object& frame = *m_wheelObject->Parent()->Parent();
  tween::Tint(*m_background, Color{0, 0, 0, 0}, kFadeSeconds)
      .SetOwner(*this)
      .OnComplete([this, &frame] {
        tween::Scale(frame, 0, kFadeSeconds).SetOwner(*this).OnComplete([this] {
          engine::RunOnce(closeCallback);
          const bool block = std::exchange(m_isTriggerBlock, false);
          UIMgr::S().CloseUIDialog(dialogName());
          if (block) ControlBlock::Hide();
        });
      });
}
