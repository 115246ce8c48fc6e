#include "seeds/players.h"

#include <limits>

#include "seeds/replay.h"
#include "seeds/search_tree.h"

namespace seeds {
namespace {

using namespace CardGame;
using namespace CardGame::Spider;

// A hint can send back the cards that have just filled an empty pile, for ever.
constexpr int kMostFillsPerDeal = 30;
constexpr int kPlanningBudget = 300;
// How far the planner's judgement of a position may be off.
constexpr int kPlanningWhim = 20;

template <class T>
const T& AnyOf(const std::vector<T>& choices, engine::Random& random) {
  return choices[random.Range(0, static_cast<int>(choices.size()))];
}

Outcome OutcomeOf(const Position& start, const Position& end) {
  return {end.IsWon(), start.FaceDownCount() - end.FaceDownCount()};
}

// Moves any run that covers other cards, or a part of it, onto an empty pile.
bool FillEmptyPile(Round& round, engine::Random& random) {
  auto& piles = round.table().tableau.piles;
  const Pile* empty = FirstEmptyPile(piles);
  if (!empty) return false;
  Moves fills;
  for (const Pile& pile : piles) {
    const int runLength = static_cast<int>(TouchableRun(pile).size());
    if (runLength < pile.Count()) fills.push_back({pile.index(), empty->index(), runLength});
  }
  if (fills.empty()) return false;
  Move fill = AnyOf(fills, random);
  if (random.Range(0, 2) == 0) fill.count = random.Range(1, fill.count + 1);
  return PlayMove(round, fill);
}

bool FollowHint(Round& round, bool takesFirst, engine::Random& random) {
  const UserSteps hints = round.HintMoves();
  if (hints.empty() || hints.front()->solutionType != UserSolutionType::MoveCards) return false;
  round.OnDragEnd(takesFirst ? hints.front() : AnyOf(hints, random));
  round.CheckCollect();
  return true;
}

// The moves to the best position in sight that turns a card up or is tidier than this one.
Moves Plan(const Position& position, engine::Random& random) {
  SearchTree tree(position);
  Frontier frontier;
  frontier.Push(0, SearchTree::kRoot);
  SearchTree::Node best = SearchTree::kRoot;
  int bestCost = std::numeric_limits<int>::max();
  const int disorder = position.Disorder();
  const int faceDown = position.FaceDownCount();
  Moves moves;
  while (!frontier.Empty() && tree.Size() < kPlanningBudget) {
    const SearchTree::Node parent = frontier.Pop();
    tree.PositionAt(parent).ListMoves(moves);
    for (const Move move : moves) {
      const auto node = tree.Extend(parent, move);
      if (!node) continue;
      const int newDisorder = tree.PositionAt(*node).Disorder();
      const bool turnsCardUp = tree.PositionAt(*node).FaceDownCount() < faceDown;
      const int cost = newDisorder + tree.DepthOf(*node) + random.Range(0, kPlanningWhim);
      // What lies beyond a card that is still face down cannot be planned.
      if (!turnsCardUp) frontier.Push(cost, *node);
      if ((turnsCardUp || newDisorder < disorder) && cost < bestCost) {
        best = *node;
        bestCost = cost;
      }
    }
  }
  return tree.PathTo(best);
}

}  // namespace

Outcome PlayByHints(const Deal& deal, GameMode gameMode, engine::Random& random) {
  Round round;
  round.InitByDatas(deal, gameMode);
  const Position start(round.table());
  // Some beginners always take the first hint, some any hint, some now one and now the other.
  const int firstHintsInTwo = random.Range(0, 3);
  const auto takesFirst = [&] { return random.Range(0, 2) < firstHintsInTwo; };
  // And some would rather deal than fill an empty pile.
  const bool dealsFirst = random.Range(0, 2) == 0;
  do {
    int fillsLeft = dealsFirst && round.table().hand.NextPile() ? 0 : kMostFillsPerDeal;
    while (FollowHint(round, takesFirst(), random) ||
           (fillsLeft-- > 0 && FillEmptyPile(round, random))) {
    }
  } while (PlayMove(round, Move::Deal()));
  return OutcomeOf(start, Position(round.table()));
}

Outcome PlayByPlanning(const Deal& deal, GameMode gameMode, engine::Random& random) {
  const Position start(Table(deal, gameMode));
  Position position = start;
  while (!position.IsWon()) {
    Moves plan = Plan(position, random);
    if (plan.empty() && position.DealsLeft() == 0) break;
    if (plan.empty()) plan.push_back(Move::Deal());
    for (const Move move : plan) position.Play(move);
  }
  return OutcomeOf(start, position);
}

}  // namespace seeds
