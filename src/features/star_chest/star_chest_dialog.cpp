/*
 * Takes a full chest from its opening to its rewards flying off, and holds the warning and
 * explanation dialogs beside it. StarChestDialog places the chest, fills its slots from the task's
 * reward list and plays the opening, whose end brings up the Claim button. Claiming passes the
 * three reward objects to StarChestClaimingDialog, which reads the task's list again and matches
 * each object to its reward by index. Slot order must therefore stay the same from one dialog to
 * the next.
 */
#include "features/star_chest/star_chest_dialog.h"

#include "features/backup/task_backup.h"
#include "features/star_chest/task_star_chest.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "platform/records/ta_data.h"
#include "profile/data_mgr.h"
#include "store/bag/bag_dialog.h"
#include "store/themes/theme.h"
#include "store/themes/theme_item.h"
#include "ui/effects/notification_bg_effect.h"
#include "ui/ui_mgr.h"

using Korva::EventSystem;

namespace {

constexpr float kFlyInScale = 0.48f;
constexpr float kFlyInSeconds = 0.6f;
constexpr int kPathPoints = 10;
constexpr float kSoundDelay = 1;
constexpr float kCoinTitleSize = 54;
constexpr float kShakeSeconds = 0.6f;
constexpr float kBurstSeconds = 0.35f;
constexpr float kRiseSeconds = 0.45f;
constexpr float kRewardRise = 330;
constexpr float kRewardSpread = 250;
// The slots start at 0.3, 0.5 and 0.7 s and shrink for 0.3 s, so the last ends at 1.0 s.
// StarChestClaimingDialog::kCloseAfter, 1.1 s, must stay later than that, or the dialog closes on
// a reward that is still shrinking.
constexpr float kClaimFirst = 0.3f;
constexpr float kClaimStep = 0.2f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopStep = 0.1f;

TaskStarChest& task() { return *TaskStarChest::S(); }

}  // namespace

// The chest.

void StarChestComponent::ShowUI() {
  // Stops at the shorter of the two lists. A slot with no info keeps the text and picture its
  // template gave it.
  for (int i = 0; i < std::ssize(rewardInfos) && i < std::ssize(goRewards); ++i) {
    const RewardInfo& info = rewardInfos[i];
    m_textRewardName[i]->SetText(info.title);
    if (info.title.starts_with("+")) m_textRewardName[i]->SetFontSize(kCoinTitleSize);
    // Coin rewards come without a sprite and keep the template's coin picture.
    if (info.sprite) m_imageRewardIcon[i]->SetSprite(info.sprite);
  }
}

void StarChestComponent::OnShowRewardOver() { engine::RunOnce(showRewardOverCallBack); }

void StarChestComponent::PlayOpening() {
  m_goOpen->SetActive(false);
  m_goShine->SetActive(false);
  // The rewards wait at the centre with no size, so they seem to come out of the chest.
  for (const Ref<Object>& reward : goRewards) {
    reward->SetScale(0);
    reward->SetAnchoredPosition({});
  }
  engine::Sequence sequence(*this);
  sequence.Append(tween::PunchRotation(*m_goClosed, {0, 0, 8}, kShakeSeconds, 8))
      .AppendCallback([this] {
        m_goClosed->SetActive(false);
        m_goOpen->SetActive(true);
        m_goShine->SetActive(true);
        m_goOpen->SetScale(0.85f);
      })
      .Append(tween::Scale(*m_goOpen, 1, kBurstSeconds).SetEase(Ease::OutBack));
  for (int i = 0; i < std::ssize(goRewards); ++i) {
    // Slots 0, 1 and 2 come to rest at x = -250, 0 and 250, all 330 up.
    const Vec2 rest{(static_cast<float>(i) - 1) * kRewardSpread, kRewardRise};
    sequence.Join(tween::MoveAnchored(*goRewards[i], rest, kRiseSeconds).SetEase(Ease::OutBack))
        .Join(tween::Scale(*goRewards[i], 1, kRiseSeconds).SetEase(Ease::OutBack));
  }
  sequence.AppendCallback([this] { OnShowRewardOver(); });
}

