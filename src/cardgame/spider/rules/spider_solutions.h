#pragma once

#include <span>

#include "cardgame/spider/rules/steps.h"
#include "cardgame/spider/rules/table.h"

namespace CardGame::Spider {

// The move finder. It builds steps that are ready to apply and leaves the table as it found it.
// A move is one group whose first operation is the transfer of the run.
class SpiderSolutions {
 public:
  // The best first. `autoOperate` leaves out the moves that split a run to finish another.
  static UserSteps GetHintMatchPiles(Table& table, bool autoOperate);
  // The move for a tap on a tableau card, or a NoSolution step.
  static UserStepPtr GetClickCardMatchPiles(Table& table, Card& clickCard);
  // Every allowed drop of the card's run: on its own suit, on another suit, on an empty pile.
  static UserSteps GetDragMatchPiles(Table& table, Card& card);
  // Deals one stock pile, onto empty tableau piles too.
  static UserStepPtr DrawCards(Pile& drawPile, Table& table);

  // The finished run on top of the pile, King first; empty when there is none.
  static std::span<Card* const> CheckCollectCards(const Pile& checkPile);
  // Moves a finished run into a collection pile, Ace first.
  static std::shared_ptr<OperationGroup> CollectCards(Pile& pile, std::span<Card* const> run);

  // Gathers a King and the rest of its suit into the animation area; null when no King is left.
  static UserStepPtr OnUseMagic(Table& table);
  // Makes the pile's top card face up and exactly its top run touchable, after the wand has drawn
  // cards out of it.
  static std::shared_ptr<OperationGroup> SettlePile(const Pile& pile);
};

}  // namespace CardGame::Spider
