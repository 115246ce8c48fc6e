/*
 * Builds a score rule for each draw mode from the same values, so a change to the shared points or
 * bonus reaches both. Taking a card back off a foundation costs the 10 points that placing it
 * earned.
 */
#include "cardgame/klondike/rules/score_rule.h"

namespace CardGame::Solitaire {
namespace {

constexpr int kTimeBonus = 700000;

std::map<ScoredOperation, int> StandardPoints() {
  using enum ScoredOperation;
  return {{WasteToFoundation, 10}, {WasteToTableau, 5},
          {WasteToHand, 0},        {TableauToFoundation, 10},
          {TableauUncover, 5},     {FoundationToTableau, -10},
          {UseMagic, 0},           {UseShuffle, 0}};
}

}  // namespace

const ScoreRule ScoreRule::Standard1Card{0, StandardPoints(), kTimeBonus};
const ScoreRule ScoreRule::Standard3Cards{0, StandardPoints(), kTimeBonus};

}  // namespace CardGame::Solitaire
