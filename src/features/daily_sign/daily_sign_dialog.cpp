/*
 * Runs the sign-in dialog and the button that opens it. For a day not yet taken, Start schedules a
 * ceremony in which each step starts the next: the note shakes, flips away, the check mark fills,
 * the day's item flies to the glow, and the buttons grow in. A day already taken skips this and
 * may offer only the video reward. OnDoneClick pays out and records the day; the award multiple, 0
 * for untaken, 1 for the plain reward and more after a video, decides which path is shown.
 */
#include "features/daily_sign/daily_sign_dialog.h"

#include <fmt/format.h>

#include "ads/ad_mgr.h"
#include "engine/core/random.h"
#include "features/daily_sign/task_daily_sign.h"
#include "features/guide/task_guide.h"
#include "framework/defines/game_defines.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "platform/records/ta_data.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/ui_mgr.h"

namespace {

using namespace std::chrono;

// The least time between two offsets. At 60 frames a second a frame lasts about 0.017 s, so the
// note jumps on every second frame.
constexpr float kShakeStep = 0.02f;
constexpr Vec2 kShakeOffsets[] = {{-2, -2}, {-1, -2}, {1, 2},  {2, 2}, {2, -2},
                                  {2, 2},   {2, 0},   {-2, 0}, {0, 2}};
constexpr float kCeremonyDelay = 1;
constexpr float kFlipSeconds = 1;
constexpr float kNoteDropSeconds = 1;
constexpr float kNoteDrop = 600;
constexpr float kItemPopDelay = 0.3f;
constexpr float kItemPopSeconds = 0.3f;
constexpr float kCheckDelay = 0.6f;
constexpr float kMaskAlpha = 0.75f;
constexpr float kMaskSeconds = 0.3f;
constexpr float kGlowScale = 2.5f;
constexpr float kGlowGrowSeconds = 0.5f;
constexpr float kGlowAlpha = 0.7f;
constexpr float kGlowFadeSeconds = 0.8f;
constexpr float kFlightScale = 1.6f;
constexpr float kFlightSeconds = 0.3f;
constexpr int kFlightPoints = 10;
constexpr float kButtonDelay = 0.12f;
constexpr float kButtonSeconds = 0.4f;
constexpr float kSwapSeconds = 0.3f;
constexpr int kAnyLevel = 0;

TaskDailySign& task() { return *TaskDailySign::S(); }

Object& PanelOf(Object& panels, int day) { return *panels.Find("ToolPanel" + std::to_string(day)); }

// The day's reward text sits at a fixed place in its panel: first, third, first child.
Text& RewardTextOf(Object& panel) {
  Object& content = *panel.Children().at(0);
  Object& row = *content.Children().at(2);
  return *row.Children().at(0)->Get<Text>();
}

// Days count from 1 and the table from 0, so day 1 reads entry 0.
int RewardOf(int day) { return DailySignDialog::kRewards.at(day - 1); }

}  // namespace

// The shaking note.

void DailySignPaperAnimation::StartShake(Action call) {
  // A call during a shake restarts it and replaces the earlier callback, which is then not run.
  // basePos must already hold the note's resting place.
  shakeFinishCall = std::move(call);
  time = 0;
  m_sinceStep = 0;
  bUpdate = true;
}

void DailySignPaperAnimation::Update() {
  if (!bUpdate) return;
  const float delta = engine::Time::Delta();
  time += delta;
  m_sinceStep += delta;
  if (time >= kShakeSeconds) {
    // Stopped and back in place before the callback, which may start a new shake.
    bUpdate = false;
    object().SetAnchoredPosition(basePos);
    engine::RunOnce(shakeFinishCall);
    return;
  }
  if (m_sinceStep < kShakeStep) return;
  m_sinceStep = 0;
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(std::size(kShakeOffsets)));
  // Offsets are added to basePos and not to the current position, so the note cannot drift.
  object().SetAnchoredPosition(basePos + kShakeOffsets[pick]);
}

// The filling check mark.

void DailySignCheckerCtrl::setVisble(bool update, float fillA, Action finishCall) {
  // With update false the mark just stands at fillA, as for days already taken; with true, Update
  // fills it from there and then runs finishCall.
  fillAmout = fillA;
  object().Get<Image>()->SetFillAmount(fillA);
  bUpdate = update;
  animationFinishCall = std::move(finishCall);
}

