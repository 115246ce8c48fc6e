/*
 * Sets the points for both kinds of deal: 120 for a collected run, 10 for a card turned up, none
 * for hints or the wand.
 */
#include "cardgame/spider/rules/score_rule.h"

namespace CardGame::Spider {

const ScoreRule ScoreRule::StandardSingleSuit{/*startedScore=*/0,
                                              {{OperationType::TableauToFoundation, 120},
                                               {OperationType::TableauUncover, 10},
                                               {OperationType::Hint, 0},
                                               {OperationType::UseMagic, 0}},
                                              /*timeBonus=*/2'000'000};

// Must stay below the rule it copies.
const ScoreRule ScoreRule::StandardComplexSuit = StandardSingleSuit;

}  // namespace CardGame::Spider
