/*
 * Finds the piles a card can go to and ranks them. FindTargets does the matching for both taps and
 * hints; hints also drop pointless moves and add a bonus for what leaving the old place achieves.
 * The tiers of priority lie far enough apart that no bonus lifts a move to another suit above one
 * to the same suit. Empty piles are not offered as targets.
 */
#include "cardgame/spider/rules/move_candidates.h"

#include <algorithm>

#include "cardgame/rules/intro_sort.h"

namespace CardGame::Spider {
namespace {

constexpr int kFinishingPriority = 100000;
constexpr int kSameSuitPriority = 10000;
constexpr int kDifferentSuitPriority = 10;
// For leaving a face-down card.
constexpr int kUncoverBonus = 1000;
// For leaving a face-up card that cannot be picked up yet.
constexpr int kFreeBonus = 100;

enum class Match { SameSuit, DifferentSuit };

void SortByPriority(MatchPiles& candidates) {
  IntroSort(candidates, [](const auto& a, const auto& b) { return a.priority > b.priority; });
}

MatchPiles FindTargets(Table& table, Card& card, Match match, int bonus = 0) {
  MatchPiles targets;
  for (Pile& pile : table.tableau.piles) {
    const Card* top = pile.Top();
    if (!top || &pile == card.pile || !card.IsOneBelow(*top)) continue;
    if ((top->suit == card.suit) != (match == Match::SameSuit)) continue;
    // A same-suit target gains from a long run and another suit loses by it: with 4 cards in the
    // target's run, the priorities are 10003 and 7.
    const int runBeneathTop = static_cast<int>(TouchableRun(pile).size()) - 1;
    const int priority = match == Match::SameSuit ? kSameSuitPriority + runBeneathTop
                                                  : kDifferentSuitPriority - runBeneathTop;
    targets.push_back({&card, &pile, priority + bonus});
  }
  // AddBestUnlessOutranked relies on the best target being in front.
  SortByPriority(targets);
  return targets;
}

int BonusForLeaving(const Card* beneath) {
  // Emptying a pile earns no bonus.
  if (!beneath) return 0;
  if (!beneath->faceUp) return kUncoverBonus;
  return beneath->beCanTouch ? 0 : kFreeBonus;
}

// A hint never moves a card off a place that is as good as the one it would go to.
MatchPiles GetSameSuitPiles(Table& table, Card& card) {
  const Card* beneath = CardBeneath(card);
  if (beneath && beneath->faceUp && card.Continues(*beneath)) return {};
  return FindTargets(table, card, Match::SameSuit, BonusForLeaving(beneath));
}

MatchPiles GetDifferentSuiPiles(Table& table, Card& card) {
  const Card* beneath = CardBeneath(card);
  // The suit is not compared here: a seven on any face-up eight gains nothing from an eight of
  // another suit, though GetSameSuitPiles may still move it to its own.
  if (beneath && beneath->faceUp && card.IsOneBelow(*beneath)) return {};
  return FindTargets(table, card, Match::DifferentSuit, BonusForLeaving(beneath));
}

// The moves of the source's run, or of a part of it, that complete a run from King to Ace.
MatchPiles GetCollectPiles(Table& table, const Pile& source) {
  MatchPiles moves;
  if (source.Empty() || source.Top()->value != Card::Value::VA) return moves;
  for (Pile& target : table.tableau.piles) {
    const auto targetRun = TouchableRun(target);
    if (&target == &source || targetRun.empty()) continue;
    if (targetRun.front()->value != Card::Value::VK) continue;
    // Looks for the card that fits, not just the whole run: if the target runs from King to 8 and
    // the source from 9 to Ace, the 7 moves and the 9 and 8 stay.
    for (Card* card : TouchableRun(source)) {
      if (card->Continues(*target.Top())) moves.push_back({card, &target, kFinishingPriority});
    }
  }
  return moves;
}

void AddBestUnlessOutranked(MatchPiles& candidates, const MatchPiles& targets) {
  if (targets.empty()) return;
  const MatchPileInfo& best = targets.front();
  const auto outranks = [&](const MatchPileInfo& other) {
    // Only moves of the same card compete; different cards each keep their own.
    return other.card == best.card && other.priority > best.priority;
  };
  if (std::ranges::none_of(candidates, outranks)) candidates.push_back(best);
}

}  // namespace

MatchPiles GetClickCardSameSuitPiles(Table& table, Card& card) {
  return FindTargets(table, card, Match::SameSuit);
}

MatchPiles GetClickCardDifferentSuitPiles(Table& table, Card& card) {
  return FindTargets(table, card, Match::DifferentSuit);
}

MatchPiles GetHintCandidates(Table& table, bool withFinishingMoves) {
  MatchPiles candidates;
  // Collected first, so that a finishing move keeps out the weaker moves of the same card.
  if (withFinishingMoves) {
    for (const Pile& pile : table.tableau.piles) {
      std::ranges::copy(GetCollectPiles(table, pile), std::back_inserter(candidates));
    }
  }
  // Same suit goes first, because an added candidate is never removed: a card with a move at 10000
  // then drops its move at 10, while the reverse order would keep both.
  for (const auto findTargets : {GetSameSuitPiles, GetDifferentSuiPiles}) {
    for (const Pile& pile : table.tableau.piles) {
      const auto run = TouchableRun(pile);
      if (!run.empty()) AddBestUnlessOutranked(candidates, findTargets(table, *run.front()));
    }
  }
  SortByPriority(candidates);
  return candidates;
}

Card* CardBeneath(const Card& card) {
  // The card's `pile` must be set. If that pile no longer holds the card, the position is -1 and
  // the result is null.
  const int position = card.pile->PositionOf(card);
  return position > 0 ? card.pile->cards[position - 1] : nullptr;
}

}  // namespace CardGame::Spider
