/*
 * Plays the star gain after a win and opens the chest when the bar is full. Start shows the old
 * count, then AddStar, FillStep and CountStep follow one another through tween completions.
 * CountStep either closes the dialog or pays the chest and shows it, in which case the
 * StarChestClose event leads to Close. The counts are read from the task at each step, so they
 * change as soon as the chest is paid.
 */
#include "features/star_chest/win_reward_dialog.h"

#include "features/star_chest/star_chest_dialog.h"
#include "features/star_chest/task_star_chest.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "framework/sound/sfx_mgr.h"
#include "game/menus/button_mode.h"
#include "platform/records/ta_data.h"
#include "store/themes/theme_item.h"
#include "ui/ui_mgr.h"

using Korva::EventSystem;

namespace {

constexpr float kScaleInSeconds = 0.3f;
constexpr float kModeButtonWait = 1;
constexpr float kModeButtonEndScale = 2;
constexpr float kFillDelay = 0.2f;
// The fill takes longer the further it goes: 0.55 seconds to half the bar, 0.8 to the end.
constexpr float kFillPerShare = 0.5f;
constexpr float kFillBase = 0.3f;
constexpr float kCountPause = 0.3f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kCloseDelayAfterChest = 1.5f;
constexpr float kCloseDelay = 0.5f;

TaskStarChest& task() { return *TaskStarChest::S(); }

}  // namespace

void WinRewardDialog::Show(Action callback) {
  OpenDialog<WinRewardDialog>(UIDialogName::WinRewardDialog, [&](WinRewardDialog& dialog) {
    dialog.m_pCloseCallBack = std::move(callback);
  });
}

void WinRewardDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::star_add_effect));
  EventSystem::S().Register(UICommonMessage::StarChestClose, this,
                            &WinRewardDialog::OnStarChestClose);
  ShowCount(task().displayedStars());
  // This bar holds the old share, while the second one starts empty and grows to the new share in
  // FillStep.
  m_imageSliderBar->SetFillAmount(static_cast<float>(task().displayedStars()) /
                                  static_cast<float>(task().targetStars()));
  m_imageSliderBar2->SetFillAmount(0);
  m_imageSliderStar->SetActive(false);
  AddStar();
}

void WinRewardDialog::OnDestroy() {
  EventSystem::S().UnRegister(UICommonMessage::StarChestClose, this,
                              &WinRewardDialog::OnStarChestClose);
  CancelCalls();
}

void WinRewardDialog::ShowCount(int stars) {
  m_textCount->SetText(std::to_string(stars) + " / " + std::to_string(task().targetStars()));
}

void WinRewardDialog::AddStar() {
  const float endFill =
      static_cast<float>(task().realStars()) / static_cast<float>(task().targetStars());
  const float width = m_imageSliderBar->object().Size().x;
  Object& panel = *m_goDialog;
  // Set at once, so the panel does not flash at full size before the tween begins.
  panel.SetScale(0);
  const auto fill = Guard([this, endFill, width] { FillStep(endFill, width); });
  Tween scaleIn = tween::Scale(panel, 1, kScaleInSeconds).SetEase(Ease::OutBack).SetOwner(*this);
  const Ref<ButtonMode> mode = ButtonMode::S();
  // Without a flight the fill starts as soon as the panel has grown.
  if (task().bChallenge || !mode) {
    scaleIn.OnComplete(fill);
    return;
  }
  // The star of an ordinary deal flies from the mode button into the bar first.
  scaleIn.OnComplete([this, fill] {
    After(kModeButtonWait, [this, fill] {
      // The button is looked up again because it may have gone during the wait. The fill then runs
      // directly, as otherwise the dialog would never reach Close.
      if (const Ref<ButtonMode> button = ButtonMode::S()) {
        button->FinishAnimation(kModeButtonEndScale, m_trSliderStar->WorldPosition(), fill);
      } else {
        fill();
      }
    });
  });
}

void WinRewardDialog::FillStep(float endFill, float width) {
  SFXMgr::S().Effect(EffectSound::AddExp);
  Object& star = *m_imageSliderStar;
  star.SetActive(true);
  const float seconds = kFillPerShare * endFill + kFillBase;
  const Vec2 rest = star.AnchoredPosition();
  // The star's x counts from the middle of the bar: with a width of 200, half full gives 0 and
  // full gives 100. Star and fill run joined, linear and equally long, so the star keeps to the
  // edge of the fill.
  engine::Sequence(*this)
      .AppendInterval(kFillDelay)
      .Append(tween::MoveAnchored(star, {width * endFill - width / 2, rest.y}, seconds)
                  .SetEase(Ease::Linear))
      .Join(tween::FillAmount(*m_imageSliderBar2, endFill, seconds).SetEase(Ease::Linear))
      .AppendInterval(kCountPause)
      .AppendCallback([this] { CountStep(); })
      .SetId(kSequenceId);
}

void WinRewardDialog::CountStep() {
  m_imageSliderStar->SetActive(false);
  m_goDialog->SetScale(1);
  // Has to precede OpenOnce, which empties the chest and moves on to the next target: the first
  // chest shows 2 / 2 here, not 0 / 3.
  ShowCount(task().realStars());
  if (task().realStars() != task().targetStars()) return Close();
  task().OpenOnce();
  // Set for every opened chest, with or without an item. It only selects the longer delay in
  // Close.
  m_bThemeItem = true;
  m_goStarBoxIcon->SetActive(false);
  // Worked out after OpenOnce has rebuilt the list, and captured by value for the later callback.
  const bool hasItem = std::ranges::any_of(task().GetRewardInfos(), [](const auto& reward) {
    return reward.rewardType == TaskStarChest::RewardType::ThemeItem;
  });
  StarChestDialog::Show(m_goStarBoxIcon->WorldPosition(), [hasItem] {
    if (hasItem) EventSystem::S().Send(UICommonMessage::FlyThemeItem);
  });
}

void WinRewardDialog::OnStarChestClose() {
  m_imageSliderBar2->SetFillAmount(0);
  // The task already stands at the next chest, so after the first one this reads 0 / 3.
  ShowCount(task().realStars());
  m_imageSliderBar->SetFillAmount(static_cast<float>(task().realStars()) /
                                  static_cast<float>(task().targetStars()));
  m_goStarBoxIcon->SetActive(true);
  Close();
}

void WinRewardDialog::Close() {
  // The first call wins, so a repeated one cannot start a second closing tween.
  if (std::exchange(m_closing, true)) return;
  const float delay = m_bThemeItem ? kCloseDelayAfterChest : kCloseDelay;
  tween::Scale(*m_goDialog, 0, kCloseSeconds)
      .SetEase(Ease::InBack)
      .SetDelay(delay)
      .SetOwner(*this)
      .OnComplete([this] {
        // Taken out of the dialog before it is closed, so the callback can still run afterwards.
        Action callback = std::move(m_pCloseCallBack);
        UIMgr::S().CloseUIDialog(UIDialogName::WinRewardDialog);
        if (callback) callback();
      });
}
