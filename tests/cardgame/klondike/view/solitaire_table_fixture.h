#pragma once

#include "cardgame/klondike/klondike_play.h"
#include "cardgame/klondike/view/solitaire_clock.h"
#include "cardgame/klondike/view/solitaire_table_canvas.h"
#include "cardgame/view/table_fixture.h"

namespace CardGame::Solitaire {

// The Klondike table alone in a scene.
class SolitaireTableTest : public TableTest<SolitaireTableCanvas> {
 protected:
  SolitaireTableTest() : TableTest(BuildSolitaireTable) { BuildTable(); }

  void Bind(const Deal& deal, GameMode mode) {
    m_round = std::make_unique<Round>(GameClock());
    m_round->InitByDatas(deal, mode);
    m_table->SetGameRound(m_round.get());
  }

  // Deals with the opening animation and waits until it is over.
  void ShowDeal(const Deal& deal, GameMode mode = GameMode::Draw1Card) {
    Bind(deal, mode);
    ShowBound();
  }
  void ShowLayout(const play::Layout& layout, GameMode mode = GameMode::Draw1Card) {
    m_round = std::make_unique<Round>(GameClock());
    m_round->InitByDatas(play::OrderedDeal(), mode);
    play::Arrange(*m_round, layout);
    m_table->SetGameRound(m_round.get());
    ShowBound();
    // The cards that the layout leaves out lie in no pile, and must neither show nor be hit.
    for (Card& card : m_round->table().cards) {
      if (!card.pile) View(card.index()).SetActive(false);
    }
  }
  void ShowBound() {
    m_table->ShowGame(true);
    Settle();
    TakeEvents();
  }

  Card& CardOf(int index) const { return m_round->table().GetCard(index); }
  Object& PileBase(const Pile& pile) const {
    return m_table->GetPileUI(SolitaireRegion::TypeOf(pile), pile.index())->pileBaseUI();
  }

  void TapStock() { Tap(m_table->m_goHandPile->object()); }
  // Onto the top card of the pile, or its base when it is empty.
  void DragCard(int index, const Pile& to) {
    const Object& target = to.Empty() ? PileBase(to) : View(to.Top()->index());
    Drag(Strip(View(index)), target.ScreenRect().Center());
  }

  std::unique_ptr<Round> m_round;
};

}  // namespace CardGame::Solitaire
