#pragma once

#include "cardgame/view/pile_ui.h"

namespace CardGame {

// A pile that cards are drawn from. It wears the table theme's stock icon, and its area, if it
// has them.
class StockPileUI : public PileUI {
 public:
  void ReloadTheme() override;
};

}  // namespace CardGame
