/*
 * Pins down card numbering and the transfer of cards between piles. The fixture's two small piles
 * point at its own cards and are rendered as text, which is compared after Apply and again after
 * Revert, so card order, ownership and reversal are checked together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cardgame/rules/pile_transfer.h"

namespace CardGame {
namespace {

using testing::ElementsAre;
using testing::Optional;
using Rules = Card::Rules;

TEST(CardTest, IndexAndNameFollowSuitAndValue) {
  const Card king(25);
  EXPECT_EQ(king.suit, Card::Suit::Heart);
  EXPECT_EQ(king.value, Card::Value::VK);
  EXPECT_EQ(king.cardID, -1);
  EXPECT_EQ(Card(Card::Suit::Diamond, Card::Value::V10).index(), 48);
  EXPECT_EQ(Card(22).description2(), "C_2_X");
}

TEST(CardTest, NeighboursStopAtKingAndAce) {
  EXPECT_EQ(Rules::GetNextSameSuitCardIndex(24), 25);
  EXPECT_EQ(Rules::GetNextSameSuitCardIndex(25), Card::kNoCard);
  EXPECT_EQ(Rules::GetPreSameSuitCardIndex(13), Card::kNoCard);
  EXPECT_EQ(Rules::GetPreDifferentColorCardIndex(13), std::nullopt);
  EXPECT_THAT(Rules::GetPreDifferentColorCardIndex(1), Optional(ElementsAre(13, 39)));
  // The suit after the card's own comes first, wrapping past the last, so 48 gives 48 + 13 - 52 =
  // 9 before 35.
  EXPECT_THAT(Rules::GetSameValueDifferentColorCardIndex(22), Optional(ElementsAre(35, 9)));
  EXPECT_THAT(Rules::GetSameValueDifferentColorCardIndex(35), Optional(ElementsAre(48, 22)));
  EXPECT_THAT(Rules::GetSameValueDifferentColorCardIndex(48), Optional(ElementsAre(9, 35)));
}

class PileTransferTest : public testing::Test {
 protected:
  PileTransferTest() {
    for (int i = 0; i < 6; ++i) (i < 4 ? m_from : m_to).PlaceCard(m_cards[i]);
  }

  // Both piles by card index, from the bottom.
  std::string Piles() const {
    std::string text;
    for (const Pile* pile : {&m_from, &m_to}) {
      for (const Card* card : pile->cards) {
        // A card whose back pointer names another pile prints as "?", so a transfer that forgets
        // to update it fails the text comparison.
        text += card->pile == pile ? std::to_string(card->index()) : "?";
      }
      text += '|';
    }
    return text;
  }

  std::array<Card, 6> m_cards{Card(0), Card(1), Card(2), Card(3), Card(4), Card(5)};
  Pile m_from{nullptr, 0};
  Pile m_to{nullptr, 1};
};

TEST_F(PileTransferTest, MovesCardsInOrderAndBack) {
  // In the third case cards 1 and 2 leave "03" behind and, entering at position 1, split 4 and 5
  // into "4125".
  const std::tuple<int, int, const char*> cases[] = {
      {-1, -1, "01|4523|"}, {2, 2, "01|4523|"}, {1, 1, "03|4125|"}, {-1, 0, "23|0145|"}};
  for (const auto& [fromPosition, toPosition, expected] : cases) {
    const PileTransfer transfer{&m_from, &m_to, 2, fromPosition, toPosition};
    transfer.Apply();
    EXPECT_EQ(Piles(), expected);
    transfer.Revert();
    EXPECT_EQ(Piles(), "0123|45|");
  }
}

TEST_F(PileTransferTest, RefusesPositionsThatAreNotThere) {
  // In turn: five cards from a pile of four, two from position 3 where one is left, slot 3 in a
  // pile of two, and a pile paired with itself. Each throw must leave both piles as they were.
  for (const PileTransfer& transfer : {PileTransfer{&m_from, &m_to, 5},
                                       {&m_from, &m_to, 2, 3, 0},
                                       {&m_from, &m_to, 1, 0, 3},
                                       {&m_from, &m_from, 1, 0, 1}}) {
    EXPECT_THROW(transfer.Apply(), std::out_of_range);
    EXPECT_EQ(Piles(), "0123|45|");
  }
}

}  // namespace
}  // namespace CardGame