void DailySignCheckerCtrl::Update() {
  if (!bUpdate) return;
  // The step is per frame, not per second, so the filling time follows the frame rate. The cap
  // makes the last step land on exactly 1.
  fillAmout = std::min(1.0f, fillAmout + kFillPerFrame);
  object().Get<Image>()->SetFillAmount(fillAmout);
  if (fillAmout < 1) return;
  bUpdate = false;
  engine::RunOnce(animationFinishCall);
}

// The two-faced button.

void ButtonPrefab::ShowGreenButton() {
  m_goGreenNode->SetActive(true);
  m_goBlueNode->SetActive(false);
}

void ButtonPrefab::ShowBlueButton() {
  m_goGreenNode->SetActive(false);
  m_goBlueNode->SetActive(true);
}

// The dialog.

void DailySignDialog::Show(int dayNO, Action callback) {
  ShowDialog(UIDialogName::DailySignDialog, [&](Object& root) {
    auto& dialog = *root.Get<DailySignDialog>();
    // The clamp keeps every panel and reward lookup in range; a day of 0 is shown as day 1.
    dialog.currentDay = std::clamp(dayNO, 1, TaskDailySign::kStreakDays);
    dialog.closeCallback = std::move(callback);
  });
}

void DailySignDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::daily_sign));
  // A currentDay of 0 means nobody set it before the start, so the task supplies the day.
  if (currentDay == 0) currentDay = std::max(1, task().GetCurrentSignedDay());
  for (int day = 1; day <= TaskDailySign::kStreakDays; ++day) SetUpDay(day);

  // All four start hidden and at scale 0, so whichever path shows one must both activate it and
  // scale it.
  for (const Ref<Button>& button : {doneButton, videoButton, doneButtonNew, videoButtonNew}) {
    button->object().SetScale(0);
    button->object().SetActive(false);
  }
  doneButton->onClick.Add(this, &DailySignDialog::OnDoneClick);
  doneButtonNew->onClick.Add(this, &DailySignDialog::OnDoneClick);
  videoButton->onClick.Add(this, &DailySignDialog::OnVideoClick);
  videoButtonNew->onClick.Add(this, &DailySignDialog::OnVideoClick);
  m_buttonClose->onClick.Add(this, &DailySignDialog::onClickClose);
  m_buttonFinish->onClick.Add(this, &DailySignDialog::onClickClose);
  m_buttonClose->object().SetActive(task().GetTodayIsSigned());
  m_buttonFinish->object().SetActive(false);
  m_buttonPanel->SetActive(false);
  m_imageLight->object().SetActive(false);

  m_bHasVideo = task().HasVideoFunction();
  for (const Ref<Image>& icon : m_imageRewardIcon) icon->SetSprite(m_spriteCoin);
  // While the first video is still unused, the video button is offered even without a video
  // function, because tapping it then plays no ad.
  m_bAdGuide = task().firstVideo();

  const int multiple = task().GetDailyAwardMultiple(currentDay);
  const std::string videoLabel = "x" + std::to_string(kVideoMultiple);
  if (multiple == 1) {
    m_buttonClose->object().SetActive(true);
    // Only scaled here; it stays inactive until videoDismiss shows it, since the plain reward has
    // already been collected.
    doneButton->object().SetScale(1);
    if (m_bHasVideo || m_bAdGuide) {
      videoButton->object().SetActive(true);
      videoButton->object().SetScale(1);
      m_textVideoButton->SetText(videoLabel);
    } else {
      m_buttonFinish->object().SetActive(true);
    }
  } else if (multiple >= 2) {
    m_buttonClose->object().SetActive(true);
    m_buttonFinish->object().SetActive(true);
  }
  m_goVideoIcon->SetActive(!m_bAdGuide);
  m_goVideoIconNew->SetActive(!m_bAdGuide);
  m_imageClaimMask->object().SetActive(multiple == 0);
  // Only an untaken day gets the ceremony; until it is over, the mask set active above covers the
  // panels.
  if (multiple == 0) {
    After(kCeremonyDelay, [this] { StartCeremony(); });
    SFXMgr::S().Effect(EffectSound::ShowDailySigned);
  }
}

