/*
 * Plays complete deals through the table's own input, in both draw modes, up to the end of the
 * win. ChooseMove picks each step from the model, Play turns it into a tap or a drag, and once the
 * animations settle the table's text, the move count and the views are compared with what the step
 * should give. FirstWinningSeed supplies a deal that this same way of choosing is known to win,
 * and the last part is left to auto-completion.
 */
#include "cardgame/klondike/view/solitaire_table_fixture.h"

namespace CardGame::Solitaire {
namespace {

using namespace play;

// The tail of the event list, from the last foundation move to the cards gathered in the stock.
// Auto-completed moves before it raise events of their own, so only the end is compared.
constexpr char kWinToEnd[] = "-UserOperationSucceed, -Win, moved, -EndWin, -UserOperationSucceed";

class SolitairePlayTest : public SolitaireTableTest {
 protected:
  // What the position would be after the step.
  std::string TextAfter(const ComStep& step) {
    // Applies the step straight to the table and reverts it, so that the round does not count a
    // move. The revert must come before the real input, which needs the old position.
    const_cast<ComStep&>(step).Apply();
    std::string text = m_round->table().Serialize();
    const_cast<ComStep&>(step).Revert();
    return text;
  }

  // The move through the table: a tap where a tap makes it, else a drag to its pile.
  void Play(const ComStep& step) {
    const OperationPileTrans& transfer = *step.Transfers().front();
    const Pile& from = *transfer.from();
    switch (step.solutionType) {
      case ComSolutionType::WasteToHand:
        // The stock is empty at this point, so there is no card to tap and the tap goes to the
        // pile.
        return TapStock();
      case ComSolutionType::Draw:
      case ComSolutionType::TableauToFoundation:
      case ComSolutionType::WasteToFoundation:
        return TapCard(from.Top()->index());
      default:
        // Grabs the lowest card of the run that moves: with 5 cards in the pile and 2 to move, the
        // one at position 3.
        return DragCard(from.cards[from.Count() - transfer.moveLength()]->index(), *transfer.to());
    }
  }
};

TEST_F(SolitairePlayTest, DealsArePlayedByTapsAndDragsThroughTheWin) {
  for (const GameMode mode : {GameMode::Draw1Card, GameMode::Draw3Cards}) {
    const int seed = FirstWinningSeed(mode);
    ASSERT_GT(seed, 0);
    SCOPED_TRACE(seed);
    const std::string name = mode == GameMode::Draw1Card ? "draw_one" : "draw_three";
    const double dealt = Time::Now();
    ShowDeal(DealOfSeed(seed, Table::kCardCount), mode);
    Shot(name + "_dealt");
    ExpectViewsMatchModel();

    int taps = 0;
    int drags = 0;
    while (m_round->status() != Round::Status::Autocompletable && !IsOver(*m_round)) {
      const ComStepPtr step = ChooseMove(*m_round);
      ASSERT_TRUE(step);
      const std::string expected = TextAfter(*step);
      const int moves = m_round->moves();
      Play(*step);
      Settle();
      ASSERT_EQ(m_round->table().Serialize(), expected) << static_cast<int>(step->solutionType);
      ASSERT_EQ(m_round->moves(), moves + 1);
      ExpectViewsMatchModel();
      // Has to match the cases that Play leaves to a drag. ChooseMove never returns the other two
      // multi-step types.
      const bool dragged = step->solutionType == ComSolutionType::TableauSwapSingle ||
                           step->solutionType == ComSolutionType::WasteToTableau;
      ++(dragged ? drags : taps);
      if (m_round->moves() == 30) Shot(name + "_playing");
    }
    EXPECT_GT(taps, 10);
    EXPECT_GT(drags, 5);
    // The clock runs with the frames, and stops with the win.
    EXPECT_NEAR(m_round->timePassed(), Time::Now() - dealt, 1.01);
    TakeEvents();

    Shot(name + "_open");
    m_table->AutoComplete();
    Settle();
    EXPECT_EQ(m_round->status(), Round::Status::Standby);
    // Once the win has ended, the table lets go of its round, while the test still owns it and can
    // read its clock.
    EXPECT_FALSE(m_table->gameRound());
    EXPECT_THAT(TakeEvents(), testing::EndsWith(kWinToEnd));
    EXPECT_EQ(m_table->m_goHandPile->cardUIs().size(), 52u);
    const int played = m_round->timePassed();
    Wait(1.5f);
    EXPECT_EQ(m_round->timePassed(), played);
    for (const auto& card : m_table->realCardUIs()) ASSERT_FALSE(card->GetCurrentUIStatus().faceUp);
  }
}

}  // namespace
}  // namespace CardGame::Solitaire
