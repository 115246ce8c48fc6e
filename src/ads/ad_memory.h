#pragma once

#include <cstdint>

#include "ads/ad_policies.h"

// When each cool-down policy last showed an ad. Kept for the run only.
class AdCoolDowns {
 public:
  void Stamp(const AdCoolDownPolicy& policy);
  bool IsRunning(const AdCoolDownPolicy& policy) const;
  // Zero or less once it has run out; 0 for a policy that does not count seconds.
  int SecondsLeft(const AdCoolDownPolicy& policy) const;

 private:
  std::map<std::string, int64_t> m_lastAppearTimes;
  std::map<std::string, int> m_lastAppearDeals;
};

// For how many deals each fill policy has found nothing, which picks its cell.
class AdNoFillMemory {
 public:
  const AdFillPolicyCell& ChooseCell(const AdFillPolicy& policy) const;
  void Remember(const AdFillPolicy& policy);
  void Clear() { m_noFills.clear(); }

 private:
  struct NoFill {
    int lastDeal = 0;
    int deals = 0;
  };

  NoFill Recall(const AdFillPolicy& policy) const;
  int DealsWithoutFill(const AdFillPolicy& policy) const;

  std::map<std::string, NoFill> m_noFills;
};
