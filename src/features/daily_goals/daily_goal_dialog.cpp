/*
 * Shows the day's goals as rows and, when some are finished but unclaimed, claims them and plays
 * their rewards one after another. `Awake` takes the counts, `Start` builds chests and rows from
 * them and then claims, so the rows still look unclaimed when their animation begins. From there
 * control loops: `PresentNext` stamps a row, the flying token calls `OnExpArrived`, the reward
 * dialog calls `OpenBox`, and that moves the index on and returns to `PresentNext` until none is
 * left. `m_finishCount` keeps its value from before the claim; chest, bar and pay are worked out
 * from it.
 */
#include "features/daily_goals/daily_goal_dialog.h"

#include <fmt/format.h>

#include "ads/ad_mgr.h"
#include "engine/core/clock.h"
#include "features/daily_challenge/daily_challenge_dialog.h"
#include "features/daily_goals/daily_goal_buttons.h"
#include "features/daily_goals/daily_goal_reward_dialog.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

using Korva::EventSystem;

namespace {

using DailyGoalType = TaskDailyGoals::DailyGoalType;

// The token flight shows this figure; the row template writes the same amount as the fixed text
// "+100", so the two have to change together.
constexpr int kExpTokens = 100;
constexpr float kStampWait = 1.0f;
constexpr float kStampSeconds = 0.5f;
constexpr float kStampStartScale = 1.5f;
constexpr float kStampTurn = -20;
constexpr float kStampLift = 160;
constexpr float kRewardGrowSeconds = 0.6f;
constexpr float kExpShrinkSeconds = 0.1f;
constexpr float kBoxWhitenSeconds = 0.1f;
constexpr float kVideoProcessDelay = 1.5f;

// Unlike the buttons, the dialog takes the task for granted: it must exist before the dialog is
// opened.
TaskDailyGoals& task() { return *TaskDailyGoals::S(); }

void CloseGoalsAndHome() {
  UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
}

void RefreshGoalButtons() {
  if (ButtonDailyGoal* button = ButtonDailyGoal::S()) button->RefreshDailyIcon();
  if (ButtonDaily* button = ButtonDaily::S()) button->UpdateUI();
}

}  // namespace

// A goal row.

void DailyGoalCell::SetCellData(DailyGoalType eDailyGoalType, bool isAutoOpen, bool isFinishTask) {
  m_eDailyGoalType = eDailyGoalType;
  const TaskDailyGoals::Goal* goal = task().GetDailyGoalByType(eDailyGoalType);
  if (!goal) return;
  m_textTaskReward->SetText(std::to_string(goal->rewardValue));
  // Go is left out of a dialog that runs by itself, where a tap would leave in the middle of the
  // claiming.
  m_buttonGo->object().SetActive(!isFinishTask && !isAutoOpen);
  m_imageFinish->SetActive(isFinishTask);
  m_cellBgImage->SetActive(false);
  m_goExpReward->SetActive(!isFinishTask);
  m_textTaskContent->SetText(engine::Format(Loc::Get(goal->title), goal->conditionValue));
  m_textTaskCondition->SetText(std::to_string(goal->progress()) + "/" +
                               std::to_string(goal->conditionValue));
  // Progress 3 of 5 fills 0.6 of the bar; a goal that asks for nothing counts as full instead of
  // dividing by zero.
  const float share = goal->conditionValue > 0 ? static_cast<float>(goal->progress()) /
                                                     static_cast<float>(goal->conditionValue)
                                               : 1.0f;
  m_sliderTaskCondition->SetValue(share);
}

void DailyGoalCell::Start() { m_buttonGo->onClick.Add(this, &DailyGoalCell::OnClickGo); }

void DailyGoalCell::OnDestroy() { ADMgr::S().RemoveRewardVideoListener(AdId::DailyGoalVideo); }

