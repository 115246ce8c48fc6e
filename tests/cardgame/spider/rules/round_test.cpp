/*
 * Plays hand-laid tables through taps, drags, deals, the wand and automatic completion, and
 * compares status, score and stored records. A tap, drop or deal does not collect the run it
 * finishes: CheckCollect is a separate call that follows, joins the collection to that step and
 * settles whether the deal is stuck. The storeDeal hook appends each record to m_stored, so its
 * length shows when the round saves. The last two tests use a bare Round, one with a fake clock
 * and one with a copied random source.
 */
#include "cardgame/spider/rules/round_fixture.h"
#include "engine/core/random.h"

namespace CardGame::Spider {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using SpiderRoundTest = RoundFixture;

TEST_F(SpiderRoundTest, TapWithoutATargetChangesNothingButIsStored) {
  Arrange({{"#2s 5s"}, {"#As"}});
  EXPECT_FALSE(m_round.OnCardClick(CardAt(0, 1)));
  EXPECT_THAT(m_stored, SizeIs(0));

  const std::string before = m_round.jsonString();
  EXPECT_EQ(m_round.OnCardClick(CardAt(0))->solutionType, UserSolutionType::NoSolution);
  EXPECT_EQ(m_stored, Texts{before});
}

TEST_F(SpiderRoundTest, UndoCountsAsAMoveAndIsNotStored) {
  Arrange({{"#2s 5s", "6h"}, {"#As"}});
  m_round.OnCardClick(CardAt(0));
  EXPECT_EQ(m_round.score(), 10);
  EXPECT_TRUE(m_round.Undo());
  EXPECT_FALSE(m_round.Undo());
  // The tap and the successful undo count; the refused undo does not.
  EXPECT_EQ(m_round.moves(), 2);
  EXPECT_EQ(m_round.score(), 0);
  EXPECT_THAT(m_stored, SizeIs(1));
}

TEST_F(SpiderRoundTest, CollectionJoinsItsMoveAndUndoLeavesTheTenPoints) {
  Arrange({{"#5h 3-As", "#9h K-4s"}, {"#Ah"}});
  const std::string before = m_round.table().Serialize();
  m_round.OnCardClick(CardAt(0, 2));
  const UserStepPtr collection = m_round.CheckCollect();
  ASSERT_TRUE(collection);
  EXPECT_THAT(collection->AllInGroups<OperationPileTrans>(), SizeIs(13));
  EXPECT_FALSE(m_round.CheckCollect());
  // The thirteen cards go over one by one, ace first, which leaves the king on top.
  EXPECT_EQ(m_round.table().collection.piles[0].Top()->value, Card::Value::VK);
  EXPECT_EQ(Text(PileAt(1)), "[9h]");
  EXPECT_EQ(m_round.score(), 130);
  ASSERT_THAT(m_stored, SizeIs(2));
  EXPECT_THAT(m_stored[1], HasSubstr(R"(\"s\":2,\"t\":2}}]")"));

  EXPECT_TRUE(m_round.Undo());
  EXPECT_EQ(m_round.table().Serialize(), before);
  // 130 is 10 for the tap and 120 for the run. The undo restores the whole table but takes back
  // just the 120.
  EXPECT_EQ(m_round.score(), 10);
}

TEST_F(SpiderRoundTest, DealThatFinishesTwoRunsIsOneStep) {
  Arrange({{"K-2h", "K-2s"}, {"#Ah #As"}});
  m_round.OnPileClick();
  EXPECT_THAT(m_round.CheckCollect()->operations, SizeIs(2));
  EXPECT_EQ(m_round.table().collection.piles[0].Top()->suit, Card::Suit::Heart);
  EXPECT_EQ(m_round.score(), 240);
  EXPECT_THAT(m_stored, SizeIs(3));
  EXPECT_EQ(m_round.userSteps().Count(), 1);
  m_round.Undo();
  // Of the 240 points the undo takes back 120, one run's worth, although the step held two runs.
  EXPECT_EQ(m_round.score(), 120);
  EXPECT_EQ(Text(m_round.table().hand.piles[0]), "#Ah #As");
}

TEST_F(SpiderRoundTest, StuckDealFailsUntilAnUndo) {
  Arrange({{"#2s 5s"}, {"#9h"}});
  m_round.OnPileClick();
  EXPECT_EQ(m_round.status(), Status::Playing);
  // The deal leaves 9h on 5s with no stock and no move, but failure is declared only once the
  // collection check has found nothing.
  m_round.CheckCollect();
  EXPECT_EQ(m_round.status(), Status::Failed);
  EXPECT_TRUE(m_round.Undo());
  EXPECT_EQ(m_round.status(), Status::Playing);
  // The undo resets the status but leaves this flag set, so the two can disagree.
  EXPECT_TRUE(m_round.isDie());
}

// Each action finishes a run on a pile that holds nothing else, with the stock empty and no other
// move: the collection frees that pile, so the deal goes on, in memory and in the stored record.
TEST_F(SpiderRoundTest, ActionThatCollectsARunAndFreesAPileLeavesTheDealPlaying) {
  const auto tap = [this] { m_round.OnCardClick(CardAt(0, 3)); };
  const auto drop = [this] { m_round.OnDragEnd(m_round.OnDrag(CardAt(0, 3)).front()); };
  const auto deal = [this] { m_round.OnPileClick(); };
  // The wand takes the hearts, and the five of hearts off the spades beneath it.
  const auto wand = [this] { m_round.CanMagic() && m_round.UseMagicTest(); };
  // In the wand case the hearts from king to 6, the 5 and the 4 to ace make 8 + 1 + 4 = 13 cards.
  // With the 5 gone, the second pile is a full run of spades, which CheckCollect then takes.
  const struct {
    const char* what;
    Layout layout;
    std::function<void()> act;
  } cases[] = {
      {"tap", {{"#9h #3h 4-As", "K-5s"}}, tap},
      {"drop", {{"#9h #3h 4-As", "K-5s"}}, drop},
      {"deal", {{"K-2s", "#3h 5h"}, {"#As"}}, deal},
      {"wand", {{"#2s #9s K-6h", "K-2s 5h As", "#5s 4-Ah"}}, wand},
  };
  for (const auto& [what, layout, act] : cases) {
    SCOPED_TRACE(what);
    Arrange(layout);
    act();
    ASSERT_TRUE(m_round.CheckCollect());
    ASSERT_TRUE(std::ranges::any_of(m_round.table().tableau.piles, &Pile::Empty));
    EXPECT_EQ(m_round.status(), Status::Playing);
    EXPECT_FALSE(m_round.isDie());
    ASSERT_THAT(m_stored, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(m_stored.back(), HasSubstr(R"("m_status":1,)"));
    EXPECT_THAT(m_stored.back(), HasSubstr(R"("m_isDie":false,)"));
  }
}

TEST_F(SpiderRoundTest, MoveThatCollectsARunButFreesNoPileLeavesTheDealStuck) {
  // With the run gone, 5h and 8h are left on their piles and fit nowhere, so no pile is free and
  // the deal is stuck.
  Arrange({{"#5h 4-As", "#8h K-5s"}});
  m_round.OnCardClick(CardAt(0, 3));
  EXPECT_EQ(m_round.status(), Status::Playing) << "decided only after the collection";
  ASSERT_TRUE(m_round.CheckCollect());
  EXPECT_EQ(m_round.status(), Status::Failed);
  EXPECT_TRUE(m_round.isDie());
  EXPECT_THAT(m_stored.back(), HasSubstr(R"("m_status":4,)"));
}

const std::vector<std::string> kLastRun{"K-9s", "8-5s", "4-As", "", "", "", "", "", "", ""};

TEST_F(SpiderRoundTest, AutoCompletionWinsWithTheTimeBonus) {
  // The bonuses match 2,000,000 divided by whole seconds, rounded down: 100.9 counts as 100, and
  // 26 gives 76923. Ten seconds would give 200,000 that way, so the bonus stops at 80,000.
  for (const auto& [seconds, bonus] : {std::pair{100.9f, 20000}, {26, 76923}, {10, 80000}}) {
    Arrange({.tableau = kLastRun, .collected = 7});
    m_round.RefreshOneFrame(seconds);
    ASSERT_TRUE(m_round.AutoComplete());
    EXPECT_FALSE(m_round.OnCardClick(CardAt(1)));
    EXPECT_TRUE(m_round.DoAutoCompleteStep());
    EXPECT_FALSE(m_round.Undo());
    EXPECT_TRUE(m_round.DoAutoCompleteStep());
    EXPECT_THAT(m_stored, SizeIs(0));
    EXPECT_TRUE(m_round.CheckCollect());
    EXPECT_EQ(m_round.status(), Status::Win);
    EXPECT_EQ(m_round.score(), 120 + bonus);
  }
}

TEST_F(SpiderRoundTest, AutoCompletionWithoutAMoveAppliesNothingAndEnds) {
  Arrange({{"K-As", ""}});
  ASSERT_TRUE(m_round.AutoComplete());
  EXPECT_FALSE(m_round.DoAutoCompleteStep());
  EXPECT_EQ(m_round.moves(), 0);
  // The finished run was laid out, not played, so it is not collected until a tap moves it. That
  // the tap works also shows that the failed step ended automatic completion, which refuses taps
  // while it runs.
  EXPECT_FALSE(m_round.CheckCollect());
  EXPECT_TRUE(m_round.OnCardClick(CardAt(0, 12)));
  EXPECT_TRUE(m_round.CheckCollect());
}

TEST_F(SpiderRoundTest, AutoCompletionOfMixedSuitsGivesTheTableBack) {
  Arrange({{"5s", "6h", ""}});
  m_round.OnCardClick(CardAt(0));
  ASSERT_TRUE(m_round.AutoComplete());
  EXPECT_FALSE(m_round.DoAutoCompleteStep());
  EXPECT_EQ(m_round.status(), Status::Playing);
}

TEST_F(SpiderRoundTest, WandKeepsOtherPlayOutAndItsPointsSurviveAnUndo) {
  m_round.InitByDatas(IdentityDeal(), GameMode::FourSuit);
  EXPECT_FALSE(m_round.UseMagicTest());
  ASSERT_TRUE(m_round.CanMagic());
  for (Card& card : m_round.table().cards) {
    ASSERT_FALSE(m_round.OnCardClick(card));
    ASSERT_THAT(m_round.OnDrag(card), SizeIs(0));
  }
  // Each call must return false for the next one to be evaluated, so a pass covers all three.
  EXPECT_FALSE(m_round.OnPileClick() || m_round.Undo() || m_round.CanMagic());
  EXPECT_THAT(m_round.HintMoves(), SizeIs(0));
  EXPECT_THAT(m_stored, SizeIs(0));

  ASSERT_TRUE(m_round.UseMagicTest());
  EXPECT_THAT(m_stored, SizeIs(1));
  EXPECT_TRUE(m_round.Undo());
  EXPECT_EQ(m_round.score(), 120);
}

TEST_F(SpiderRoundTest, WandWinsWithoutATimeBonus) {
  Arrange({.tableau = kLastRun, .collected = 7});
  m_round.CanMagic();
  m_round.UseMagicTest();
  EXPECT_EQ(m_round.status(), Status::Win);
  EXPECT_EQ(m_round.score(), 120);
  EXPECT_FALSE(m_round.CanMagic());
}

TEST_F(SpiderRoundTest, WinSequenceGathersByValueAndThenByIdentity) {
  m_round.InitByDatas(IdentityDeal(), GameMode::FourSuit);
  EXPECT_FALSE(m_round.ShowWinAnimation() || m_round.EndWinAnimation());
  m_round.Victory();
  const Table& table = m_round.table();
  ASSERT_TRUE(m_round.ShowWinAnimation());
  for (int i = 0; i < kCardCount; ++i) {
    // Positions 0 to 7 hold the aces, with ids 0, 13 and so on up to 91; position 8 holds id 1,
    // and position 103 holds 7 * 13 + 12 = 103.
    ASSERT_EQ(table.animationArea.pile.GetCardAtIndex(i)->cardID, i % 8 * 13 + i / 8);
  }
  ASSERT_TRUE(m_round.EndWinAnimation());
  EXPECT_EQ(table.Serialize(), std::string(23, '/'));
  EXPECT_TRUE(table.animationArea.pile.Empty());
  EXPECT_EQ(table.dealCardsArea.pile.GetCardAtIndex(103)->cardID, 103);
}

TEST(SpiderClockTest, RunsWhileUnpausedAndIsReplacedByANewDeal) {
  // Declared before the round so that it outlives it, since both hooks hold references to this
  // map.
  std::map<int, RoundHooks::Tick> ticks;
  int lastId = 0;
  Round round({.startClock =
                   [&](const engine::Owner&, RoundHooks::Tick tick) {
                     ticks[++lastId] = std::move(tick);
                     return lastId;
                   },
               .cancelClock = [&](int id) { ticks.erase(id); }});
  const auto secondsAfter = [&](float dt) {
    for (const auto& [id, tick] : ticks) tick(dt);
    return round.timePassed();
  };
  round.InitByRandom(GameMode::OneSuit);
  EXPECT_EQ(secondsAfter(1.9f), 1);
  round.Pause();
  EXPECT_EQ(secondsAfter(5), 1);
  round.InitByRandom(GameMode::OneSuit);
  // A first clock left running would tick as well and make this 6. The new deal also starts from
  // zero and unpaused.
  EXPECT_EQ(secondsAfter(3), 3);
  round.Victory();
  EXPECT_EQ(secondsAfter(3), 3);
}

TEST(SpiderRandomDealTest, SwapsEverySlotWithAnySlot) {
  // A separate copy of the shared generator, so it yields the numbers the round will draw. Nothing
  // may draw from the shared one in between.
  engine::Random random = engine::Random::Shared();
  Deal expected = IdentityDeal();
  for (auto& slot : expected) std::swap(slot, expected[random.Range(0, 104)]);
  Round round;
  round.InitByRandom(GameMode::TwoSuit);
  EXPECT_EQ(round.defaultDatas(), expected);
}

}  // namespace
}  // namespace CardGame::Spider
