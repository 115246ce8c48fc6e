#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_types.h"

// How long the placements that share a policy's name rest after one of them showed.
struct AdCoolDownPolicy {
  enum class Type { None, Times, Deals };

  // From "type:value": "1:60" rests 60 seconds and "2:3" three deals. Anything else never rests.
  static AdCoolDownPolicy Parse(std::string name, std::string_view text);

  std::string cdName;
  Type cdType = Type::None;
  int cdValue = 0;
};

// The ads that may serve a placement, best first.
struct AdFillPolicyCell {
  struct Entry {
    AdType type = AdType::None;
    AdGrade grade = AdGrade::Default;
  };

  std::vector<Entry> entries;
  // How many of a kind must be cached before one of them serves as a video.
  std::map<AdType, int> adRequireNums;
};

// Cells that ask for less and less, the longer nothing has filled.
struct AdFillPolicy {
  using Codes = std::map<std::string, AdType>;

  // From "[code:grade:count,code:grade]-interval-[...]". Entries that can't be read are skipped.
  static std::optional<AdFillPolicy> Parse(std::string_view text, const Codes& codes);

  // The cell that serves after that many deals without a fill. There must be at least one.
  const AdFillPolicyCell& CellAfter(int noFillDeals) const;

  std::string policyName;
  std::vector<AdFillPolicyCell> sortedAdPolicieCells;
  std::vector<int> policyIntervals;
};