// The chest dialog.

// The chest sounds as it opens, and the chest button plays the opening sound.
void StarChestDialog::Show(Vec2 startPos, Action closeCallback) {
  OpenDialog<StarChestDialog>(UIDialogName::StarChest, [&](StarChestDialog& dialog) {
    dialog.m_startPos = startPos;
    dialog.m_closeCallback = std::move(closeCallback);
  });
}

void StarChestDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::sart_reward));
  m_buttonClaim->onClick.Add(this, &StarChestDialog::OnClickClaim);
  m_buttonNotNow->onClick.Add(this, &StarChestDialog::OnClickClaim);
  m_buttonUseit->onClick.Add(this, &StarChestDialog::OnClickUseIt);
  // Nothing can be claimed until the opening has played; ShowBox sets the callback that shows
  // Claim.
  for (const Ref<Button>& button : {m_buttonClaim, m_buttonNotNow, m_buttonUseit}) {
    button->object().SetActive(false);
  }
  Object& chest =
      Instantiate(UIMgr::S().GetUIComponentTemplate(UIComponentName::StarChest), *m_pos);
  m_goChestComponent = chest.Get<StarChestComponent>();
  // The chest button passes a zero start and so takes this way out.
  if (m_startPos == Vec2{}) return ShowBox();

  const Vec2 start = m_startPos;
  const Vec2 end = m_pos->WorldPosition();
  std::vector<Vec2> path;
  // Begins at 1 since the chest is already put at the start: the points lie at t = 0.1 to 1.0, and
  // the last is the end itself.
  for (int i = 1; i <= kPathPoints; ++i) {
    path.push_back(Utils::CalculateBezierPoint(static_cast<float>(i) / kPathPoints, start,
                                               start + Vec2{0.5f, -0.5f}, start + Vec2{2, -2},
                                               end));
  }
  chest.SetWorldPosition(start);
  chest.SetScale(kFlyInScale);
  // Takes the same 0.6 s as the path, so the chest reaches full size as it lands.
  tween::Scale(chest, 1, kFlyInSeconds);
  tween::Path(chest, std::move(path), kFlyInSeconds)
      .SetEase(Ease::Linear)
      .SetOwner(*this)
      .OnComplete([this] { ShowBox(); });
}

void StarChestDialog::ShowBox() {
  StarChestComponent& chest = *m_goChestComponent;
  chest.rewardInfos.clear();
  for (const TaskStarChest::RewardInfo& reward : task().GetRewardInfos()) {
    // A theme reward without an item falls through to the coin form.
    if (reward.rewardType == TaskStarChest::RewardType::ThemeItem && reward.item) {
      chest.rewardInfos.push_back(
          {Loc::Get(reward.item->description()), reward.item->itemThumbnailSprite()});
    } else {
      chest.rewardInfos.push_back({"+" + std::to_string(reward.coins), {}});
    }
  }
  chest.ShowUI();
  // Set before PlayOpening, whose last step calls it.
  chest.showRewardOverCallBack = Guard([this] { m_buttonClaim->object().SetActive(true); });
  chest.PlayOpening();
  After(kSoundDelay, [] { SFXMgr::S().Effect(EffectSound::OpenStarChest); });
}

void StarChestDialog::OnClickClaim() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Must come before this dialog closes: Claim moves the reward objects under the claiming dialog,
  // and they would otherwise go with this one.
  StarChestClaimingDialog::Show(m_goChestComponent->goRewards);
  // The rewards are the player's now, and worth keeping in the cloud.
  if (TaskBackup* backup = TaskBackup::S()) backup->BackupWithDeviceID();
  Action callback = std::move(m_closeCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::StarChest);
  if (callback) callback();
}

void StarChestDialog::OnClickUseIt() {
  Theme& theme = DataMgr::S().theme();
  for (const TaskStarChest::RewardInfo& reward : task().GetRewardInfos()) {
    // A reward without an item has nothing to select. Of two items of one kind, the later stays
    // selected.
    if (!reward.item) continue;
    if (auto* background = dynamic_cast<ThemeItemBackground*>(reward.item)) {
      theme.SetSelectedBackground(background);
    } else if (auto* effect = dynamic_cast<ThemeItemEffect*>(reward.item)) {
      theme.SetSelectedEffect(effect);
    } else if (auto* back = dynamic_cast<ThemeItemCardBack*>(reward.item)) {
      theme.SetSelectedCardBack(back);
    }
  }
  OnClickClaim();
}