void DailyGoalCell::OnClickGo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  switch (m_eDailyGoalType) {
    case DailyGoalType::Play:
      return StartNewDeal();
    case DailyGoalType::Challenge:
      DailyChallengeDialog::Show(-1, {});
      return CloseGoalsAndHome();
    case DailyGoalType::PlayOrWatchVideo:
      // When the video does not start, the goal falls back to a deal. The listener is added only
      // after a successful start, and `OnDestroy` takes it off again.
      if (!ADMgr::S().ShowVideoAD(AdId::DailyGoalVideo, false)) return StartNewDeal();
      ADMgr::S().AddRewardVideoListener(AdId::DailyGoalVideo, this, &DailyGoalCell::OnVideoDismiss);
      return;
    case DailyGoalType::None:
      return;
  }
}

void DailyGoalCell::StartNewDeal() {
  EventSystem::S().Send(GameMessage::StartNewGame, -1);
  CloseGoalsAndHome();
}

// The ad manager has told the tasks first, so the video goal is already finished here.
void DailyGoalCell::OnVideoDismiss(bool result, AdType) {
  if (!result) return;
  // What follows the close uses no member of this cell, which belongs to the dialog just closed.
  UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
  Player& player = DataMgr::S().player();
  const int coins = GameDefines::S()->kWatchAdReward;
  player.SetCoins(player.coins() + coins);
  UIMgr::S().AddCoins(coins, {}, {}, true);
  task().ProcessDailyGoals(kVideoProcessDelay, {});
}

// Runs in steps, each started by the end of the one before: 1 s of waiting, 0.5 s for the stamp to
// fall, 0.6 s for the reward text to grow, then the token flies. It leaves after about 2.1 s, and
// `expFlyArrivedCallback` is what carries the dialog on to the chest.
void DailyGoalCell::DoCellClaimBonusAnimation(
    TokensFlyEffect::TokenArrivedCallback expFlyArrivedCallback) {
  Object& stamp = *m_imageFinish;
  // Read before anything moves: these are the place and scale the stamp must come back to.
  const Vec2 rest = stamp.AnchoredPosition();
  const Vec2 scale = stamp.Scale();
  stamp.SetActive(false);
  After(kStampWait, [this, &stamp, rest, scale, arrived = std::move(expFlyArrivedCallback)] {
    stamp.SetActive(true);
    stamp.SetScale(scale * kStampStartScale);
    stamp.SetRotation({0, 0, kStampTurn});
    stamp.SetAnchoredPosition(rest + Vec2{0, kStampLift});
    tween::Scale(stamp, scale, kStampSeconds).SetEase(Ease::InCirc);
    tween::Rotate(stamp, {}, kStampSeconds).SetEase(Ease::InCirc);
    tween::MoveAnchored(stamp, rest, kStampSeconds)
        .SetEase(Ease::InCirc)
        .SetOwner(*this)
        .OnComplete([this, arrived] {
          SFXMgr::S().Effect(EffectSound::KnockSeal);
          m_textTaskReward->object().SetScale(0);
          tween::Scale(m_textTaskReward->object(), 1, kRewardGrowSeconds)
              .SetOwner(*this)
              .OnComplete([this, arrived] {
                tween::Scale(*m_goExpReward, 0, kExpShrinkSeconds);
                TokensFlyEffect::Show(
                    {.textType = TokensFlyEffect::TextType::TASK,
                     .tokensNum = kExpTokens,
                     .tokenSprite = m_spriteExp,
                     .startPosition = m_imageTaskRewardIcon->object().WorldPosition(),
                     .endPosition = topBarExpImage->WorldPosition(),
                     .endLayoutRectSize = topBarExpImage->Size(),
                     .bShowText = true,
                     .tokenArrivedCallback = arrived});
              });
        });
  });
}

// The dialog.

