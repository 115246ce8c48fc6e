#pragma once

#include "cardgame/view/foundation_pile_ui.h"
#include "cardgame/view/stock_pile_ui.h"
#include "cardgame/view/tableau_pile_ui.h"

// The pile views of a Klondike table.
namespace CardGame::Solitaire {

// Shows its area background, and its icon if it has one, while the table is shown.
void SetAreaShown(PileUI& pile, bool shown);

// The gaps below a face-down and a face-up card of a tableau pile.
struct TableauIntervals {
  float back = 30;
  float face = 70;
};

// Fanned downwards; face-down cards lie closer than face-up ones, and both close up evenly when
// the pile would reach past the bottom of its room.
class SolitaireTableauPile : public TableauPileUI {
 public:
  using Intervals = TableauIntervals;
  static constexpr Intervals kDefaultIntervals{};

  // The intervals that fit the pile into `room`.
  static Intervals FitIntervals(int backGaps, int faceGaps, float cardHeight, float room,
                                Intervals wanted = kDefaultIntervals);

  void Relayout() override;

  Intervals m_intervals;  // As wanted, before any closing up.
};

class SolitaireFoundationPile : public FoundationPileUI {
 public:
  void ShowArea() override { SetAreaShown(*this, true); }
  void HideArea() override { SetAreaShown(*this, false); }
};

// The stock. Its light blinks as the hint to draw.
class SolitaireHandPile : public StockPileUI {
 public:
  void ShowArea() override { SetAreaShown(*this, true); }
  void HideArea() override { SetAreaShown(*this, false); }
};

// The three newest cards side by side, the newest on the right.
class SolitaireWastePile : public PileUI {
 public:
  static constexpr float kCardInterval = 54;

  void Relayout() override;
};

using SolitaireHintPile = HintPileUI;
using SolitaireAnimationPile = AnimationPileUI;

}  // namespace CardGame::Solitaire
