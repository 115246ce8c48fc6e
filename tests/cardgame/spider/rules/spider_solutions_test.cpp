/*
 * Checks which moves the rules pick for a tap, a drag, a hint and the wand, and how piles are
 * locked and freed afterwards. Each test lays out a small position as text, acts on the round and
 * compares the moves or piles as text again. In that text # marks a card face down, X is the ten,
 * square brackets mark a playable card, and 2>4x2 moves two cards from pile 2 to pile 4.
 */
#include "cardgame/spider/rules/round_fixture.h"

namespace CardGame::Spider {
namespace {

using MoveFinderTest = RoundFixture;

TEST_F(MoveFinderTest, TapChoosesItsTarget) {
  struct Case {
    const char* why;
    Texts tableau;
    const char* move;
  };
  // The tapped card is the last of pile 0. In the fourth case the five goes alone to the six of
  // hearts, though its run of two would fit on the seven of its own suit. In the sixth the five
  // looks only as far as the six beneath it, so the run from the seven stays although it would fit
  // on the eight.
  const Case cases[] = {
      {"own suit, the longest run", {"7s", "8h", "#2h 8s", "9s 8s"}, "0>3"},
      {"the first of equals", {"7s", "8h", "8s", "8s"}, "0>2"},
      {"another suit, the shortest run", {"7h", "X-8s", "9-8s", "", "9-8s"}, "0>2"},
      {"itself on another suit before its run", {"6-5s", "7s", "6h"}, "0>2"},
      {"the run of the card beneath", {"6-5s", "", "7h", "7s"}, "0>3x2"},
      {"but only one card deeper", {"7-5s", "8s"}, "none"},
      {"and only when that one is movable", {"6h 5s", "7h"}, "none"},
      {"the first empty pile, even for a bottom card", {"5s", "9h", "", ""}, "0>2"},
  };
  for (const Case& test : cases) {
    Arrange({test.tableau});
    EXPECT_EQ(Text(m_round.OnCardClick(CardAt(0))), test.move) << test.why;
  }
}

TEST_F(MoveFinderTest, DragListsOwnSuitThenOthersThenEmptyPiles) {
  Arrange({{"", "8h", "2h 8s 7-6s", "9s", "8s", "7s", "7h", "Ah", "As", ""}});
  // The second argument of CardAt counts from the top of the pile, so this is the seven, which
  // takes the six along.
  EXPECT_EQ(Text(m_round.OnDrag(CardAt(2, 1))), "2>4x2 2>1x2 2>0x2 2>9x2");
  EXPECT_EQ(Text(m_round.OnDrag(CardAt(2, 3))), "") << "a locked card";
}

TEST_F(MoveFinderTest, HintsAreRanked) {
  struct Case {
    const char* why;
    Texts tableau;
    const char* hints;
  };
  // Suit weighs more than what a move lays open. In the first case the spades in piles 5, 4 and 3
  // come before the hearts in 2, 1 and 0, and within a suit uncovering a card beats freeing one.
  // Equals may come in reverse, as 1>3 before 0>3 in the last case.
  const Case cases[] = {
      {"uncovering, freeing, the rest; own suit before others",
       {"5h", "9h 5h", "#Ah 5h", "5s", "9h 5s", "#Ah 5s", "6s"},
       "5>6 4>6 3>6 2>6 1>6 0>6"},
      {"not from a card one higher to another suit", {"6h 5s", "6h 5s", "6h"}, "none"},
      {"but to its own suit", {"6h 5s", "6s", "6h"}, "0>1"},
      {"one move a run, to the best target", {"5s", "6h", "#Ah 6s", "8h 7-6s"}, "0>3"},
      {"finishing a run comes first and may split one",
       {"#Ah 9h", "Xh", "Jh 6-As", "K-4s"},
       "2>3x3 0>1"},
      {"three equals are not kept in order", {"5h", "5h", "#Ah 5h", "6h"}, "2>3 1>3 0>3"},
  };
  for (const Case& test : cases) {
    Arrange({test.tableau, {"#Ks"}});
    EXPECT_EQ(Text(m_round.HintMoves()), test.hints) << test.why;
  }
}

TEST_F(MoveFinderTest, WithoutAMoveTheHintIsAnEmptyPileOrTheStock) {
  const auto hintFor = [this](const Layout& layout) {
    Arrange(layout);
    const UserSteps hints = m_round.HintMoves();
    // Gives nothing both for no hint and for more than one, so a value also proves that the hint
    // stands alone.
    return hints.size() == 1 ? std::optional(hints.front()->solutionType) : std::nullopt;
  };
  EXPECT_EQ(hintFor({{"", "#2s 5s"}, {"#As"}}), UserSolutionType::EmptyPile);
  EXPECT_EQ(hintFor({{"", "5s"}}), UserSolutionType::Draw);
  // The first stock pile is empty here, so the search must go on to the next one.
  EXPECT_EQ(hintFor({{"#2s 5s"}, {"", "#As"}}), UserSolutionType::Draw);
  EXPECT_EQ(hintFor({{"#2s 5s"}}), std::nullopt);
}

TEST_F(MoveFinderTest, MoveFreesTheRunBeneathAndLocksARunOfAnotherSuit) {
  Arrange({{"#Js Xs 9h 8-7h 4s", "6-5h"}});
  m_round.OnCardClick(CardAt(0));
  // The nine to seven of hearts are playable again, but the ten stays locked, being of another
  // suit.
  EXPECT_EQ(Text(PileAt(0)), "#Js Xs [9h] [8h] [7h]");
  EXPECT_EQ(Text(PileAt(1)), "6h 5h [4s]");
}

TEST_F(MoveFinderTest, DealKeepsOnlyTheRunsItContinuesAndFillsEmptyPiles) {
  Arrange({{"6-5s", "6-5s", "6-5s", ""}, {"", "#4s #4h #9s #2h"}});
  ASSERT_TRUE(m_round.OnPileClick());
  // Only the four of spades continues its run. The other cards dealt lock the six and five beneath
  // them.
  EXPECT_EQ(Text(PileAt(0)), "[6s] [5s] [4s]");
  EXPECT_EQ(Text(PileAt(1)), "6s 5s [4h]");
  EXPECT_EQ(Text(PileAt(2)), "6s 5s [9s]");
  EXPECT_EQ(Text(PileAt(3)), "[2h]");
  EXPECT_FALSE(m_round.OnPileClick());
}

TEST_F(MoveFinderTest, RunOnAKingOfAnotherSuitIsNotFinished) {
  // Queen to Ace make twelve spades in order, but the King beneath is a heart, so there is no
  // whole run to collect.
  Arrange({{"As", "Kh Q-2s"}});
  m_round.OnCardClick(CardAt(0));
  EXPECT_FALSE(m_round.CheckCollect());
}

// Where a card exists twice, the open one is taken: the eight comes from pile 3, not from the back
// in pile 1. Of two face-down nines the one in the tableau goes, and the stock keeps its own. Pile
// 0 then turns up its two, and in pile 3 the eight and seven of hearts close up to a playable run.
TEST_F(MoveFinderTest, WandTakesFaceUpCardsFirstAndSettlesThePiles) {
  Arrange({{"#Kh #9s #2h Q-Xs", "#8s 4h", "Ks", "8h 8s 7h", "7-2s", "Kh", "", "", "", "3-2s"},
           {"#9s #As #5h"}});
  Card& king = CardAt(2);
  // CanMagic already gathers the run in the animation area; UseMagicTest then takes it on to the
  // foundation.
  ASSERT_EQ(m_round.CanMagic(), &king);
  EXPECT_EQ(Text(m_round.table().animationArea.pile),
            "[Ks] [Qs] [Js] [Xs] [9s] [8s] [7s] [6s] [5s] [4s] [3s] [2s] [As]");
  ASSERT_TRUE(m_round.UseMagicTest());
  EXPECT_EQ(m_round.table().collection.piles[0].Top(), &king);
  EXPECT_EQ(Text(PileAt(0)), "#Kh [2h]");
  EXPECT_EQ(Text(PileAt(1)), "#8s [4h]");
  EXPECT_EQ(Text(PileAt(3)), "[8h] [7h]");
  EXPECT_EQ(Text(PileAt(9)), "[3s] [2s]");
  EXPECT_EQ(Text(m_round.table().hand.piles[0]), "#9s #5h");
}

}  // namespace
}  // namespace CardGame::Spider
