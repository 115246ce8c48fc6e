/*
 * Turns compact policy strings into cool-down and fill policies, and picks the fill cell that
 * suits a run of deals without a fill. AdFillPolicy::Parse cuts the text at its dashes, ParseCell
 * takes the brackets off a cell, and AddEntry adds what it can read. Cells and intervals land in
 * two lists that CellAfter walks in step, so their order must stay as parsed.
 */
#include "ads/ad_policies.h"

#include "engine/core/strings.h"

namespace {

using engine::ParseInt, engine::Split;

void AddEntry(AdFillPolicyCell& cell, std::string_view text, const AdFillPolicy::Codes& codes) {
  const auto fields = Split(text, ':');
  if (fields.size() < 2) return;
  const auto code = codes.find(fields[0]);
  const auto grade = ParseInt(fields[1]);
  // A missing count means one, while an unreadable count drops the whole entry.
  const auto count = fields.size() > 2 ? ParseInt(fields[2]) : 1;
  if (code == codes.end() || !grade || !count) return;

  cell.entries.push_back({code->second, static_cast<AdGrade>(*grade)});
  // If a kind comes twice in a cell, both entries stay but the later count replaces the earlier.
  cell.adRequireNums[code->second] = *count;
}

AdFillPolicyCell ParseCell(std::string_view text, const AdFillPolicy::Codes& codes) {
  if (text.starts_with('[') && text.size() > 1) text = text.substr(1, text.size() - 2);
  AdFillPolicyCell cell;
  for (const std::string& entry : Split(text, ',')) AddEntry(cell, entry, codes);
  return cell;
}

}  // namespace

AdCoolDownPolicy AdCoolDownPolicy::Parse(std::string name, std::string_view text) {
  AdCoolDownPolicy policy{std::move(name)};
  const auto fields = Split(text, ':');
  if (fields.size() != 2) return policy;
  // An unreadable type becomes 0, which is None, and so fails the check below.
  const auto type = static_cast<Type>(ParseInt(fields[0]).value_or(0));
  const auto value = ParseInt(fields[1]);
  if (value && (type == Type::Times || type == Type::Deals)) {
    policy.cdType = type;
    policy.cdValue = *value;
  }
  return policy;
}

std::optional<AdFillPolicy> AdFillPolicy::Parse(std::string_view text, const Codes& codes) {
  if (text.empty()) return std::nullopt;
  AdFillPolicy policy;
  const auto items = Split(text, '-');
  for (size_t i = 0; i < items.size(); ++i) {
    if (i % 2 == 0) {
      policy.sortedAdPolicieCells.push_back(ParseCell(items[i], codes));
    } else {
      // An unreadable interval counts as 0, so CellAfter passes straight over it.
      policy.policyIntervals.push_back(ParseInt(items[i]).value_or(0));
    }
  }
  return policy;
}

const AdFillPolicyCell& AdFillPolicy::CellAfter(int noFillDeals) const {
  if (noFillDeals <= 0) return sortedAdPolicieCells.front();
  size_t index = 0;
  // With intervals 3 and 2, deals 1 and 2 stay on the first cell, 3 and 4 take the second, and
  // from 5 on the third serves.
  for (const int interval : policyIntervals) {
    noFillDeals -= interval;
    if (noFillDeals < 0) break;
    ++index;
  }
  return sortedAdPolicieCells[std::min(index, sortedAdPolicieCells.size() - 1)];
}
