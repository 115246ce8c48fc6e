/*
 * Remembers when cool-downs began and how long fill policies have gone without an ad. Cool-downs
 * are stamped with the clock or with the count of deals played, depending on their type, and are
 * later measured against the same source. No-fills are counted per policy and at most once a deal,
 * and the count picks the cell to try next.
 */
#include "ads/ad_memory.h"

#include <algorithm>
#include <limits>

#include "framework/defines/common_data_mgr.h"
#include "framework/utils.h"

namespace {

using Type = AdCoolDownPolicy::Type;

int DealsPlayed() { return CommonDataMgr::S().totalPlayCount(); }

int64_t UnixNow() {
  return static_cast<int64_t>(Utils::ConvertToUnixTimestamp(engine::Clock::Now()));
}

}  // namespace

void AdCoolDowns::Stamp(const AdCoolDownPolicy& policy) {
  if (policy.cdType == Type::Times) m_lastAppearTimes[policy.cdName] = UnixNow();
  if (policy.cdType == Type::Deals) m_lastAppearDeals[policy.cdName] = DealsPlayed();
}

bool AdCoolDowns::IsRunning(const AdCoolDownPolicy& policy) const {
  if (policy.cdType != Type::Deals) return SecondsLeft(policy) > 0;
  const auto stamp = m_lastAppearDeals.find(policy.cdName);
  // With a value of 3 stamped at deal 10 it runs through deals 10 to 12 and is over at 13.
  return stamp != m_lastAppearDeals.end() && policy.cdValue > DealsPlayed() - stamp->second;
}

int AdCoolDowns::SecondsLeft(const AdCoolDownPolicy& policy) const {
  const auto stamp = m_lastAppearTimes.find(policy.cdName);
  if (policy.cdType != Type::Times || stamp == m_lastAppearTimes.end()) return 0;
  using Limits = std::numeric_limits<int>;
  const int64_t left = policy.cdValue + stamp->second - UnixNow();
  // The difference is taken in 64 bits and clamped, so a large one cannot wrap in the cast.
  return static_cast<int>(std::clamp<int64_t>(left, Limits::min(), Limits::max()));
}

const AdFillPolicyCell& AdNoFillMemory::ChooseCell(const AdFillPolicy& policy) const {
  return policy.CellAfter(DealsWithoutFill(policy));
}

void AdNoFillMemory::Remember(const AdFillPolicy& policy) {
  // Further misses in the same deal change nothing. A first miss at deal 5 stores {5, 0}; one at
  // deal 6 stores {6, 1}.
  if (Recall(policy).lastDeal == DealsPlayed()) return;
  m_noFills[policy.policyName] = {DealsPlayed(), DealsWithoutFill(policy)};
}

AdNoFillMemory::NoFill AdNoFillMemory::Recall(const AdFillPolicy& policy) const {
  const auto noFill = m_noFills.find(policy.policyName);
  // With a single cell there is nothing to choose, so its history reads as blank.
  const bool hasChoice = policy.sortedAdPolicieCells.size() > 1;
  return hasChoice && noFill != m_noFills.end() ? noFill->second : NoFill{};
}

// The deal of the last no-fill counts once another has begun.
int AdNoFillMemory::DealsWithoutFill(const AdFillPolicy& policy) const {
  const auto [lastDeal, deals] = Recall(policy);
  // A lastDeal of 0 means nothing is remembered. {5, 0} gives 0 during deal 5 and 1 at any other
  // deal, even 9, as deals without a miss are not added.
  return lastDeal != 0 && lastDeal != DealsPlayed() ? deals + 1 : deals;
}
