#pragma once

#include <numeric>

#include "cardgame/spider/view/spider_table_canvas.h"
#include "cardgame/view/table_fixture.h"

namespace CardGame::Spider {

// The Spider table alone in a scene. It also notes the starts of animations, as "+Tag", and the
// steps and end of hints.
class SpiderTableTest : public TableTest<SpiderTableCanvas> {
 protected:
  // By cardID, the bottom card first. Run n has the IDs 13n (the Ace) to 13n + 12 (the King).
  using Ids = std::vector<int>;

  static constexpr int kFaceDown = 1000;  // Added to an ID.

  SpiderTableTest() : TableTest(BuildSpiderTable) { BuildTable(); }

  void NoteMoreEvents() override {
    m_table->hintStopCallback.Add(&m_owner, [this] { Note("hints over"); });
    m_table->hintStepCallback.Add(&m_owner, [this](int index, int count, UserSolutionType) {
      Note(fmt::format("hint {}/{}", index, count));
    });
    m_table->animationStartCallback.Add(&m_owner,
                                        [this](const std::string& tag) { Note("+" + tag); });
  }

  void Bind(int seed, GameMode mode) {
    m_round = std::make_unique<Round>();
    m_round->InitByDatas(DealOfSeed(seed, kCardCount), mode);
    m_table->SetGameRound(m_round.get());
  }

  void Resume() {
    m_table->ShowGame(false);
    Wait(0.25f);
  }

  void ShowDeal(int seed, GameMode mode = GameMode::OneSuit) {
    Bind(seed, mode);
    Resume();
    TakeEvents();
  }

  static Ids Falling(int from, int to) {
    Ids ids(from - to + 1);
    std::iota(ids.rbegin(), ids.rend(), to);
    return ids;
  }

  // The cards that are not named must make whole runs; they go to the foundations.
  void ShowPosition(const std::vector<Ids>& tableau, const Ids& stock = {},
                    GameMode mode = GameMode::OneSuit) {
    Bind(0, mode);
    Table& table = m_round->table();
    table.ClearPiles();
    for (Card& card : table.cards) card.pile = nullptr;
    const auto place = [&](Pile& pile, int id, bool faceUp) {
      pile.PlaceCard(table.cards.at(id));
      pile.Top()->faceUp = pile.Top()->beCanTouch = faceUp;
    };
    for (size_t i = 0; i < stock.size(); ++i) {
      place(table.hand.piles.rbegin()[i / Tableau::kPileCount], stock[i], false);
    }
    for (size_t i = 0; i < tableau.size(); ++i) {
      Pile& pile = table.tableau.piles[i];
      for (const int id : tableau[i]) place(pile, id % kFaceDown, id < kFaceDown);
      const int covered = pile.Count() - RunLength(pile, pile.Count());
      for (int k = 0; k < covered; ++k) pile.cards[k]->beCanTouch = false;
    }
    for (int collected = 0; const Card& card : table.cards) {
      if (!card.pile)
        place(table.collection.piles[collected++ / Card::kValueCount], card.cardID, true);
    }
    m_round->RefreshStatus(false);
    Resume();
    TakeEvents();
  }

  int PileOf(int cardID) const { return m_round->table().cards[cardID].pile->index(); }
  Object& PileBase(int index) const { return m_table->m_goTableauPiles[index]->pileBaseUI(); }

  void TapStock() { Tap(m_table->m_goHandPile.back()->object()); }
  void DragCard(int cardID, int toPile) { Drag(Strip(View(cardID)), Strip(PileBase(toPile))); }

  std::unique_ptr<Round> m_round;
};

}  // namespace CardGame::Spider
