/*
 * Holds the deal generator, the sort and the seed list parser to exact results. Seeds must keep
 * producing the same 104-card deals, and the sort must keep its particular order of equal items,
 * so replacing it with another correct algorithm can fail here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "cardgame/rules/builtin_round.h"
#include "cardgame/rules/intro_sort.h"
#include "engine/core/log.h"

namespace CardGame {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DealGeneratorTest, SeedsGiveTheirKnownDeals) {
  const std::tuple<int32_t, Deal, Deal> cases[] = {
      {0, {15, 36, 23, 99, 29, 64, 75, 42, 78, 48, 66, 98}, {33, 22, 17, 70}},
      {1, {87, 33, 93, 10, 61, 37}, {13, 34, 41, 68}},
      {-1, {87, 33, 93, 10, 61, 37}, {13, 34, 41, 68}},
      {20241125, {30, 14, 97, 26, 69, 39}, {49, 20, 10, 58}},
      {2000000000, {33, 61, 35, 51, 57, 7}, {77, 93, 13, 1}},
      {INT32_MIN, {15, 36, 23, 99, 29, 64}, {33, 22, 17, 70}},
  };
  for (const auto& [seed, first, last] : cases) {
    const Deal deal = BuiltinRound(seed).datas();
    // Checked first because the slices below step up to twelve places into the deal.
    ASSERT_EQ(std::set(deal.begin(), deal.end()).size(), 104u);
    EXPECT_EQ(Deal(deal.begin(), deal.begin() + first.size()), first) << seed;
    EXPECT_EQ(Deal(deal.end() - last.size(), deal.end()), last) << seed;
  }
}

TEST(DealGeneratorTest, ChallengeSeedIsTheUnpaddedDate) {
  EXPECT_EQ(BuiltinRound::OfDate(2024, 3, 7).randomSeed, 202437);
  // Without padding, 15 January and 5 November both read 2024115 and share a seed.
  EXPECT_EQ(BuiltinRound::OfDate(2024, 1, 15).randomSeed, 2024115);
  EXPECT_EQ(BuiltinRound::OfDate(2024, 11, 5).randomSeed, 2024115);
}

TEST(IntroSortTest, LeavesEqualItemsInAFixedOrder) {
  using Items = std::vector<int>;
  const auto numbers = [](int count) {
    Items items(count);
    std::iota(items.begin(), items.end(), 0);
    return items;
  };
  // Remainders 0, 2 and 1 get the keys 0, 1 and 2, so 1, 4 and 7 are equal. {1, 4, 0} must become
  // {0, 4, 1}, which a stable sort would not give.
  const auto less = [](int a, int b) { return a * 2 % 3 < b * 2 % 3; };

  const std::pair<Items, Items> cases[] = {
      {{}, {}},
      {{4, 1}, {4, 1}},
      {{1, 4, 0}, {0, 4, 1}},
      {{1, 4, 0, 7}, {0, 1, 4, 7}},
      {numbers(17), {0, 12, 3, 9, 6, 15, 14, 11, 8, 5, 2, 10, 4, 13, 1, 7, 16}},
      {numbers(36), {0, 21, 12, 24, 9,  15, 27, 18, 30, 3,  33, 6,  29, 23, 32, 20, 26, 17,
                     8, 2,  5,  11, 35, 14, 13, 10, 25, 34, 7,  28, 4,  31, 19, 1,  22, 16}},
  };
  for (auto [items, sorted] : cases) {
    IntroSort(items, less);
    EXPECT_EQ(items, sorted);
  }

  Items byHeap = numbers(17);
  // A depth of 0 leaves no partitioning to spend, so the range, whose last index 16 is included,
  // goes to the heap sort and its equal items end up in another order.
  IntroSorter(byHeap, less).Sort(0, 16, /*depth=*/0);
  EXPECT_EQ(byHeap, (Items{15, 0, 6, 12, 9, 3, 2, 11, 5, 14, 8, 13, 10, 4, 16, 7, 1}));
}

TEST(SeedListTest, SkipsBlanksAndLogsBadEntries) {
  const engine::Owner owner;
  std::vector<std::string> errors;
  engine::SetLogEcho(false);
  engine::OnLog().Add(&owner, [&](const auto& message) { errors.push_back(message.text); });

  std::vector<std::pair<int, int>> read;
  // Ids count accepted entries only: 6x and 2147483648, one above the 32-bit maximum, are logged
  // but use up no id, so 7 gets id 3.
  for (const auto& round : ParseSeedList("12,, -34 ,\r\n+5,6x,2147483648,7,\n", "Easy")) {
    read.emplace_back(round.gameId, round.randomSeed);
  }
  EXPECT_EQ(read, (std::vector<std::pair<int, int>>{{0, 12}, {1, -34}, {2, 5}, {3, 7}}));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("6x"), HasSubstr("2147483648")));
}

}  // namespace
}  // namespace CardGame
