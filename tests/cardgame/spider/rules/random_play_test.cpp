/*
 * Plays random games in each mode and checks the table after every action, using its own reading
 * of the cards instead of the rules it tests. PlayAnything tries one action and then runs the
 * collection check. A game that stops without a win is resumed from its saved record, and both
 * rounds are undone in step until they reach the deal. The random source is seeded from the mode,
 * so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include "cardgame/rules/builtin_round.h"
#include "cardgame/spider/rules/round.h"
#include "engine/core/random.h"

namespace CardGame::Spider {
namespace {

// Judged by the cards' faces alone, without the help of the rules under test.
bool HasSoundFlags(const Pile& pile) {
  // The run starts at the top card and, once broken, stays broken for everything beneath, so on 9h
  // 7s 6s just the 7 and the 6 may be touchable.
  bool inRun = true;
  const Card* above = nullptr;
  for (int position = pile.Count() - 1; position >= 0; --position) {
    const Card* card = pile.cards[position];
    if (above) {
      // The suit test is needed beside the index test: the ace of hearts is 13 and the king of
      // spades 12, which differ by one as well.
      inRun =
          inRun && card->faceUp && card->suit == above->suit && card->index() == above->index() + 1;
    }
    // The top card has no card above it to compare with, so its face is checked here.
    if (card->beCanTouch != inRun || (inRun && !card->faceUp)) return false;
    above = card;
  }
  return true;
}

testing::AssertionResult IsSound(const Table& table) {
  std::vector<int> copies(kCardCount);
  bool sound = std::ranges::all_of(table.tableau.piles, HasSoundFlags);
  for (const auto* piles : {&table.tableau.piles, &table.hand.piles, &table.collection.piles}) {
    for (const Pile& pile : *piles) {
      for (const Card* card : pile.cards) {
        ++copies[card->cardID];
        sound = sound && card->pile == &pile;
      }
    }
  }
  // Every id must occur exactly once in the three areas, which catches lost and doubled cards
  // alike.
  if (sound && std::ranges::count(copies, 1) == kCardCount) return testing::AssertionSuccess();
  return testing::AssertionFailure() << table.Serialize();
}

class RandomPlayTest : public testing::TestWithParam<GameMode> {
 protected:
  void PlayAnything() {
    const int choice = m_random.Range(0, 100);
    if (choice < 40) {
      const UserSteps hints = m_round.HintMoves();
      if (!hints.empty() && hints.front()->FirstTransfer()) m_round.OnDragEnd(hints.front());
    } else if (choice < 60) {
      if (Card* card = AnyMovableCard()) m_round.OnCardClick(*card);
    } else if (choice < 84) {
      Card* card = AnyMovableCard();
      const UserSteps drops = card ? m_round.OnDrag(*card) : UserSteps();
      if (!drops.empty()) m_round.OnDragEnd(drops[m_random.Range(0, int(drops.size()))]);
    } else if (choice < 90) {
      m_round.Undo();
    } else if (choice < 94) {
      m_round.OnPileClick();
    } else if (choice < 97) {
      m_round.DoAutoCompleteStep();
    } else if (m_round.CanMagic()) {
      // CanMagic blocks other play until the wand is used, so the two calls belong together.
      m_round.UseMagicTest();
    }
    // Adds one for each collecting step, even if that step took two runs.
    m_runsCollectedByPlay += m_round.CheckCollect() != nullptr;
  }

  Card* AnyMovableCard() {
    const auto run = TouchableRun(m_round.table().tableau.piles[m_random.Range(0, 10)]);
    return run.empty() ? nullptr : run[m_random.Range(0, int(run.size()))];
  }

  // Resumes from the record and undoes both rounds side by side.
  void ExpectBothUndoToTheDeal() {
    Round resumed;
    resumed.InitDataBySavedObj(SavedRound::FromJson(m_round.jsonString()));
    // Resuming refreshes the status, which an undo or a deal may have left behind.
    m_round.RefreshStatus(false);
    ASSERT_EQ(resumed.jsonString(), m_round.jsonString());
    while (m_round.Undo()) {
      ASSERT_TRUE(resumed.Undo());
      ASSERT_TRUE(IsSound(resumed.table()));
      ASSERT_EQ(resumed.score(), m_round.score());
    }
    const std::string dealt = Table(m_round.defaultDatas(), GetParam()).Serialize();
    EXPECT_EQ(m_round.table().Serialize(), dealt);
    EXPECT_EQ(resumed.table().Serialize(), dealt);
  }

  engine::Random m_random{static_cast<uint64_t>(GetParam())};
  // Storing keeps the log's cached text in use all through the game.
  Round m_round{{.storeDeal = [this] { m_round.userSteps().EscapedEntries(); }}};
  int m_runsCollectedByPlay = 0;
};

TEST_P(RandomPlayTest, KeepsTheTableSoundAndEveryStepUndoable) {
  for (int seed = 0; seed < 12; ++seed) {
    m_round.InitByDatas(BuiltinRound(seed).datas(), GetParam());
    for (int action = 0; action < 300 && m_round.status() != Round::Status::Win; ++action) {
      PlayAnything();
      ASSERT_TRUE(IsSound(m_round.table())) << "seed " << seed << ", action " << action;
      // A win cannot be undone, so two games in three stop short of it.
      if (seed % 3 != 0 && !m_round.table().collection.piles[5].Empty()) break;
    }
    if (m_round.status() != Round::Status::Win) ExpectBothUndoToTheDeal();
  }
  // Guards against games that never collect anything; just the one-suit mode is relied on to
  // finish a run in random play.
  if (GetParam() == GameMode::OneSuit) {
    EXPECT_GT(m_runsCollectedByPlay, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(AllModes, RandomPlayTest,
                         testing::Values(GameMode::OneSuit, GameMode::TwoSuit, GameMode::ThreeSuit,
                                         GameMode::FourSuit));

}  // namespace
}  // namespace CardGame::Spider
