/*
 * Plays on the Spider table through taps, drags and its buttons, and checks the events raised,
 * their timing and the resulting model. Each test binds a Round, lets animations run frame by
 * frame and reads the noted events, where +Tag is a start and -Tag an end. Much of it is about
 * input that comes while something still moves: it must be ignored or cut the animation short, and
 * the views must end up where the model has the cards.
 */
#include "cardgame/spider/view/spider_table_fixture.h"
#include "engine/core/random.h"
#include "seeds/solver.h"

namespace CardGame::Spider {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kMove[] = "+UserOperationSucceed, -UserOperationSucceed, +Move, -Move, moved";
constexpr char kWinToEnd[] =
    "+Win, moved, -Win, +EndWin, -EndWin, +UserOperationSucceed, moved, -UserOperationSucceed";

class SpiderPlayTest : public SpiderTableTest {
 protected:
  // Card 4 (a five) fits on either six, 5 or 18. The queen 11 is covered, and 25 is a King.
  void ShowOpenPosition() {
    // The tableau and stock name each of the IDs 0 to 25 once, so the other 78 cards are six whole
    // runs. No pile is empty, which is why a tap on the King 25 is refused.
    ShowPosition({{kFaceDown + 12, 4, 3}, {5}, {18}, {11, 0}, {25}, {1}, {14}, {13}, {24, 22}, {9}},
                 {2, 6, 7, 8, 10, 15, 16, 17, 19, 20, 21, 23});
  }
  // Moving the four with its run onto the five completes the only run that is not yet collected,
  // and so wins.
  void ShowLastRun() { ShowPosition({Falling(12, 4), Falling(3, 0)}); }
  // How long the running animation, and all that it starts, takes.
  double SecondsToSettle() {
    const double start = Time::Now();
    Settle();
    return Time::Now() - start;
  }
};

TEST_F(SpiderPlayTest, OpeningDealsRowByRowAndResumingJustLaysOut) {
  Bind(1, GameMode::TwoSuit);
  m_table->ShowGame(true);
  Wait(0.15f);
  // The opening begins after a short pause, so no event has been raised yet.
  EXPECT_EQ(TakeEvents(), "");
  Wait(0.05f + 0.32f);
  const auto& piles = m_round->table().tableau.piles;
  const Vec2 spot = m_table->m_goDealCardsPile->object().WorldPosition();
  // By now the last card of the first row has left the spot, while the second card of the next row
  // still waits there.
  EXPECT_GT(Distance(View(piles[9].cards[0]->cardID).WorldPosition(), spot), 0.1f);
  EXPECT_LT(Distance(View(piles[1].cards[1]->cardID).WorldPosition(), spot), 0.001f);
  EXPECT_NEAR(SecondsToSettle(), 2.22 - 0.32, 0.05);
  EXPECT_EQ(TakeEvents(), "+DealCards, -DealCards");
  ExpectViewsMatchModel();

  Bind(2, GameMode::TwoSuit);
  Resume();
  EXPECT_EQ(TakeEvents(), "+Move, -Move, moved");
  ExpectViewsMatchModel();
}

TEST_F(SpiderPlayTest, EachActionRaisesItsEventsInOrder) {
  // A dropped card is reported as invalid and then glides to its place, whether the pile takes it
  // or not. Only the count of moves tells the two apart.
  const std::string snapBack = std::string("invalid, ") + kMove;
  const InputCase cases[] = {
      {"tap", [&] { TapCard(4); }, kMove, 1},
      {"drop", [&] { DragCard(4, 2); }, snapBack, 1},
      {"drop on a wrong pile", [&] { DragCard(4, 4); }, snapBack, 0},
      {"drag of a covered card", [&] { DragCard(11, 4); }, "", 0},
      {"refused tap", [&] { TapCard(25); }, "+UserOperationWrong, invalid, -UserOperationWrong", 0},
      {"tap on a back", [&] { TapCard(12); }, "invalid", 0},
      {"stock", [&] { TapStock(); }, "+Hand, invalid, -Hand", 1},
      {"undo", [&] { TapCard(4), m_table->Undo(); }, "+UserOperationSucceed, +Undo, moved, -Undo",
       2},
      {"nothing to undo", [&] { m_table->Undo(); }, "", 0},
  };
  ExpectEachInput(
      cases, [&] { ShowOpenPosition(); }, [&] { return m_round->moves(); });
}

TEST_F(SpiderPlayTest, MovesFollowTheSpeedSetting) {
  using enum Setting::AnimationSpeed;
  // Slow takes 1.4 times and Fast 0.7 times the normal 0.25 seconds.
  for (const auto& [speed, seconds] : {std::pair{Slow, 0.35}, {Normal, 0.25}, {Fast, 0.175}}) {
    DataMgr::S().settings().animationSpeed = speed;
    ShowOpenPosition();
    TapCard(4);
    EXPECT_NEAR(kFrame + SecondsToSettle(), seconds, kFrame);
  }
}

TEST_F(SpiderPlayTest, DraggedRunFollowsTheFingerAndDropsOnTheNearerPile) {
  m_options.screenSize = {540, 960};
  Restart();
  BuildTable();
  // Cards 5 and 18 are both sixes and would both take the five, so only the distance decides: at
  // 0.4 of the way pile 1 is nearer, at 0.6 pile 2.
  for (const auto& [share, pile] : {std::pair{0.4f, 1}, {0.6f, 2}}) {
    ShowOpenPosition();
    const Vec2 from = Strip(View(4));
    const Vec2 to = Lerp(Strip(View(5)), Strip(View(18)), share);
    // Card 3 lies on the held card and must keep its offset to it during the drag.
    const Vec2 carried = Strip(View(3)) + (to - from);
    Hold(from, to);
    EXPECT_LT(Distance(Strip(View(3)), carried), 0.1f);
    engine::Input::PostRelease(to);
    RunFrames();
    EXPECT_EQ(PileOf(3), pile);
  }

  ShowLastRun();
  // An empty pile takes part of a run: the two and the Ace leave the four and three behind.
  DragCard(1, 7);
  EXPECT_EQ(PileOf(0), 7);
}

TEST_F(SpiderPlayTest, TapOnACoveredCardFoldsALongPileAndUnfoldsIt) {
  ShowPosition({{12, 10, 8, 6, 4, 2, 1, 0}, {11, 9, 7, 5, 3}});
  const auto gapBelow = [&](int upper, int lower) {
    return View(upper).LocalPosition().y - View(lower).LocalPosition().y;
  };
  // The first tap folds the covered cards to 20 and the second opens them to 58 again. The
  // playable run keeps its 58 throughout.
  for (const float covered : {20, 58}) {
    TapCard(12);
    Settle();
    EXPECT_EQ(TakeEvents(),
              "+UserOperationSucceed, invalid, -UserOperationSucceed, +Move, -Move, moved");
    EXPECT_NEAR(gapBelow(12, 10), covered, 0.01);
    EXPECT_NEAR(gapBelow(2, 1), 58, 0.01);
  }
  // This pile has only five cards and is not folded.
  TapCard(11);
  Settle();
  EXPECT_NEAR(gapBelow(11, 9), 58, 0.01);
}

TEST_F(SpiderPlayTest, LastRunLeadsThroughTheWinWhateverIsTappedMeanwhile) {
  ShowLastRun();
  TapCard(3);
  // None of these inputs may leave a trace: the events below are those of an undisturbed win.
  while (m_table->IsAnimating()) {
    Wait(0.1f);
    TapCard(12);
    DragCard(0, 5);
    m_table->Hint();
    m_table->Undo();
    m_table->TestWinDirectly();
  }
  EXPECT_EQ(TakeEvents(), std::string("+Collection, -Collection, ") + kWinToEnd);
  // At the end the table has let go of its round, though the test still owns it.
  EXPECT_FALSE(m_table->gameRound());
  EXPECT_EQ(m_round->status(), RoundStatus::Standby);
  EXPECT_EQ(m_table->m_goDealCardsPile->m_rtCardsContainer->ChildCount(), kCardCount);
}

TEST_F(SpiderPlayTest, StockDealThatCompletesTheLastRunsStartsTheWin) {
  // Both runs lack only their Ace, and the stock holds the two Aces. Six of eight runs are
  // collected, hence the plan of 0.75.
  ShowPosition({Falling(12, 1), Falling(25, 14)}, {0, 13});
  EXPECT_EQ(m_table->collectionPlan(), 0.75f);
  TapStock();
  Settle();
  // A deal that completes the last runs goes straight to the win, without a "Collection" of its
  // own.
  EXPECT_EQ(TakeEvents(), std::string("+Hand, invalid, -Hand, ") + kWinToEnd);
}

TEST_F(SpiderPlayTest, AutoCompletionPlaysToTheWin) {
  ShowPosition({Falling(12, 8), Falling(7, 4), Falling(3, 0)});
  m_table->AutoComplete();
  Settle();
  const std::string step = "+UserOperationSucceed, moved, -UserOperationSucceed, ";
  EXPECT_EQ(TakeEvents(), step + step + "+Collection, -Collection, " + kWinToEnd);
}

TEST_F(SpiderPlayTest, AutoCompletionWithoutAStepGivesTheTableBack) {
  ShowPosition({Falling(12, 4), Falling(3, 0), Falling(25, 17), Falling(16, 13)}, {},
               GameMode::TwoSuit);
  // The four goes onto the five of the other suit, which leaves a position that counts as
  // autocompletable.
  DragCard(3, 2);
  Settle();
  ASSERT_EQ(m_round->status(), RoundStatus::Autocompletable);
  TakeEvents();

  m_table->AutoComplete();
  // No step is found, so the status must return to Playing, or the drag below would not be taken.
  EXPECT_EQ(TakeEvents(), "moved");
  EXPECT_EQ(m_round->status(), RoundStatus::Playing);
  DragCard(3, 0);
  EXPECT_THAT(TakeEvents(), HasSubstr("+Collection"));
}

TEST_F(SpiderPlayTest, WandKeepsAllInputOutUntilItsRunIsCollected) {
  Action knock;
  // Returning true takes the wand's animation over. The table then waits until the stored callback
  // is called, so the test decides how long the wand lasts.
  m_table->playExternalAnimationDelegate = [&](const std::string&, Action finished,
                                               const auto& info) {
    const Card& king = *m_round->table().animationArea.pile.cards.front();
    EXPECT_EQ(std::any_cast<Vec2>(info.at(0)), View(king.cardID).WorldPosition());
    knock = std::move(finished);
    return true;
  };
  const auto meddle = [&] {
    TapStock();
    DragCard(m_round->table().tableau.piles[0].Top()->cardID, 1);
    m_table->Undo();
    m_table->Hint();
    m_table->Magic();
    EXPECT_EQ(engine::Input::HitTest({540, 100}), m_table->m_goWandBlock);
    Wait(0.5f);
  };
  ShowDeal(5);
  TapStock();
  TakeEvents();
  m_table->Magic();
  // Once while the wand waits for its callback, and once after it, while the run is being
  // collected.
  meddle();
  knock();
  meddle();
  Settle();

  EXPECT_THAT(TakeEvents(),
              StartsWith("+Magic, invalid, -Magic, +Collection, invalid, -Collection, +Move"));
  // One run of eight.
  EXPECT_EQ(m_table->collectionPlan(), 0.125f);
  EXPECT_FALSE(engine::Input::HitTest({540, 100}));
  ExpectViewsMatchModel();
}

TEST_F(SpiderPlayTest, HintsDimTheTableOnceAndLeaveTheCardsAlone) {
  ShowPosition({Falling(12, 4), Falling(3, 0), Falling(25, 17), Falling(16, 13)});
  const int count = static_cast<int>(m_round->HintMoves().size());
  ASSERT_GE(count, 2);
  const std::string before = m_round->table().Serialize();
  const OperationPileTrans first = *m_round->HintMoves().front()->FirstTransfer();

  m_table->Hint();
  Wait(0.85f);
  // The copied card stops one spacing of 58 below the target pile's top card.
  const Vec2 landing = Strip(View(first.to()->Top()->cardID)) - Vec2{0, 58};
  EXPECT_LT(Distance(Strip(m_table->m_goHintPile->cardUIs().at(0)->object()), landing), 0.5f);
  Wait(0.55f);
  // The second hint is already running, and the dimming is still that of one hint, not added up.
  EXPECT_FLOAT_EQ(Dimming(), 0.45f);
  EXPECT_EQ(TakeEvents(), fmt::format("hint 0/{0}, +Hint, moved, -Hint, hint 1/{0}, +Hint", count));
  Settle();
  Wait(0.15f);
  EXPECT_THAT(TakeEvents(), EndsWith("-Hint, hints over"));
  EXPECT_EQ(Dimming(), 0);
  EXPECT_EQ(m_round->table().Serialize(), before);

  m_table->Hint();
  Wait(0.4f);
  // Cancelling reports whether such an animation was running. A cancelled hint clears its copies
  // and the dimming at once and ends with "hints over", but without "-Hint" and without going on
  // to the next hint.
  EXPECT_FALSE(m_table->CancelSpecifiedAnimation("Win"));
  EXPECT_TRUE(m_table->CancelSpecifiedAnimation("Hint"));
  EXPECT_EQ(Dimming(), 0);
  EXPECT_TRUE(m_table->m_goHintPile->cardUIs().empty());
  Wait(2);
  EXPECT_THAT(TakeEvents(), EndsWith("+Hint, moved, hints over"));
  ExpectViewsMatchModel();
}

TEST_F(SpiderPlayTest, PileHintsBlinkAndAlwaysEnd) {
  const auto blinking = [&] {
    return std::ranges::count_if(m_table->RestingPiles(), [](const PileUI* pile) {
      return pile->m_imagePileLight && pile->m_imagePileLight->object().IsActive();
    });
  };
  // The ranks here are King, Jack, nine and so on down to the Ace, all two apart, so no card fits
  // on another and only the stock can help.
  const std::vector<Ids> stuck{{12}, {10}, {8}, {6}, {4}, {2}, {0}, {25}, {23}, {21}};
  const std::tuple<std::string, Action, int, double> cases[] = {
      {"stock",
       [&] {
         ShowPosition(stuck, {1, 3, 5, 7, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24});
       },
       1, 3},
      {"empty piles",
       [&] {
         ShowPosition({{1, 3, 5, 7, 9, 11, 0, 2, 4, 6, 8, 10, 12}});
       },
       9, 3},
      {"empty stock", [&] { ShowPosition({Falling(12, 0)}); }, 0, 0},
  };
  for (const auto& [name, show, lights, seconds] : cases) {
    SCOPED_TRACE(name);
    show();
    m_table->Hint();
    EXPECT_EQ(blinking(), lights);
    EXPECT_NEAR(SecondsToSettle(), seconds, 0.02);
    EXPECT_THAT(TakeEvents(), HasSubstr("-Hint, hints over"));
    Wait(0.05f);
    EXPECT_EQ(Dimming(), 0);
    EXPECT_EQ(blinking(), 0);
  }
}

TEST_F(SpiderPlayTest, IdleHintFramesTheRunUntilThePlayerActs) {
  ShowLastRun();
  m_table->AutoHint();
  EXPECT_EQ(TakeEvents(), "moved");
  const Rect frame = m_table->m_goAutoHint->Child(0)->ScreenRect();
  // Heights grow upwards: the frame reaches 5 above the run's first card and 5 below its last.
  EXPECT_NEAR(frame.Max().y, View(3).ScreenRect().Max().y + 5, 0.1);
  EXPECT_NEAR(frame.min.y, View(0).ScreenRect().min.y - 5, 0.1);
  EXPECT_TRUE(m_table->m_goAutoHint->IsActive());
  TapCard(3);
  EXPECT_FALSE(m_table->m_goAutoHint->IsActive());
}

TEST_F(SpiderPlayTest, NewDealIsUntouchedByWhatTheLastOneLeftRunning) {
  // The last deal's round is freed in its collection, its win, and just before the end of its game.
  for (const float seconds : {0.2f, 0.6f, 2.0f, -1.0f}) {
    ShowLastRun();
    TapCard(3);
    // The value -1 stands for a wait of 1.5 seconds, after which the win is cancelled and its
    // successor gets 0.25 seconds.
    Wait(std::abs(seconds) + (seconds < 0 ? 0.5f : 0));
    if (seconds < 0) {
      ASSERT_TRUE(m_table->CancelSpecifiedAnimation("Win"));
      Wait(0.25f);
    }
    m_round.reset();
    // The table has to reload its faces while the round it was showing is already gone.
    m_table->ReloadTheme(Theme::Type::CardFace);

    Bind(7, GameMode::FourSuit);
    const std::string dealt = m_round->table().Serialize();
    m_table->ShowGame(true);
    // A tap during the opening must not deal from the stock, so the table's text stays the same.
    TapStock();
    Wait(0.3f);
    Settle();
    EXPECT_EQ(m_round->table().Serialize(), dealt) << seconds;
    EXPECT_EQ(m_round->status(), RoundStatus::Playing) << seconds;
    ExpectViewsMatchModel();
  }
}

TEST_F(SpiderPlayTest, AnyMixOfHastyInputEndsWithEveryViewWhereTheModelSays) {
  // The fixed seed makes a failing mix repeatable.
  engine::Random random(11);
  const auto anyCard = [&] {
    const CardUIs& cards = m_table->m_goTableauPiles[random.Range(0, 10)]->cardUIs();
    const int count = static_cast<int>(cards.size());
    // Picks the top card or the one beneath it. In a pile of one, max keeps the index from going
    // to -1; an empty pile is replaced by the base of pile 0.
    return Strip(count ? cards[std::max(0, count - random.Range(1, 3))]->object() : PileBase(0));
  };
  const Action actions[] = {
      [&] { TapAt(anyCard()); },
      [&] { TapAt(anyCard()); },
      [&] { TapAt(anyCard()); },
      [&] { Drag(anyCard(), anyCard()); },
      [&] { Drag(anyCard(), anyCard()); },
      [&] { TapStock(); },
      [&] { m_table->Undo(); },
      [&] { m_table->Hint(); },
      [&] { m_table->AutoHint(); },
      [&] {
        // Each run adds 0.125, so the wand stops once two runs are collected.
        if (m_table->collectionPlan() < 0.25f) m_table->Magic();
      },
  };
  for (int deal = 0; deal < 3; ++deal) {
    Bind(deal, GameMode::OneSuit);
    m_table->ShowGame(true);
    Wait(0.5f);
    for (int burst = 0; burst < 12; ++burst) {
      for (int input = 0; input < 5; ++input) {
        actions[random.Range(0, static_cast<int>(std::size(actions)))]();
        // From no frames to eleven pass between inputs, so many of them hit a running animation.
        RunFrames(random.Range(0, 12));
      }
      m_table->CancelSpecifiedAnimation("Hint");
      Settle();
      // A fatal failure in a helper only leaves that helper; this macro stops the test as well.
      // The streamed events are taken only on failure, so the next line must clear them otherwise.
      ASSERT_NO_FATAL_FAILURE(ExpectViewsMatchModel()) << TakeEvents();
      TakeEvents();
    }
  }
}

TEST_F(SpiderPlayTest, WholeDealIsWonByDragging) {
  Time::SetScale(20);
  ShowDeal(1);
  const auto moves = seeds::Solve(m_round->table());
  ASSERT_TRUE(moves);
  for (const seeds::Move& move : *moves) {
    const Pile& from = m_round->table().tableau.piles[move.from];
    // The index of the lowest card to be moved; the cards above it come along.
    move.IsDeal() ? TapStock()
                  : DragCard(from.cards.at(from.Count() - move.count)->cardID, move.to);
    Settle();
  }
  // Each drag and each deal counts once, and collecting a run adds nothing.
  EXPECT_EQ(m_round->moves(), std::ssize(*moves));
  EXPECT_THAT(TakeEvents(), EndsWith(kWinToEnd));
}

}  // namespace
}  // namespace CardGame::Spider
