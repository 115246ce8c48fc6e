/*
 * Shows a claimed goal's chest, which rocks shut, bursts open and reveals its coins, and calls
 * back once the player taps Done. Show fills in the dialog and its chest before either one starts;
 * the chest then plays its animation by itself, while the dialog handles the sounds and the
 * button.
 */
#include "features/daily_goals/daily_goal_reward_dialog.h"

#include "framework/defines/game_defines.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/records/ta_data.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kOpenSoundDelay = 0.1f;
constexpr float kRockSeconds = 0.5f;
constexpr float kBurstSeconds = 0.35f;
constexpr float kRockAngle = 8;

}  // namespace

void DailyGoalsChestBehaviour::Start() {
  // The clamp keeps the picture indices inside the nine entries: level 2 takes 1 for the box, 4
  // for the open chest and 7 for the closed one.
  const int level = std::clamp(chestLevel, 1, kLevels);
  m_imageBox->SetSprite(m_resBoxs[level - 1]);
  m_imageBoxOpen->SetSprite(m_resBoxs[level + 2]);
  m_imageBoxClose->SetSprite(m_resBoxs[level + 5]);
  m_textPicReward->SetText("+" + std::to_string(reward * chestLevel));

  // Shut and rocking first; then the lid flies and the coins show.
  m_imageBoxOpen->object().SetActive(false);
  m_textPicReward->object().SetScale(0);
  m_goShine->SetActive(false);
  Object& closed = m_imageBoxClose->object();
  // The swap to the open chest hangs on the end of the rocking, so the two pictures are not seen
  // together.
  tween::PunchRotation(closed, {0, 0, kRockAngle}, kRockSeconds, 6)
      .SetOwner(*this)
      .OnComplete([this] {
        m_imageBoxClose->object().SetActive(false);
        Object& open = m_imageBoxOpen->object();
        open.SetActive(true);
        open.SetScale(0.8f);
        tween::Scale(open, 1, kBurstSeconds).SetEase(Ease::OutBack);
        m_goShine->SetActive(true);
        tween::Scale(m_textPicReward->object(), 1, kBurstSeconds).SetEase(Ease::OutBack);
      });
}

void DailyGoalRewardDialog::Show(int chestLevel, Action doneCallBack) {
  OpenDialog<DailyGoalRewardDialog>(
      UIDialogName::DailyGoalRewardDialog, [&](DailyGoalRewardDialog& dialog) {
        dialog.chestLevel = chestLevel;
        // The chest starts in the same frame as the dialog, so it is told here.
        dialog.m_goBonusBox->chestLevel = chestLevel;
        // This is the reward for one level; the chest multiplies it by chestLevel in its Start.
        dialog.m_goBonusBox->reward = GameDefines::S()->kDailyGoalBaseReward;
        dialog.SetDoneCallBackData(std::move(doneCallBack));
      });
}

void DailyGoalRewardDialog::SetDoneCallBackData(Action doneCallBack) {
  m_clickDoneCallBack = std::move(doneCallBack);
  // Each call adds the click handler as well as storing the callback, so call it once per dialog.
  m_buttonDone->onClick.Add(this, &DailyGoalRewardDialog::OnClickDone);
}

void DailyGoalRewardDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::daily_goals_reward));
  After(kOpenSoundDelay, [] { SFXMgr::S().Effect(EffectSound::OpenDailyGoalsChest); });
}

void DailyGoalRewardDialog::OnClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Held in a local because the dialog may be gone after the close, and run last so the next
  // dialog can open over a closed one.
  Action callback = std::move(m_clickDoneCallBack);
  UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalRewardDialog);
  if (callback) callback();
}
