/*
 * Plans moves without making them: each builder reads the table and returns groups of transfers,
 * turns and lock changes for the caller to apply. Hints, taps and drags first gather pairs of a
 * card and a target pile, then hand them to GetUserStep. Nothing is applied while such a group is
 * built, so its positions are worked out ahead from counts that have not changed yet. OnUseMagic
 * is the exception: it applies its transfers as it goes and reverts them before it returns.
 */
#include "cardgame/spider/rules/spider_solutions.h"

#include "cardgame/spider/rules/move_candidates.h"
#include "cardgame/spider/rules/score_rule.h"

namespace CardGame::Spider {
namespace {

void TurnUp(OperationGroup& group, Card* card) {
  group.Add<OperationFlip>(card);
  group.Add<OperationActive>(card);
}

// Makes the pile playable once only its lowest `count` cards are left. Returns whether that turns
// a card up.
bool Expose(OperationGroup& group, const Pile& pile, int count) {
  if (count == 0) return false;
  // The cards above are still in the pile at this point, so the future top card is found by count
  // and not with Top().
  Card* top = pile.cards[count - 1];
  if (!top->faceUp) {
    TurnUp(group, top);
    return true;
  }
  // A touchable card here means that the move split a run, whose rest stays playable. A locked one
  // is unlocked with its run: if a 5 leaves a locked 9 and 8 of one suit, count is 2 and the run
  // length 2, so the 8 and then the 9 become touchable.
  if (!top->beCanTouch) {
    const int runLength = RunLength(pile, count);
    for (int depth = 1; depth <= runLength; ++depth) {
      group.Add<OperationActive>(pile.cards[count - depth]);
    }
  }
  return false;
}

// Locks the pile's run when the card that lands on it does not continue it.
void Cover(OperationGroup& group, const Pile& pile, const Card& arriving) {
  if (pile.Empty() || arriving.Continues(*pile.Top())) return;
  const auto run = TouchableRun(pile);
  // The operation that unlocks cards in Expose locks them here, so it may be added only for cards
  // whose state has to change.
  for (auto card = run.rbegin(); card != run.rend(); ++card) group.Add<OperationActive>(*card);
}

UserStepPtr GetUserStep(const MatchPileInfo& move) {
  Pile& source = *move.card->pile;
  const int position = source.PositionOf(*move.card);
  auto step = std::make_shared<UserStep>(UserSolutionType::MoveCards);
  auto group = std::make_shared<OperationGroup>();
  // The card takes everything above it along: from position 5 of a pile of 7, two cards move and
  // five stay. The operations that follow name cards and not positions, so the transfer does not
  // upset them.
  group->Add<OperationPileTrans>(&source, move.pile, source.Count() - position, position,
                                 move.pile->Count());
  if (Expose(*group, source, position)) {
    step->scoreHints = static_cast<int>(ScoreRule::OperationType::TableauUncover);
  }
  Cover(*group, *move.pile, *move.card);
  step->operations.push_back(std::move(group));
  return step;
}

UserSteps GetUserSteps(const MatchPiles& moves) {
  UserSteps steps;
  steps.reserve(moves.size());
  for (const MatchPileInfo& move : moves) steps.push_back(GetUserStep(move));
  return steps;
}

// The piles whose top card takes this one, those of its own suit first.
MatchPiles GetBuildTargets(Table& table, Card& card) {
  // Callers that want a single move take the first target, so this order is what makes a tap
  // prefer the card's own suit.
  MatchPiles targets = GetClickCardSameSuitPiles(table, card);
  std::ranges::copy(GetClickCardDifferentSuitPiles(table, card), std::back_inserter(targets));
  return targets;
}

// The order in which the wand looks: face-up cards before face-down ones, the tableau before the
// stock, each pile from the bottom.
std::vector<Card*> GetWandSearchOrder(Table& table) {
  std::vector<Card*> cards;
  for (const auto* piles : {&table.tableau.piles, &table.hand.piles}) {
    for (const Pile& pile : *piles) std::ranges::copy(pile.cards, std::back_inserter(cards));
  }
  // The partition has to be stable, or the order built above would be lost within each half.
  std::ranges::stable_partition(cards, &Card::faceUp);
  return cards;
}

// King first; empty unless all thirteen are found.
std::vector<Card*> ChooseWandCards(Table& table) {
  const std::vector<Card*> cards = GetWandSearchOrder(table);
  std::vector<Card*> run;
  // Each round searches from the start again, because the next lower card may lie before the last
  // one found. Of two equal cards, the first in search order is taken.
  while (run.size() < Card::kValueCount) {
    const auto next = std::ranges::find_if(cards, [&](const Card* card) {
      return run.empty() ? card->value == Card::Value::VK : card->Continues(*run.back());
    });
    if (next == cards.end()) return {};
    run.push_back(*next);
  }
  return run;
}

}  // namespace

UserSteps SpiderSolutions::GetHintMatchPiles(Table& table, bool autoOperate) {
  return GetUserSteps(GetHintCandidates(table, !autoOperate));
}

UserStepPtr SpiderSolutions::GetClickCardMatchPiles(Table& table, Card& clickCard) {
  MatchPiles targets = GetBuildTargets(table, clickCard);
  Card* beneath = CardBeneath(clickCard);
  // With no place for the tapped card, the tap may mean the run from one card deeper: a 5 on a
  // touchable 6 goes along when another pile takes the 6.
  if (targets.empty() && beneath && beneath->beCanTouch) targets = GetBuildTargets(table, *beneath);
  if (!targets.empty()) return GetUserStep(targets.front());
  // An empty pile comes after every build target and takes the tapped card itself, never the one
  // beneath.
  if (Pile* empty = FirstEmptyPile(table.tableau.piles)) return GetUserStep({&clickCard, empty});

  auto refusal = std::make_shared<UserStep>(UserSolutionType::NoSolution);
  refusal->operations.push_back(std::make_shared<OperationError>(&clickCard));
  return refusal;
}

UserSteps SpiderSolutions::GetDragMatchPiles(Table& table, Card& card) {
  MatchPiles targets = GetBuildTargets(table, card);
  for (Pile& pile : table.tableau.piles) {
    if (pile.Empty()) targets.push_back({&card, &pile});
  }
  return GetUserSteps(targets);
}

UserStepPtr SpiderSolutions::DrawCards(Pile& drawPile, Table& table) {
  auto step = std::make_shared<UserStep>(UserSolutionType::Draw);
  // Card i goes to tableau pile i, so a stock pile may not hold more cards than there are tableau
  // piles. The count stays fixed during the loop, as no transfer is applied yet.
  for (int i = 0; i < drawPile.Count(); ++i) {
    Pile& target = table.tableau.piles.at(i);
    auto group = std::make_shared<OperationGroup>();
    // The source position is 0 each time: once the earlier transfers are applied, the next card
    // has moved down to the bottom of the stock pile.
    group->Add<OperationPileTrans>(&drawPile, &target, 1, 0, target.Count());
    TurnUp(*group, drawPile.cards[i]);
    Cover(*group, target, *drawPile.cards[i]);
    step->operations.push_back(std::move(group));
  }
  return step;
}

std::span<Card* const> SpiderSolutions::CheckCollectCards(const Pile& checkPile) {
  const auto run = TouchableRun(checkPile);
  // The run starts with its highest card, so a King there and a length of thirteen mean a complete
  // suit.
  if (run.size() != Card::kValueCount || run.front()->value != Card::Value::VK) return {};
  return run;
}

std::shared_ptr<OperationGroup> SpiderSolutions::CollectCards(Pile& pile,
                                                              std::span<Card* const> run) {
  Pile& source = *run.front()->pile;
  auto group = std::make_shared<OperationGroup>();
  for (int moved = 0; moved < Card::kValueCount; ++moved) {
    // Each transfer takes the top card that the earlier ones leave. From a source of 15 cards the
    // positions run from 14 down to 2 and the landing places from 0 to 12; Expose then looks at
    // the 2 cards that remain.
    group->Add<OperationPileTrans>(&source, &pile, 1, source.Count() - 1 - moved, moved);
  }
  Expose(*group, source, source.Count() - Card::kValueCount);
  return group;
}

UserStepPtr SpiderSolutions::OnUseMagic(Table& table) {
  const std::vector<Card*> run = ChooseWandCards(table);
  if (run.empty()) return nullptr;

  // Each card is taken out for a moment, so that later positions are counted without it.
  auto group = std::make_shared<OperationGroup>();
  for (int taken = 0; Card * card : run) {
    group
        ->Add<OperationMagicAnimation>(card->pile, &table.animationArea.pile, card,
                                       card->pile->PositionOf(*card), taken++)
        .Apply();
    // Turns and unlocks are only recorded, so just the transfers have to be reverted below.
    if (!card->faceUp) group->Add<OperationFlip>(card);
    if (!card->beCanTouch) group->Add<OperationActive>(card);
  }
  const auto moves = group->All<OperationMagicAnimation>();
  // The newest goes back first, because each position holds only while the cards taken before it
  // are still out.
  for (auto move = moves.rbegin(); move != moves.rend(); ++move) (*move)->Revert();

  auto step = std::make_shared<UserStep>(UserSolutionType::Magic);
  step->operations.push_back(std::move(group));
  return step;
}

std::shared_ptr<OperationGroup> SpiderSolutions::SettlePile(const Pile& pile) {
  auto group = std::make_shared<OperationGroup>();
  // The pile must not be empty. Face-down cards lie below face-up ones, so a face-down top means
  // that the pile has no other card to unlock or lock.
  if (!pile.Top()->faceUp) {
    TurnUp(*group, pile.Top());
    return group;
  }
  const int runBase = pile.Count() - RunLength(pile, pile.Count());
  for (int position = pile.Count() - 1; position >= 0; --position) {
    Card* card = pile.cards[position];
    // Only cards whose state is wrong get an operation. If a touchable 9, 8, 7 loses its 8, the
    // run length is 1 and runBase is 1, so the 9 at position 0 is locked and the 7 is left alone.
    if (card->beCanTouch != (position >= runBase)) group->Add<OperationActive>(card);
  }
  return group;
}

}  // namespace CardGame::Spider
