#pragma once

#include "cardgame/view/foundation_pile_ui.h"
#include "cardgame/view/stock_pile_ui.h"
#include "cardgame/view/tableau_pile_ui.h"

namespace CardGame::Spider {

// A pile that is played on. When it grows too long, the cards that matter least give way first:
// the face-down and covered ones, and only then the run on top.
class SpiderTableauPile : public TableauPileUI {
 public:
  static constexpr float kCardBackDefaultInterval = 20;
  static constexpr float kCardFaceDefaultInterval = 58;
  static constexpr float kCardFaceLargeInterval = 80;
  static constexpr float kCardBackMinInterval = 10;
  static constexpr float kCardFaceMinInterval = 20;

  // One number for each kind of card: face down, face up but not touchable, and touchable.
  struct PerKind {
    float back = 0;
    float covered = 0;
    float run = 0;
  };

  // The spacing after each kind of card that keeps the last card's top edge within `room` of the
  // first one's. `face` is the spacing that a face-up card would like.
  static PerKind FitSpacings(PerKind counts, float face, float room);

  void Relayout() override;
  // The player has folded the pile up; a layout clears this when it would gain nothing.
  bool forceRelayout() const { return m_forceRelayout; }
  void SetForceRelayout(bool compact) { m_forceRelayout = compact; }
  // The spacing within the run, as last laid out.
  float faceInterval() const { return m_faceInterval; }

 private:
  float m_faceInterval = kCardFaceDefaultInterval;
  bool m_forceRelayout = false;
};

// The ten cards of one deal from the stock.
class SpiderHandPile : public StockPileUI {};

// Where the opening deal flies out from, and where the cards rest after a win.
class SpiderDealCardsPile : public PileUI {};

using SpiderCollectionPile = FoundationPileUI;
using SpiderAnimationPile = AnimationPileUI;
using SpiderHintPile = HintPileUI;

}  // namespace CardGame::Spider
