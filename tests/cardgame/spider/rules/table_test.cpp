/*
 * Checks how a Table is built from a deal and written as text, which suit each cardID gets in each
 * mode, and how piles are looked up by region.
 */
#include "cardgame/spider/rules/round_fixture.h"

namespace CardGame::Spider {
namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(SpiderTableTest, DealsStockFirstAndThenRoundTheTableau) {
  const Table table(IdentityDeal(), GameMode::OneSuit);
  EXPECT_THAT(table.Serialize(), StartsWith("////////0-0-0,0-0-1,0-0-2,"));
  EXPECT_THAT(table.hand.piles[4].Serialize(), StartsWith("0-0-40,"));
  // The stock takes cards 0 to 49, so the tableau starts at 50 and a pile's next card is ten
  // higher. The last ten, 94 to 103, lie open, one on each pile.
  EXPECT_EQ(table.tableau.piles[0].Serialize(), "0-0-50,0-0-60,0-0-70,0-0-80,0-0-90,1-1-94");
  EXPECT_THAT(table.Serialize(), EndsWith("/0-0-59,0-0-69,0-0-79,0-0-89,1-1-103/"));
  // Eight foundations, five stock piles and ten tableau piles each end with a slash.
  EXPECT_EQ(std::ranges::count(table.Serialize(), '/'), 23);
}

TEST(SpiderTableTest, GroupsOfThirteenTakeTheModesSuitsInTurn) {
  // Each digit is the suit of one group of thirteen IDs. In mode 1, card 94 is in group 7 with
  // suit 1 and has remainder 3, so its index is 13 + 3 = 16.
  const char* const kSuitsOfGroups[] = {"00000000", "01010101", "01200120", "01230123"};
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    for (const Table table({}, static_cast<GameMode>(mode)); const Card& card : table.cards) {
      ASSERT_EQ(card.index(),
                (kSuitsOfGroups[mode][card.cardID / 13] - '0') * 13 + card.cardID % 13);
    }
  }
}

TEST(SpiderTableTest, FindsPilesByRegionType) {
  Table table({}, GameMode::OneSuit);
  // The animation area has a single pile, so the index is ignored.
  EXPECT_EQ(table.GetPile(SpiderRegion::Type::Animation, 7), &table.animationArea.pile);
  EXPECT_EQ(table.GetPile(SpiderRegion::Type::DealCards, 0), nullptr);
  EXPECT_THROW(table.GetPile(SpiderRegion::Type::Hand, 5), std::out_of_range);
}

}  // namespace
}  // namespace CardGame::Spider
