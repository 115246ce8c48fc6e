/*
 * Checks which moves the round offers in a given position, and what they do when applied. Each
 * test lays out cards in the shared round through Arrange, which deals afresh, so several
 * positions can follow one another in a test. The computed moves and the drops of a dragged card
 * are turned into short strings for comparison, while taps, the wand and the shuffle are run and
 * judged by the piles, the faces and the score. Many layouts bury a face-down card, because an
 * open tableau would make a draw-one round ready to auto-complete.
 */
#include <gtest/gtest.h>

#include "cardgame/klondike/klondike_play.h"
#include "engine/core/random.h"

namespace CardGame::Solitaire {
namespace {

using namespace play;

class KlondikeFinderTest : public testing::Test {
 protected:
  // This deal is only there to give the round a mode, which Arrange reads back and keeps.
  KlondikeFinderTest() {
    m_round.InitByDatas(DealOfSeed(1, Table::kCardCount), GameMode::Draw1Card);
  }

  Table& table() { return m_round.table(); }
  Card& card(int index) { return table().GetCard(index); }
  Pile& tableau(int index) { return table().tableau.piles[index]; }
  Pile& foundation(int index) { return table().foundation.piles[index]; }

  // "type:from>to" for each computed move, from the pile indices of its first transfer.
  std::vector<std::string> Moves(const ComSteps& steps) {
    std::vector<std::string> moves;
    for (const ComStepPtr& step : steps) {
      // The number printed is the enum's value, so reordering ComSolutionType changes the expected
      // strings. A step must have at least one transfer, as the first is read unchecked.
      const OperationPileTrans* first = step->Transfers().front();
      moves.push_back(fmt::format("{}:{}{}>{}{}", static_cast<int>(step->solutionType),
                                  Letter(*first->from()), first->from()->index(),
                                  Letter(*first->to()), first->to()->index()));
    }
    return moves;
  }
  static char Letter(const Pile& pile) {
    // The region's enum value picks the letter, so the string has to follow the order of
    // SolitaireRegion::Type: t is the tableau, f the foundations, h the stock and w the waste.
    return "tfhwsa"[static_cast<int>(SolitaireRegion::TypeOf(pile))];
  }

  // The destinations of the drops of a dragged card.
  std::vector<std::string> Drops(int index) {
    std::vector<std::string> drops;
    for (const UserStepPtr& step : m_round.GetCardManualSolutions(card(index))) {
      // Reads the last transfer, whereas Moves reads the first.
      const Pile& to = *step->Transfers().back()->to();
      drops.push_back(fmt::format("{}{}", Letter(to), to.index()));
    }
    return drops;
  }

  Round m_round;
};

TEST_F(KlondikeFinderTest, OfferedHintsLeaveOutATrailingDrawUnlessItIsAlone) {
  Arrange(m_round, {.tableau = {{kDown + H(9), S(12)}}, .stock = {D(8)}});
  // The black Queen has no red King to go to, so the draw is the only move. It counts as a move,
  // which keeps the round Playing, and it is also the only hint.
  EXPECT_EQ(Moves(m_round.nextAutoComSteps()), std::vector<std::string>{"6:h0>w0"});
  EXPECT_EQ(m_round.status(), Round::Status::Playing);
  EXPECT_EQ(m_round.nextHintSteps().size(), 1u);

  Arrange(m_round, {.tableau = {{kDown + H(9), S(12)}, {D(13)}}, .stock = {D(8)}});
  // An open red King gives the Queen a place. The draw stays in the computed moves but drops out
  // of the hints.
  EXPECT_EQ(Moves(m_round.nextAutoComSteps()), (std::vector<std::string>{"2:t0>t1", "6:h0>w0"}));
  EXPECT_EQ(Moves(m_round.nextHintSteps()), std::vector<std::string>{"2:t0>t1"});
}

TEST_F(KlondikeFinderTest, AcesAndKingsGoToTheFirstEmptyPileExceptWhenDragged) {
  Arrange(m_round, {.tableau = {{kDown + H(9), S(1)}, {}, {kDown + D(9), H(13)}, {}},
                    .stock = {D(8)},
                    .foundations = {{C(1)}, {}, {D(1)}, {}}});
  // Foundations are not tied to a suit: the Ace of clubs holds the first, so the Ace of spades
  // goes to the second. The King likewise gets pile 1 only, not one move for each empty pile.
  EXPECT_EQ(Moves(m_round.nextAutoComSteps()),
            (std::vector<std::string>{"0:t0>f1", "2:t2>t1", "6:h0>w0"}));
  // A drag may end on any empty pile. The layout names four tableau piles, but piles 4 to 6 are
  // empty too and appear among the King's drops.
  EXPECT_EQ(Drops(S(1)), (std::vector<std::string>{"f3", "f1"}));
  EXPECT_EQ(Drops(H(13)), (std::vector<std::string>{"t1", "t3", "t4", "t5", "t6"}));

  // A tap takes the first pile.
  const UserStepPtr tap = m_round.CardClicked(card(H(13)));
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->solutionType, UserSolutionType::TableauSwap);
  EXPECT_EQ(card(H(13)).pile, &tableau(1));
  EXPECT_TRUE(card(D(9)).faceUp);

