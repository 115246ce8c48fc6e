#pragma once

#include <initializer_list>
#include <vector>

#include "cardgame/klondike/rules/round.h"

// Positions and a simple player for Klondike tests.
namespace CardGame::Solitaire::play {

// Card indices by rank, 1 for the Ace to 13 for the King.
constexpr int S(int rank) { return rank - 1; }
constexpr int H(int rank) { return 13 + rank - 1; }
constexpr int C(int rank) { return 26 + rank - 1; }
constexpr int D(int rank) { return 39 + rank - 1; }
constexpr int kDown = 100;  // Added to an index: the card lies face down.

struct Layout {
  std::vector<std::vector<int>> tableau;
  std::vector<int> stock;  // Bottom first, face down unless said.
  std::vector<int> waste;  // Bottom first, face up.
  std::vector<std::vector<int>> foundations;
};

inline void Lay(Table& table, Pile& pile, const std::vector<int>& cards, bool faceUp) {
  for (const int code : cards) {
    Card& card = table.GetCard(code % kDown);
    card.faceUp = faceUp && code < kDown;
    pile.PlaceCard(card);
  }
}

// The cards in index order: the Ace of spades lies open on the first pile.
inline Deal OrderedDeal() {
  Deal deal(Table::kCardCount);
  for (int i = 0; i < Table::kCardCount; ++i) deal[i] = static_cast<uint8_t>(i);
  return deal;
}

// Deals afresh, in the round's mode, then lays the layout instead, tableau cards face up unless
// marked.
inline void Arrange(Round& round, const Layout& layout) {
  round.InitByDatas(OrderedDeal(), round.gameMode());
  Table& table = round.table();
  table.ClearPiles();
  for (Card& card : table.cards) card.pile = nullptr;
  for (size_t i = 0; i < layout.tableau.size(); ++i) {
    Lay(table, table.tableau.piles[i], layout.tableau[i], true);
  }
  Lay(table, table.hand.pile, layout.stock, false);
  Lay(table, table.waste.pile, layout.waste, true);
  for (size_t i = 0; i < layout.foundations.size(); ++i) {
    Lay(table, table.foundation.piles[i], layout.foundations[i], true);
  }
  round.RefreshStatus();
}

// The suit's cards from the Ace up to `rank`.
inline std::vector<int> UpTo(int suitAce, int rank) {
  std::vector<int> cards;
  for (int r = 0; r < rank; ++r) cards.push_back(suitAce + r);
  return cards;
}

// What a simple player does: the first computed move of a single transfer or a draw. It never
// undoes, so it ends in a win or a failed deal.
inline ComStepPtr ChooseMove(const Round& round) {
  for (const ComStepPtr& step : round.nextAutoComSteps()) {
    if (step->solutionType != ComSolutionType::TableauSwapComplex &&
        step->solutionType != ComSolutionType::FoundationBackflow) {
      return step;
    }
  }
  return nullptr;
}

inline bool IsOver(const Round& round) {
  return round.status() == Round::Status::Win || round.status() == Round::Status::Failed;
}

constexpr int kMostTurns = 2000;

// Plays the player's moves on the model alone, and auto-completes as soon as it may.
inline void PlayOut(Round& round) {
  for (int turn = 0; turn < kMostTurns && !IsOver(round); ++turn) {
    if (round.AutoComplete()) {
      while (round.DoAutoCompleteStep() && ++turn < kMostTurns) continue;
      return;
    }
    const ComStepPtr step = ChooseMove(round);
    if (!step || !round.ApplyStep(step)) return;
  }
}

inline bool PlaysToWin(const Deal& deal, GameMode mode) {
  Round round;
  round.InitByDatas(deal, mode);
  PlayOut(round);
  return round.status() == Round::Status::Win;
}

// The first seed from `from` whose deal the simple player wins.
inline int FirstWinningSeed(GameMode mode, int from = 1) {
  for (int seed = from; seed < from + 2000; ++seed) {
    if (PlaysToWin(DealOfSeed(seed, Table::kCardCount), mode)) return seed;
  }
  return -1;
}

}  // namespace CardGame::Solitaire::play