void DailyGoalDialog::Show(bool autoOpen, float delayTime, Action closeCallback) {
  OpenDialog<DailyGoalDialog>(UIDialogName::DailyGoalDialog, [&](DailyGoalDialog& dialog) {
    // Sets the flag but never clears it, so a plain `false` does not undo what `Awake` decided
    // from the unclaimed goals.
    if (autoOpen) dialog.m_autoOpen = true;
    dialog.m_showingDelayTime = delayTime;
    dialog.m_closeCallback = std::move(closeCallback);
  });
}

void DailyGoalDialog::Awake() {
  task().EnsureLoaded();
  m_unclaimedDailyGoals = task().unclaimedDailyGoals();
  m_dicAllTaskData = &task().GetAllDailyGoals();
  m_finishCount = task().finishedAndClaimedCount();
  if (!m_unclaimedDailyGoals.empty()) m_autoOpen = true;
}

void DailyGoalDialog::Start() {
  if (m_autoOpen) m_buttonClose->object().SetActive(false);
  ADMgr::S().PauseBbanner();
  m_buttonClose->onClick.Add(this, &DailyGoalDialog::OnClickClose);
  m_sliderActive->SetValue(GoalShare(m_finishCount));
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  SetUpBoxes();
  AddCells();
  if (m_unclaimedDailyGoals.empty()) return;
  m_claimedSum = ClaimAll();
  PresentNext();
}

void DailyGoalDialog::OnDestroy() { ADMgr::S().ResumeBbanner(); }

// The time left until the goals renew.
void DailyGoalDialog::Update() {
  if (!m_textRenewal) return;
  using namespace std::chrono;
  const engine::LocalDay tomorrow = engine::Clock::Today() + days{1};
  const auto left = duration_cast<seconds>(engine::Clock::ToInstant(engine::LocalTime{tomorrow}) -
                                           engine::Clock::Now());
  // Held at zero so that the text never shows a negative time. For 3725 s the parts are 3725 /
  // 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as 01:02:05.
  const long total = std::max<long>(0, static_cast<long>(left.count()));
  m_textRenewal->SetText(Loc::Format(
      "NewGoalsIn", fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60)));
}

// The part that is found is dereferenced at once, so the names must match the ones the template
// gives the chest's children.
Object& DailyGoalDialog::BoxPart(int box, const char* part) const {
  return *m_goRewardBoxs[box]->Find(part);
}

Image& DailyGoalDialog::BoxImage(int box, const char* part) const {
  return *BoxPart(box, part).Get<Image>();
}

float DailyGoalDialog::GoalShare(int goals) const {
  const size_t count = m_dicAllTaskData ? m_dicAllTaskData->size() : 0;
  return count == 0 ? 0 : static_cast<float>(goals) / static_cast<float>(count);
}

void DailyGoalDialog::SetUpBoxes() {
  // With 1 goal claimed and 1 waiting, `opening` is 2: chest 0 stands open, chest 1 is closed but
  // already holds its open picture for `OpenBox` to reveal, and chest 2 is just closed.
  const int opening = m_finishCount + static_cast<int>(m_unclaimedDailyGoals.size());
  for (int i = 0; i < kBoxCount; ++i) {
    BoxImage(i, "ImageBox").SetSprite(m_resDailyGoalBox[i]);
    Image& open = BoxImage(i, "ImageBoxOpen");
    Image& closed = BoxImage(i, "ImageBoxClose");
    if (i < m_finishCount) {
      open.SetSprite(m_resDailyGoalBoxOpen[i]);
      open.object().SetActive(true);
      closed.object().SetActive(false);
    } else {
      closed.SetSprite(m_resDailyGoalBoxClose[i]);
      closed.object().SetActive(true);
      open.object().SetActive(false);
      if (i < opening) open.SetSprite(m_resDailyGoalBoxOpen[i]);
    }
    BoxPart(i, "ImageBoxCanOpen").SetActive(false);
  }
}

