#pragma once

#include <array>

#include "engine/prelude.h"
#include "platform/services/ny_reward_mgr.h"

// One chest of the retention reward, with its coins.
class RetainBonusChestBehaviour : public Component {
 public:
  Ref<Text> m_textPicReward;
  int coinNum = 0;

 private:
  void Start() override;
};

// Coins that the game server granted to bring a player back, in one chest or two.
class RetainBonusChestDialog : public Component {
 public:
  using CloseCallback = std::function<void()>;
  static constexpr float kClaimDelay = 2;

  CloseCallback closeCallback;
  Ref<Text> m_hintText;
  Ref<Button> m_claimButton;
  Ref<Object> m_oneChestContainer;
  Ref<Object> m_twoChest1stContainer;
  Ref<Object> m_twoChest2ndContainer;
  Template m_chestTemplate;
  // Read from the server's reward holder when the dialog starts, unless given before.
  std::optional<NyReward> m_reward;
  int totalCoins() const { return m_totalCoins; }

 private:
  void Start() override;
  Routine ShowBonus();
  Routine ShowClaim();
  void OnClaim();
  void Close();

  int m_totalCoins = 0;
};

Object& BuildRetainBonusChestDialog(Object& parent);
