/*
 * Sends a reward claim to the current server and reports the answer through eventRewardResult,
 * with the id read back from the posted data.
 */
#include "platform/services/ny_reward_mgr.h"

#include "platform/bridge/px_olmo_messenger.h"

NyRewardMgr* NyRewardMgr::Instance() {
  static engine::PerRun<std::unique_ptr<NyRewardMgr>> s_instance;
  if (!*s_instance && !*PXOlmoMessenger::applicationIsQuitting) {
    *s_instance = std::make_unique<NyRewardMgr>();
  }
  return s_instance->get();
}

void NyRewardMgr::GetReward(NyReward::RewardType rewardId) {
  const auto server = NyIServer::Current();
  // Without a server the claim ends here and eventRewardResult is not raised, so a caller must not
  // wait for it.
  if (!server) return;
  server->eventGetRewards.Add(this, &NyRewardMgr::OnGetRewards);
  server->GetRewards(static_cast<int>(rewardId));
}

void NyRewardMgr::OnGetRewards(const JsonNode& /*result*/, const NyIServer::Error& error,
                               const JsonNode& postData) {
  m_reward = {};
  eventRewardResult(postData["id"].AsInt(), !error);
}
