/*
 * Exercises the rules model with no view attached: dealing and the text form of a table, then
 * scoring, undo, status changes, auto-completion and the clock. Most tests first call InitByDatas,
 * because Arrange deals again in the round's current mode, and then lay out a few cards chosen so
 * that one move or one status is in question. Moves go in through taps, the wand or ApplyStep, and
 * the score, move count, status and card positions are read back from the round. Cards are named
 * by index, 0 to 51, with spades first, then hearts, clubs and diamonds.
 */
#include <gtest/gtest.h>

#include "cardgame/klondike/klondike_play.h"
#include "engine/core/random.h"

namespace CardGame::Solitaire {
namespace {

using namespace play;
using Status = Round::Status;

TEST(KlondikeTable, DealsTableauAndStockAndReadsItsTextBack) {
  Table table(OrderedDeal());
  for (int p = 0; p < Tableau::kPileCount; ++p) {
    const Pile& pile = table.tableau.piles[p];
    ASSERT_EQ(pile.Count(), p + 1);
    // Pile p starts after 1 + 2 + ... + p dealt cards, so its bottom index is p * (p + 1) / 2.
    // Pile 3, for example, starts at 6 and holds 6, 7, 8 and 9.
    EXPECT_EQ(pile.cards.front()->index(), p * (p + 1) / 2);
    EXPECT_EQ(FaceDownBelowRun(pile), p);
    EXPECT_TRUE(pile.Top()->faceUp);
  }
  // The seven piles take 28 cards, which leaves indices 28 to 51 for the stock, with the last one
  // on top.
  EXPECT_EQ(table.hand.pile.Count(), 24);
  EXPECT_EQ(table.hand.pile.Top()->index(), 51);
  EXPECT_EQ(table.GetCard(Card::Suit::Spade, Card::Value::V8).pile, &table.tableau.piles[3]);

  const std::string text = table.Serialize();
  // A card is written as its index, a dash and 1 for face up or 0 for face down. Five empty piles
  // come before the stock, whose bottom card is 28.
  EXPECT_EQ(text.substr(0, 9), "/////28-0");
  EXPECT_NE(text.find("/6-0,7-0,8-0,9-1/"), std::string::npos);
  EXPECT_EQ(text.back(), '/');  // The shuffle area is empty.

  Table copy;
  copy.Deserialize(text);
  EXPECT_EQ(copy.Serialize(), text);
  // Tableau pile 6 is not taken for the shuffle area although the text ends empty.
  EXPECT_EQ(copy.tableau.piles[6].Count(), 7);
  // Reading the text must also point each card at the copy's own pile, not only fill the piles'
  // lists.
  EXPECT_EQ(copy.GetCard(51).pile, &copy.hand.pile);
  EXPECT_THROW(copy.Deserialize("7-x"), std::invalid_argument);
}

TEST(KlondikeRound, UndoCountsAsAMoveAndTakesBackThePoints) {
  Round round;
  round.InitByDatas(OrderedDeal(), GameMode::Draw1Card);
  // With no step to take back, the undo is refused and not counted.
  EXPECT_FALSE(round.Undo());
  EXPECT_EQ(round.moves(), 0);

  // A Two over a face-down card goes to the foundation of its Ace, uncovering: 10 + 5.
  Arrange(round, {.tableau = {{kDown + H(9), S(2)}}, .stock = {D(5)}, .foundations = {{S(1)}}});
  ASSERT_TRUE(round.CardClicked(round.table().GetCard(S(2))));
  EXPECT_EQ(round.score(), 15);
  EXPECT_TRUE(round.table().GetCard(H(9)).faceUp);
  EXPECT_TRUE(round.Undo());
  // The tap is one move and the undo a second, although the score returns from 15 to 0.
  EXPECT_EQ(round.moves(), 2);
  EXPECT_EQ(round.score(), 0);
  EXPECT_FALSE(round.table().GetCard(H(9)).faceUp);
}

TEST(KlondikeRound, ScoreFallsBelowZeroWhenAWandCardComesBack) {
  Round round;
  round.InitByDatas(OrderedDeal(), GameMode::Draw1Card);
  Arrange(round, {.tableau = {{H(2)}, {S(1)}}, .stock = {D(5)}});
  const auto wand = round.Magic();
  ASSERT_TRUE(wand);
  EXPECT_EQ(wand->targetCard->index(), S(1));
  // No card is turned over here, and the wand earns nothing for the foundation itself. The way
  // back still costs 10, and the score is not held at zero.
  EXPECT_EQ(round.score(), 0);
  ASSERT_TRUE(round.CardClicked(round.table().GetCard(S(1))));  // Back onto the red Two.
  EXPECT_EQ(round.table().GetCard(S(1)).pile, &round.table().tableau.piles[0]);
  EXPECT_EQ(round.score(), -10);
}

TEST(KlondikeRound, DrawingWithNothingElseToDoFailsAfterAFullTurnOfTheStock) {
  Round round;
  round.InitByDatas(OrderedDeal(), GameMode::Draw1Card);
  // Nothing can move: a black Queen on a black King, and an Eight and Nine that fit nowhere.
  Arrange(round, {.tableau = {{kDown + H(13), S(12)}}, .stock = {D(8), C(9), D(4)}});
  std::vector<Status> statuses;
  for (int draw = 0; draw < 4; ++draw) {
    ASSERT_EQ(round.status(), Status::Playing) << draw;
    // The draw, or turning the waste back, stands last among the computed moves. Three draws empty
    // the stock and the fourth step turns the waste over, which completes the turn.
    const ComStepPtr move = round.nextAutoComSteps().back();
    ASSERT_TRUE(round.ApplyStep(move));
  }
  EXPECT_EQ(round.status(), Status::Failed);
  // Failed is not final: taking back the last step makes the round playable again.
  EXPECT_TRUE(round.Undo());
  EXPECT_EQ(round.status(), Status::Playing);
}

TEST(KlondikeRound, OpenTableauAutocompletesInDrawOneOnly) {
  // Both modes get the same position, with no tableau card face down and one card left in the
  // stock, so only the mode can explain the different status.
  for (const auto& [mode, status] : {std::pair{GameMode::Draw1Card, Status::Autocompletable},
                                     {GameMode::Draw3Cards, Status::Playing}}) {
    Round round;
    round.InitByDatas(OrderedDeal(), mode);
    Arrange(round, {.tableau = {{H(2)}}, .stock = {D(5)}, .foundations = {{S(1)}}});
    EXPECT_EQ(round.status(), status);
  }
}

TEST(KlondikeRound, AutoCompletionWinsWithTheTimeBonusAndThenRefusesEverything) {
  for (const auto& [seconds, bonus] : {std::pair{10.0f, 28000}, {100.0f, 7000}}) {
    Round round;
    round.InitByDatas(OrderedDeal(), GameMode::Draw1Card);
    // Only the King of diamonds is off the foundations, so a single auto-complete step wins.
    Arrange(round,
            {.tableau = {{D(13)}},
             .foundations = {UpTo(S(1), 13), UpTo(H(1), 13), UpTo(C(1), 13), UpTo(D(1), 12)}});
    round.AddPlayTime(seconds);
    ASSERT_EQ(round.status(), Status::Autocompletable);
    // Kept from before the win, to be tried again once the round is over.
    const ComStepPtr last = round.nextAutoComSteps().front();
    ASSERT_TRUE(round.AutoComplete());
    ASSERT_TRUE(round.DoAutoCompleteStep());
    EXPECT_EQ(round.status(), Status::Win);
    // The King's move earns 10, and the rest is the bonus, which shrinks as the play time grows.
    EXPECT_EQ(round.score(), 10 + bonus);

    // A stale move, a drag's drop, an undo and a second showing change nothing.
    EXPECT_FALSE(round.DoAutoCompleteStep());
    EXPECT_FALSE(round.ApplyStep(last));
    EXPECT_FALSE(round.Undo());
    EXPECT_FALSE(round.EndWinAnimation());
    ASSERT_TRUE(round.ShowWinAnimation());
    EXPECT_FALSE(round.ShowWinAnimation());
    const Pile& shown = round.table().animationArea.pile;
    ASSERT_EQ(shown.Count(), 52);
    // The win animation holds the cards rank by rank: the four Aces come first, in suit order, and
    // the King of diamonds last. Afterwards the stock holds them by index instead, so position 7
    // has card 7.
    EXPECT_EQ(shown.cards[0]->index(), S(1));
    EXPECT_EQ(shown.cards[3]->index(), D(1));
    EXPECT_EQ(shown.cards[51]->index(), D(13));
    EXPECT_EQ(round.moves(), 1);

    ASSERT_TRUE(round.EndWinAnimation());
    EXPECT_FALSE(round.EndWinAnimation());
    EXPECT_EQ(round.table().hand.pile.Count(), 52);
    EXPECT_EQ(round.table().hand.pile.cards[7]->index(), 7);
    EXPECT_EQ(round.score(), 10 + bonus);
  }
}

TEST(KlondikeRound, ClockRunsFromTheDealUntilTheWinOrStop) {
  std::vector<int> cancelled;
  ClockHooks::Tick tick;
  // The hooks hand the tick to the test, which then moves time by hand. The 7 is the clock's id
  // and must come back in cancelClock.
  ClockHooks hooks{.startClock =
                       [&](const engine::Owner&, ClockHooks::Tick t) {
                         tick = std::move(t);
                         return 7;
                       },
                   .cancelClock = [&](int id) { cancelled.push_back(id); }};
  {
    Round round(hooks);
    round.InitByDatas(OrderedDeal(), GameMode::Draw3Cards);
    // Fractions add up between ticks: 1.5 + 1.6 gives 3.1, read as 3. Dropping them at each tick
    // would give 2.
    tick(1.5f);
    tick(1.6f);
    EXPECT_EQ(round.timePassed(), 3);
    round.TestWinDirectly();
    EXPECT_EQ(cancelled, std::vector{7});
    EXPECT_EQ(round.status(), Status::Win);
    EXPECT_GE(round.score(), 4000);
    EXPECT_LT(round.score(), 4100);
    EXPECT_TRUE(round.ShowWinAnimation());
  }
  {
    // This round is destroyed with its clock running, which must cancel it. The first round had
    // cancelled at its win and must not do so again, hence two entries in all.
    Round round(hooks);
    round.InitByDatas(OrderedDeal(), GameMode::Draw1Card);
  }
  EXPECT_EQ(cancelled, (std::vector{7, 7}));
}

TEST(KlondikeRound, RefusedStatesTakeNoInput) {
  Round round;
  Card& card = round.table().GetCard(0);
  // Before the first deal the table already has its cards, but the round takes no input.
  EXPECT_FALSE(round.CardClicked(card));
  EXPECT_FALSE(round.Magic());
  round.InitByDatas(DealOfSeed(3, Table::kCardCount), GameMode::Draw1Card);
  // After Stop the cards still lie in their piles, so the refusals below come from the round's
  // state and not from an empty table.
  round.Stop();
  EXPECT_FALSE(round.CardClicked(*round.table().hand.pile.Top()));
  EXPECT_FALSE(round.PileClicked(round.table().hand.pile));
  EXPECT_FALSE(round.Shuffle());
  EXPECT_FALSE(round.GetCardCanBeOperatedManually(*round.table().tableau.piles[0].Top()));
  EXPECT_TRUE(round.nextHintSteps().empty());
  EXPECT_EQ(round.moves(), 0);
}

TEST(KlondikeRound, SimplePlayerWinsSomeDealsOfEachMode) {
  for (const GameMode mode : {GameMode::Draw1Card, GameMode::Draw3Cards}) {
    // FirstWinningSeed gives -1 when none of its 2000 seeds is won.
    EXPECT_GT(FirstWinningSeed(mode), 0);
  }
}

}  // namespace
}  // namespace CardGame::Solitaire