void DailySignDialog::SetUpDay(int day) {
  Object& panel = PanelOf(*transToolsImagePanel, day);
  Text& reward = RewardTextOf(panel);
  reward.SetText(std::to_string(RewardOf(day)));
  Object& title = *panel.Find("DayTitlePanel");
  Object& bottom = *panel.Find("BottomPanel");
  auto check = bottom.Find("duiGou")->Get<DailySignCheckerCtrl>();
  // Earlier days count as taken whatever their multiple; today counts only once its multiple is no
  // longer 0.
  const bool taken =
      day < currentDay || (day == currentDay && task().GetDailyAwardMultiple(day) != 0);
  if (taken) {
    title.SetActive(false);
    bottom.SetActive(true);
    check->object().SetActive(true);
    check->setVisble(false, 1, {});
    // A reward of 20 with multiple 5 reads 100. The lower bound of 1 keeps an earlier day without
    // a multiple from reading 0.
    reward.SetText(std::to_string(RewardOf(day) * std::max(1, task().GetDailyAwardMultiple(day))));
    if (day == currentDay) m_textCurrentRewardCount = reward;
    return;
  }
  title.SetActive(true);
  bottom.SetActive(false);
  if (day != currentDay) return;
  // Its note falls over the later days as it flips away.
  panel.SetAsLastSibling();
  // These references are set for an untaken today and for no other case. StartCeremony tests the
  // first one, and the later steps use the rest unchecked.
  currentDayBottomPanel = bottom;
  currentDayduiGouObg = check;
  currentDayTitlePanel = title;
  currentDayToolIconObj = bottom.Find("Image" + std::to_string(day));
  m_textCurrentRewardCount = reward;
}

// Each frame: the time left until the next local midnight.
void DailySignDialog::Update() {
  const engine::LocalDay tomorrow = engine::Clock::Today() + days{1};
  const auto left = duration_cast<seconds>(engine::Clock::ToInstant(engine::LocalTime{tomorrow}) -
                                           engine::Clock::Now());
  // The floor at 0 keeps the text from going negative. As an example, 3725 seconds gives 3725 /
  // 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so 01:02:05.
  const long total = std::max<long>(0, static_cast<long>(left.count()));
  m_textNextRefreshTime->SetText(
      Loc::Get("NextRefreshDailyTime") +
      fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60));
}

void DailySignDialog::OnDestroy() {
  CancelCalls();
  ADMgr::S().RemoveRewardVideoListener(AdId::DailySignVideo);
  // Refreshed on every way out, so the button shows the day's new state after signing.
  if (ButtonDailySign* button = ButtonDailySign::S()) button->RefreshDailySignIcon();
}

void DailySignDialog::StartCeremony() {
  // Without a day to unveil, the close button is brought up so the player can still leave.
  if (!currentDayBottomPanel) {
    m_buttonClose->object().SetActive(true);
    return;
  }
  currentDayBottomPanel->SetActive(true);
  currentDayduiGouObg->object().SetActive(false);
  const Ref<Object> note = currentDayTitlePanel->Find("DayImage" + std::to_string(currentDay));
  note->Get<DailySignPaperAnimation>()->StartShake(Guard([this] { OnNoteFlipped(); }));
}

void DailySignDialog::OnNoteFlipped() {
  Object& note = *currentDayTitlePanel;
  // The negative y scale turns the note upside down as it shrinks through 0. It is hidden after 1
  // second, while the fall below runs until 0.1 + 1 = 1.1 seconds.
  tween::Scale(note, Vec2{1.2f, -1}, kFlipSeconds).SetOwner(*this).OnComplete([&note] {
    note.SetActive(false);
  });
  SFXMgr::S().Effect(EffectSound::FillRCB);
  tween::MoveAnchoredY(note, note.AnchoredPosition().y - kNoteDrop, kNoteDropSeconds)
      .SetDelay(0.1f);
  Object& item = *currentDayToolIconObj;
  // Keep the item's own scale, because the second half of the pop has to return to it.
  const Vec2 scale = item.Scale();
  engine::Sequence(*this)
      .AppendInterval(kItemPopDelay)
      .Append(tween::Scale(item, scale * 1.3f, kItemPopSeconds).SetEase(Ease::InBack))
      .Append(tween::Scale(item, scale, kItemPopSeconds).SetEase(Ease::OutElastic));
  // The item starts back to its size at 0.3 + 0.3 = 0.6 seconds, which is when the check begins to
  // fill.
  After(kCheckDelay, [this] {
    currentDayduiGouObg->object().SetActive(true);
    currentDayduiGouObg->setVisble(true, 0, Guard([this] { OnCheckFull(); }));
  });
}

