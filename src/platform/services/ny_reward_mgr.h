#pragma once

#include <vector>

#include "platform/services/ny_i_server.h"

// A reward that the game server holds for the player.
struct NyReward {
  enum class RewardType { None, LuckyWheel, OneChest, DoubleChest };
  enum class RewardDetailType { Coin = 1 };

  RewardType rewardId = RewardType::None;
  double expireDate = 0;
  std::vector<RewardDetailType> rewardDetailTypes;
  std::vector<int> rewardDetailNums;
  std::vector<int> rewardDetailWeights;
};

// Claims rewards from the game server.
class NyRewardMgr : public engine::Owner {
 public:
  // Null when the game is quitting and there never was one.
  static NyRewardMgr* Instance();

  NyReward reward() const { return m_reward; }
  void GetReward(NyReward::RewardType rewardId);

  engine::Event<int /*rewardId*/, bool /*success*/> eventRewardResult;

 private:
  void OnGetRewards(const JsonNode& result, const NyIServer::Error& error,
                    const JsonNode& postData);

  NyReward m_reward;
};