void DailyGoalDialog::AddCells() {
  for (const TaskDailyGoals::Goal& goal : *m_dicAllTaskData) {
    Object& row = Instantiate(m_goTaskCell, *m_goTaskCellContent);
    row.SetName("goTaskCell" + std::to_string(m_cells.size()));
    auto& cell = *row.Get<DailyGoalCell>();
    cell.topBarExpImage = m_imageTopExp;
    cell.SetCellData(goal.conditionType, m_autoOpen, goal.isFinishedAndClaimed());
    m_cells.push_back(cell);
    row.SetActive(true);
  }
}

// Pays before anything is shown, so leaving during the chests loses nothing.
int DailyGoalDialog::ClaimAll() {
  int sum = 0;
  // The pay of a goal grows with its place in the day: the nth claimed is worth n base rewards.
  // With 1 claimed before and 2 waiting, the sum is 2 + 3 = 5.
  for (int i = 0; i < std::ssize(m_unclaimedDailyGoals); ++i) {
    m_unclaimedDailyGoals[i]->SetClaimed(true);
    sum += m_finishCount + i + 1;
  }
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + GameDefines::S()->kDailyGoalBaseReward * sum);
  return sum;
}

void DailyGoalDialog::PresentNext() {
  if (m_animationIndex >= std::ssize(m_unclaimedDailyGoals)) return CloseAfterClaiming();
  // Goal ids are taken to count from 1 in the order of the rows, so id 3 is row 2. A goal without
  // a row is skipped in the show only; its coins are already paid.
  const int row = m_unclaimedDailyGoals[m_animationIndex]->goalID - 1;
  if (row < 0 || row >= std::ssize(m_cells) || !m_cells[row]) {
    ++m_animationIndex;
    return PresentNext();
  }
  m_cells[row]->DoCellClaimBonusAnimation(Guard([this](float d) { OnExpArrived(d); }));
}

void DailyGoalDialog::OnExpArrived(float remainDuration) {
  SFXMgr::S().Effect(EffectSound::AddDailyGoalExp);
  const float from = m_sliderActive->Value();
  // With 1 of 3 goals claimed before, the first token takes the bar from 1/3 to 2/3 and opens
  // chest 1, which the reward dialog is told as 2.
  const float to = GoalShare(m_finishCount + m_animationIndex + 1);
  tween::Value(*this, from, to, 2 * remainDuration,
               [this](float v) { m_sliderActive->SetValue(v); });
  const int box = std::min(m_finishCount + m_animationIndex, kBoxCount - 1);
  tween::Tint(BoxImage(box, "ImageBox"), engine::kWhite, kBoxWhitenSeconds);
  tween::Tint(BoxImage(box, "ImageBoxClose"), engine::kWhite, kBoxWhitenSeconds)
      .SetOwner(*this)
      .OnComplete([this, box] {
        DailyGoalRewardDialog::Show(box + 1, Guard([this, box] { OpenBox(box); }));
      });
}

void DailyGoalDialog::OpenBox(int box) {
  BoxImage(box, "ImageBoxOpen").object().SetActive(true);
  BoxImage(box, "ImageBoxClose").object().SetActive(false);
  // The index moves on only now, since the bar and the chest of this goal were worked out from it.
  ++m_animationIndex;
  PresentNext();
}

void DailyGoalDialog::CloseAfterClaiming() {
  // The player's balance was already raised by this amount in `ClaimAll`.
  const int coins = GameDefines::S()->kDailyGoalBaseReward * m_claimedSum;
  UIMgr::S().AddCoins(coins, {}, Guard([this] {
                        RefreshGoalButtons();
                        // Taken out of the dialog before it closes, so running it afterwards does
                        // not touch a member of a closed dialog.
                        Action callback = std::move(m_closeCallback);
                        UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
                        if (callback) callback();
                      }),
                      true);
}

void DailyGoalDialog::OnClickClose() {
  RefreshGoalButtons();
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
}