  // A King alone in its pile gets no hint, but a tap still moves it on.
  Arrange(m_round, {.tableau = {{H(13)}, {}}, .stock = {D(8)}});
  EXPECT_EQ(Moves(m_round.nextAutoComSteps()), std::vector<std::string>{"6:h0>w0"});
  ASSERT_TRUE(m_round.CardClicked(card(H(13))));
  EXPECT_EQ(card(H(13)).pile, &tableau(1));
}

TEST_F(KlondikeFinderTest, TapsFollowTheRegionOfTheCard) {
  Arrange(m_round, {.tableau = {{kDown + H(9), S(7), H(6)}, {C(8)}},
                    .stock = {D(8), C(2), D(3)},
                    .waste = {H(2), S(5)},
                    .foundations = {{H(1)}}});
  using enum UserSolutionType;
  // Here nullopt means that the tap returns no step at all, while NoSolution is a returned step
  // that moves nothing. A card that may not be touched gives the first, and a playable card with
  // nowhere to go gives the second.
  const std::tuple<const char*, int, std::optional<UserSolutionType>> cases[] = {
      {"face-down tableau card", H(9), std::nullopt},
      {"covered waste card", H(2), std::nullopt},
      {"covered stock card", C(2), std::nullopt},
      {"waste top onto the red six", S(5), WasteToTableau},
      {"inner run card onto the other eight", S(7), NoSolution},
      {"stock top", D(3), Draw},
      {"foundation Ace with nowhere to go", H(1), NoSolution},
  };
  for (const auto& [name, index, type] : cases) {
    SCOPED_TRACE(name);
    const std::string before = table().Serialize();
    const UserStepPtr step = m_round.CardClicked(card(index));
    ASSERT_EQ(step != nullptr, type.has_value());
    if (!step) continue;
    EXPECT_EQ(step->solutionType, *type);
    if (type == NoSolution) {
      EXPECT_EQ(table().Serialize(), before);
    } else {
      // Puts the position back, so that each case starts from the same table.
      EXPECT_TRUE(m_round.Undo());
    }
  }
  // The run from the Seven moves when a red Eight is open.
  Arrange(m_round, {.tableau = {{kDown + H(9), S(7), H(6)}, {D(8)}}, .stock = {D(2)}});
  ASSERT_TRUE(m_round.CardClicked(card(S(7))));
  // The red Eight now carries the Seven and the Six. A move within the tableau earns nothing
  // itself, so the 5 points come from the Nine that turns over.
  EXPECT_EQ(tableau(1).Count(), 3);
  EXPECT_TRUE(card(H(9)).faceUp);
  EXPECT_EQ(m_round.score(), 5);
}

TEST_F(KlondikeFinderTest, StockDrawsOneOrThreeAndRecyclesInItsOldOrder) {
  // Draw-three takes only two cards here because the stock holds no more.
  for (const auto& [mode, drawn] : {std::pair{GameMode::Draw1Card, 1}, {GameMode::Draw3Cards, 2}}) {
    m_round.InitByDatas(DealOfSeed(1, Table::kCardCount), mode);
    Arrange(m_round, {.tableau = {{kDown + H(9), S(12)}}, .stock = {D(8), C(9)}});
    const std::string dealt = table().Serialize();
    ASSERT_TRUE(m_round.CardClicked(card(C(9))));
    EXPECT_EQ(table().waste.pile.Count(), drawn);
    EXPECT_TRUE(table().waste.pile.Top()->faceUp);
    // The click runs in both modes, as it stands first in the condition. In draw-one a card is
    // left, and a stock with cards refuses a click on the pile itself. In draw-three the stock is
    // already empty, so the click may turn the waste back, and the loop below then draws it again.
    EXPECT_FALSE(m_round.PileClicked(table().hand.pile) && drawn == 1);
    while (!table().hand.pile.Empty()) m_round.CardClicked(*table().hand.pile.Top());
    EXPECT_FALSE(m_round.PileClicked(table().waste.pile));
    ASSERT_TRUE(m_round.PileClicked(table().hand.pile));
    // The text covers order and faces, so the stock must be face down again in the order in which
    // it was dealt.
    EXPECT_EQ(table().Serialize(), dealt);
  }
}

TEST_F(KlondikeFinderTest, BackflowNeedsAFoundationCardOfTheOtherColour) {
  // The Six of clubs comes back from its foundation onto the red Seven, the Five of hearts follows
  // from the waste, and the Four of spades then leaves its pile for the Five. That makes five
  // cards on pile 0.
  Arrange(m_round, {.tableau = {{kDown + S(13), D(7)}, {kDown + H(12), S(4)}},
                    .stock = {D(2)},
                    .waste = {H(5)},
                    .foundations = {UpTo(C(1), 6)}});
  const ComSteps& moves = m_round.nextAutoComSteps();
  const auto backflow =
      std::ranges::find(moves, ComSolutionType::FoundationBackflow, &ComStep::solutionType);
  ASSERT_NE(backflow, moves.end());
  const int score = m_round.score();
  ASSERT_TRUE(m_round.ApplyStep(*backflow));
  EXPECT_EQ(tableau(0).Count(), 5);
  EXPECT_EQ(tableau(0).Top()->index(), S(4));
  EXPECT_TRUE(card(H(12)).faceUp);
  // Leaving the foundation costs 10, the card from the waste earns 5, and the Queen that turns
  // over earns 5, so the whole chain adds nothing.
  EXPECT_EQ(m_round.score() - score, -10 + 5 + 5);

  // The Five of hearts cannot lie on a red Six.
  Arrange(m_round, {.tableau = {{kDown + S(13), C(7)}, {kDown + H(12), S(4)}},
                    .stock = {D(2)},
                    .waste = {H(5)},
                    .foundations = {UpTo(D(1), 6)}});
  EXPECT_EQ(std::ranges::count(m_round.nextAutoComSteps(), ComSolutionType::FoundationBackflow,
                               &ComStep::solutionType),
            0);
}

TEST_F(KlondikeFinderTest, ComplexSwapFreesTheCardBelowARunForItsFoundation) {
  // The Ace of hearts covers the Two of spades, which its foundation is waiting for. The step lays
  // the Ace on the black Two and then sends up the freed card.
  Arrange(
      m_round,
      {.tableau = {{kDown + S(13), S(2), H(1)}, {C(2)}}, .stock = {D(9)}, .foundations = {{S(1)}}});
  const ComSteps& moves = m_round.nextAutoComSteps();
  const auto complex =
      std::ranges::find(moves, ComSolutionType::TableauSwapComplex, &ComStep::solutionType);
  ASSERT_NE(complex, moves.end());
  ASSERT_TRUE(m_round.ApplyStep(*complex));
  EXPECT_EQ(card(H(1)).pile, &tableau(1));
  EXPECT_EQ(card(S(2)).pile, &foundation(0));
  EXPECT_TRUE(card(S(13)).faceUp);
  // The foundation gives 10 and the King of spades turning over gives 5. Moving the Ace aside
  // gives nothing.
  EXPECT_EQ(m_round.score(), 15);
}

TEST_F(KlondikeFinderTest, WandFetchesTheLowestCardFromWhereverItLies) {
  Arrange(m_round, {.tableau = {{kDown + H(9), S(3)}, {kDown + C(1), kDown + D(4), H(1)}},
                    .stock = {S(2), D(8)},
                    .foundations = {{S(1)}}});
  // Hearts' Ace first: it is the top card, and the Four below it turns over.
  auto wand = m_round.Magic();
  ASSERT_TRUE(wand);
  EXPECT_EQ(wand->targetCard->index(), H(1));
  EXPECT_TRUE(card(D(4)).faceUp);
  // The 5 points are for the Four that turns over. The wand's own transfer adds none.
  EXPECT_EQ(m_round.score(), 5);
  // The Ace of clubs from inside a pile arrives face up, and leaves the Four where it was.
  wand = m_round.Magic();
  EXPECT_EQ(wand->targetCard->index(), C(1));
  EXPECT_TRUE(card(C(1)).faceUp);
  EXPECT_EQ(tableau(1).Count(), 1);
  // The Two of spades from the bottom of the stock.
  wand = m_round.Magic();
  // The layout leaves out the Ace of diamonds, so no Ace is left to fetch and a Two is next.
  EXPECT_EQ(wand->targetCard->index(), S(2));
  EXPECT_EQ(table().hand.pile.Count(), 1);
  EXPECT_EQ(foundation(0).Count(), 2);
  EXPECT_TRUE(m_round.Undo());
  // Undo has to return the card to the place it was taken from, here the bottom of the stock, and
  // face down, not just on top of the pile.
  EXPECT_EQ(table().hand.pile.cards.front()->index(), S(2));
  EXPECT_FALSE(card(S(2)).faceUp);
}

TEST_F(KlondikeFinderTest, ShuffleDealsTheHiddenCardsAnewAndUndoes) {
  Arrange(m_round, {.tableau = {{kDown + H(9), kDown + H(8), S(12)}, {kDown + D(4), C(3)}},
                    .stock = {D(8), C(9)},
                    .waste = {S(5)}});
  // A fixed seed makes the run repeatable. The checks below still hold to pile sizes and faces,
  // not to which hidden card landed where.
  engine::Random::Shared().Seed(5);
  const std::string before = table().Serialize();
  ASSERT_TRUE(m_round.Shuffle());
  EXPECT_EQ(table().waste.pile.Count(), 1);
  EXPECT_TRUE(table().waste.pile.Top()->faceUp);
  EXPECT_EQ(table().hand.pile.Count(), 2);
  EXPECT_EQ(FaceDownBelowRun(tableau(0)), 2);
  // The open Queen stays where she is, on as many face-down cards as before.
  EXPECT_EQ(tableau(0).Top()->index(), S(12));
  EXPECT_EQ(FaceDownBelowRun(tableau(1)), 1);
  EXPECT_TRUE(table().shuffleArea.pile.Empty());
  // A card knows its pile and the pile lists its cards, and the two must still agree after the
  // shuffle. Cards left out of the layout have no pile and are skipped.
  for (const Card& c : table().cards) {
    if (c.pile) {
      ASSERT_GE(c.pile->PositionOf(c), 0) << c.index();
    }
  }
  // A single undo takes back the whole shuffle, though it moved many cards.
  EXPECT_TRUE(m_round.Undo());
  EXPECT_EQ(table().Serialize(), before);

  Arrange(m_round, {.tableau = {{kDown + H(9), S(12)}}});
  // Each of these two positions has just one card out of sight, so there is nothing to exchange
  // and the shuffle is refused.
  EXPECT_FALSE(m_round.Shuffle());
  Arrange(m_round, {.tableau = {{S(12)}}, .stock = {D(8)}});
  EXPECT_FALSE(m_round.Shuffle());
}

}  // namespace
}  // namespace CardGame::Solitaire
