/*
 * Pays out a returning player's coins from one or two chests, then tells the caller it is done.
 * Start checks the reward and starts ShowBonus, which fills the chests and adds up the coins;
 * ShowClaim credits that sum and brings in the button, and a tap ends in Close. A reward that
 * fails the check goes straight to Close, so the callback runs either way.
 */
#include "features/retain_chest/retain_bonus_chest_dialog.h"

#include "profile/data_mgr.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

namespace {

using Kind = NyReward::RewardType;

constexpr float kHintDelay = 0.4f;
constexpr float kHintSeconds = 0.3f;
constexpr float kButtonSeconds = 0.5f;

// Both lists must hold exactly one entry per chest, since ShowBonus indexes the coin counts by
// container. A kind other than the two known ones counts as 0 chests and is refused.
bool IsUsable(const NyReward& reward) {
  const size_t chests = reward.rewardId == Kind::OneChest      ? 1
                        : reward.rewardId == Kind::DoubleChest ? 2
                                                               : 0;
  return chests > 0 && reward.rewardDetailTypes.size() == chests &&
         reward.rewardDetailNums.size() == chests;
}

}  // namespace

void RetainBonusChestBehaviour::Start() {
  // Read once, so coinNum must be set before Start runs.
  m_textPicReward->SetText("#coin#+" + std::to_string(coinNum));
}

void RetainBonusChestDialog::Start() {
  m_hintText->SetColor(Color{1, 1, 1, 0});
  m_hintText->object().SetActive(false);
  m_claimButton->object().SetActive(false);
  m_claimButton->object().SetScale(0);
  m_claimButton->onClick.Add(this, &RetainBonusChestDialog::OnClaim);
  if (!m_reward) {
    const NyRewardMgr* server = NyRewardMgr::Instance();
    m_reward = server ? server->reward() : NyReward{};
  }
  if (!IsUsable(*m_reward)) return Close();
  StartRoutine(ShowBonus());
}

Routine RetainBonusChestDialog::ShowBonus() {
  co_await Seconds(0);
  const bool one = m_reward->rewardId == Kind::OneChest;
  const std::vector<Ref<Object>> containers =
      one ? std::vector{m_oneChestContainer}
          : std::vector{m_twoChest1stContainer, m_twoChest2ndContainer};
  for (size_t i = 0; i < containers.size(); ++i) {
    Object& chest = Instantiate(m_chestTemplate, *containers[i]);
    chest.SetAnchoredPosition({});
    const int coins = m_reward->rewardDetailNums[i];
    chest.Get<RetainBonusChestBehaviour>()->coinNum = coins;
    m_totalCoins += coins;
  }
  StartRoutine(ShowClaim());
}

// The coins are the player's once the button shows, before the tap.
Routine RetainBonusChestDialog::ShowClaim() {
  co_await Seconds(kClaimDelay);
  m_hintText->object().SetActive(true);
  Object& button = m_claimButton->object();
  button.SetActive(true);
  tween::Fade(*m_hintText, 1, kHintSeconds).SetDelay(kHintDelay);
  tween::Scale(button, 1, kButtonSeconds).SetEase(Ease::OutBack);
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + m_totalCoins);
}

void RetainBonusChestDialog::OnClaim() {
  // Stops a second tap from claiming again.
  m_claimButton->SetInteractable(false);
  if (NyRewardMgr* server = NyRewardMgr::Instance()) server->GetReward(m_reward->rewardId);
  UIMgr::S().AddCoins(m_totalCoins, {}, {}, true);
  Close();
}

void RetainBonusChestDialog::Close() {
  // Moved to a local first, so the call doesn't depend on this dialog outliving CloseUIDialog.
  CloseCallback callback = std::move(closeCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::RetainChestDialog);
  if (callback) callback();
}