// The claiming dialog.

void StarChestClaimingDialog::Show(std::array<Ref<Object>, 3> rewards) {
  OpenDialog<StarChestClaimingDialog>(
      UIDialogName::StarChestClaimingDialog,
      [&](StarChestClaimingDialog& dialog) { dialog.Claim(rewards); });
}

void StarChestClaimingDialog::Claim(std::array<Ref<Object>, 3> rewards) {
  const std::vector<TaskStarChest::RewardInfo> infos = task().GetRewardInfos();
  for (int i = 0; i < std::ssize(rewards); ++i) {
    if (!rewards[i]) continue;
    Object& reward = *rewards[i];
    // Kept across the change of parent, so the reward does not jump.
    const Vec2 at = reward.WorldPosition();
    reward.SetParent(object());
    reward.SetWorldPosition(at);
    const TaskStarChest::RewardInfo info =
        i < std::ssize(infos) ? infos[i] : TaskStarChest::RewardInfo{};
    // The reward info is captured by value, because infos is gone by the time the delay ends.
    After(kClaimFirst + kClaimStep * static_cast<float>(i), [this, &reward, info] {
      tween::Scale(reward, 0, kShrinkSeconds)
          .SetEase(Ease::InOutCirc)
          .SetOwner(*this)
          .OnComplete([&reward, info] {
            const Vec2 from = reward.WorldPosition();
            if (info.rewardType == TaskStarChest::RewardType::ThemeItem && info.item) {
              const Ref<ButtonTheme> bag = ButtonTheme::S();
              const Ref<Object> icon = reward.Find("SceneObject/ImageIcon");
              if (icon && bag) {
                const bool withBackground = !dynamic_cast<ThemeItemCardBack*>(info.item);
                NotificationBgEffect::Show(*icon, withBackground, from, bag->worldPos(), {});
              }
              // A theme item never reaches AddCoins, even when the icon or the bag button is
              // missing and no flight is shown.
              return;
            }
            UIMgr::S().AddCoins(info.coins, from, {}, true);
          });
    });
  }
  After(kCloseAfter, [] {
    EventSystem::S().Send(UICommonMessage::StarChestClose);
    UIMgr::S().CloseUIDialog(UIDialogName::StarChestClaimingDialog);
  });
}

// The warning.

// Opened by the chest button, which plays the opening sound.
void StarChestWarningDialog::Show() {
  UIMgr::S().OpenUIDialog(UIDialogName::StarChestWarningDialog);
}

void StarChestWarningDialog::Start() {
  // Rich text markup makes the number large and red inside the translated sentence.
  const std::string target =
      "<color=#ff0000><size=70>" + std::to_string(task().targetStars()) + "</size></color>";
  m_textHint->SetText(Loc::Format("CollectStars", target));
  m_buttonPlay->onClick.Add(this, [] {
    UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::StarChestWarningDialog);
    EventSystem::S().Send(GameMessage::StartNewGame, -1);
  });
  m_buttonClose->onClick.Add(this, [] {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::StarChestWarningDialog);
  });
}

// The explanation.

void StarChestDirectionDialog::Show() { ShowDialog(UIDialogName::StarChestDirectionDialog); }

void StarChestDirectionDialog::Start() {
  m_btnTap->onClick.Add(this,
                        [] { UIMgr::S().CloseUIDialog(UIDialogName::StarChestDirectionDialog); });
  for (int k = 0; k < std::ssize(m_goAni); ++k) {
    // Each part starts 0.1 s after the one before, so the order of m_goAni is the order of
    // appearance.
    m_goAni[k]->SetScale(0);
    tween::Scale(*m_goAni[k], 1, kPopSeconds).SetDelay(kPopStep * static_cast<float>(k));
  }
}