void DailySignDialog::OnCheckFull() {
  ADMgr::S().HideBbanner();
  // This panel being active also tells videoDismiss that the ceremony's buttons are in use.
  m_buttonPanel->SetActive(true);
  Image& mask = *m_imageClaimMask;
  mask.object().SetActive(true);
  tween::Fade(mask, kMaskAlpha, kMaskSeconds).SetOwner(*this).OnComplete([this] {
    Image& glow = *m_imageLight;
    glow.SetColor(Color{1, 1, 1, 0});
    glow.object().SetActive(true);
    tween::Scale(glow.object(), kGlowScale, kGlowGrowSeconds).SetEase(Ease::InSine);
    tween::Fade(glow, kGlowAlpha, kGlowFadeSeconds);
  });

  Object& item = *currentDayToolIconObj;
  // Moving the item under the mask lifts it out of its day panel; restoring its world position
  // afterwards keeps it from jumping.
  const Vec2 start = item.WorldPosition();
  item.SetParent(mask.object());
  item.SetWorldPosition(start);
  const Vec2 end = m_imageLight->object().WorldPosition();
  std::vector<Vec2> path;
  // Runs t from 0.1 to 1. Point 0 is left out because the item already stands there, and t = 1
  // gives the curve's end, the glow's position.
  for (int i = 1; i <= kFlightPoints; ++i) {
    path.push_back(Utils::CalculateBezierPoint(static_cast<float>(i) / kFlightPoints, start,
                                               start + Vec2{-0.5f, 0.5f}, start + Vec2{-0.5f, -1},
                                               end));
  }
  tween::Scale(item, kFlightScale, kFlightSeconds);
  tween::Path(item, std::move(path), kFlightSeconds).SetOwner(*this).OnComplete([this] {
    OnItemArrived();
  });
}

// Activates the button at scale 0 and grows it after the delay; then runs when it has reached full
// size.
void DailySignDialog::ShowScaled(Object& button, float delay, Action then) {
  button.SetActive(true);
  button.SetScale(0);
  tween::Scale(button, 1, kButtonSeconds)
      .SetEase(Ease::InOutSine)
      .SetDelay(delay)
      .SetOwner(*this)
      .OnComplete(std::move(then));
}

void DailySignDialog::OnItemArrived() {
  doneButtonNew->object().Get<ButtonPrefab>()->ShowBlueButton();
  ShowScaled(doneButtonNew->object(), kButtonDelay);
  m_textCurrentRewardCount->SetText("+" + std::to_string(RewardOf(currentDay)));
  // With neither a video nor the free first one on offer, Collect stands alone.
  if (!m_bHasVideo && !m_bAdGuide) return;
  m_textVideoButtonNew->SetText("x" + std::to_string(kVideoMultiple));
  // The first five-fold reward is free: a finger points at it once the button is in.
  ShowScaled(videoButtonNew->object(), 0, [this] {
    if (!m_bAdGuide) return;
    if (TaskGuide* guide = TaskGuide::S()) {
      guide->CheckAndShowSingleTimeGuide(kGuideTag, kAnyLevel, false);
    }
  });
}

void DailySignDialog::OnVideoClick() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // The free first reward goes straight to the result handler, as if a video had been watched to
  // the end.
  if (m_bAdGuide) return videoDismiss(true, AdType::RewardedVideo);
  // The listener is added only when the ad call reports success; otherwise the dialog stays as it
  // was and can be tapped again.
  if (ADMgr::S().ShowVideoAD(AdId::DailySignVideo, true)) {
    ADMgr::S().AddRewardVideoListener(AdId::DailySignVideo, this, &DailySignDialog::videoDismiss);
  }
}

void DailySignDialog::videoDismiss(bool result, AdType) {
  // An unfinished video changes nothing, so the plain reward remains open.
  if (!result) return;
  m_bWatchVideoSuccess = true;
  // From here the raised reward waits to be collected, so Collect becomes the way out.
  m_buttonClose->object().SetActive(false);
  const std::string fivefold = std::to_string(RewardOf(currentDay) * kVideoMultiple);
  if (m_buttonPanel->IsActive()) {
    Object& done = doneButtonNew->object();
    Object& video = videoButtonNew->object();
    done.SetActive(true);
    // Tapped while they still grow in, their growth would undo the swap: x5 would end on top of
    // Collect and hide the dialog's only way on.
    tween::Kill(video);
    tween::Kill(done);
    done.SetScale(1);
    tween::Scale(video, 0, kSwapSeconds);
    // In the free case Collect slides over to the shrinking video button's place; after a real ad
    // it jumps there and turns green.
    if (m_bAdGuide) {
      tween::Move(done, video.WorldPosition(), kSwapSeconds);
    } else {
      done.SetWorldPosition(video.WorldPosition());
      done.Get<ButtonPrefab>()->ShowGreenButton();
    }
    m_textCurrentRewardCount->SetText("+" + fivefold);
  } else {
    // The dialog was opened after the plain reward had been taken, so this button appears for the
    // first time.
    doneButton->object().SetActive(true);
    if (const Ref<Object> blue = doneButton->object().Find("Blue")) blue->SetActive(false);
    videoButton->object().SetActive(false);
    m_textCurrentRewardCount->SetText(fivefold);
  }
  // Cleared only now, because the branch above still has to tell the free reward from a watched
  // ad.
  m_bAdGuide = false;
  task().SetFirstVideo(false);
}

void DailySignDialog::OnDoneClick() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Read before anything is recorded: it decides both how much is still owed and whether to sign
  // the day below.
  const bool signedBefore = task().GetTodayIsSigned();
  if (task().GetDailyAwardMultiple(currentDay) <= 0) task().SetDailyAwardMultiple(1, currentDay);
  int coins = RewardOf(currentDay);
  if (m_bWatchVideoSuccess) {
    task().SetDailyAwardMultiple(kVideoMultiple, currentDay);
    // For a reward of 20, a first collection after a video pays 20 * 5 = 100. If the plain 20 was
    // collected earlier, it pays 20 * 4 = 80, and the day's total is again 100.
    coins *= kVideoMultiple - (signedBefore ? 1 : 0);
  }
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + coins);
  // Only made invisible here; the callback given to AddCoins closes it, so the dialog has to
  // outlive this method.
  object().SetScale(0);
  UIMgr::S().AddCoins(coins, {}, Guard([this] {
                        // Moved to a local because closing may destroy the dialog and its members;
                        // it runs after the close.
                        Action callback = std::move(closeCallback);
                        UIMgr::S().CloseUIDialog(UIDialogName::DailySignDialog);
                        if (callback) callback();
                      }),
                      true);
  CancelCalls();
  if (!signedBefore) task().SetTodayIsSigned(currentDay);
}

void DailySignDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::DailySignDialog);
}

// The sign-in button.

void ButtonDailySign::Start() {
  // The button reference is optional, here and in OnDestroy.
  if (m_buttonSign) m_buttonSign->onClick.Add(this, [] { Open(); });
  RefreshDailySignIcon();
}

// A clock set back before the last sign-in has no streak day to show. Either screen plays the
// opening sound, so the tap plays none of its own.
void ButtonDailySign::Open() {
  const int day = task().GetCurrentSignedDay();
  if (day == 0) return CommonAlertDialog::ShowWarning(Loc::Get("Local Time Error!"));
  DailySignDialog::Show(day, {});
}

void ButtonDailySign::OnDestroy() {
  // Cleared only if it still points here, so a newer button that has taken the place stays
  // registered.
  if (s_instance->Get() == this) *s_instance = nullptr;
  if (m_buttonSign) m_buttonSign->onClick.RemoveAll(this);
}

void ButtonDailySign::RefreshDailySignIcon() {
  const int day = task().GetCurrentSignedDay();
  // Day 0 (a clock set back) reads as taken: no new-tag, and the count stays at the day.
  const int multiple = task().GetDailyAwardMultiple(day);
  const bool isSigned = task().GetTodayIsSigned();
  // The tag shows for an untaken day, and also after the plain reward while a video could still
  // raise it. Ads are asked about only in that second case.
  m_imageNewtag->SetActive(multiple == 0 ||
                           (multiple == 1 && ADMgr::S().AskForAVideo(AdId::DailySignVideo, false)));
  m_textDay->SetText(fmt::format("{:02}", engine::FieldsOf(engine::Clock::LocalNow()).day));
  // The date's leaf goes with it.
  m_textDay->object().Parent()->SetActive(!isSigned);
  // Counts the days already taken: on day 3 it reads 2/7 before collecting and 3/7 after.
  m_textCout->SetText(std::to_string(multiple <= 0 ? day - 1 : day) + "/7");
  m_imageComplete->SetActive(isSigned);
}
