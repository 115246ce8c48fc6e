/*
 * Finds the moves of a Klondike position and builds them as steps without making them. Most
 * finders first map each card index to the piles that would take that card, then look up the cards
 * that are free to move. The table changes only when a step is applied, so the later parts of a
 * step must be worked out for the table that the earlier parts will leave. Hints join several
 * finders in order of preference, while taps, drags, the wand and the reshuffle each have their
 * own search.
 */
#include "cardgame/klondike/rules/solutions.h"

#include "engine/core/random.h"

namespace CardGame::Solitaire {
namespace {

using Type = SolitaireRegion::Type;
using enum ScoredOperation;

// A card's index is its suit times 13 plus its value, the Ace being 0: 26 is the Ace of the third
// suit and 38 its King.
constexpr int kAces[] = {0, 13, 26, 39};
constexpr int kKings[] = {12, 25, 38, 51};

int Bit(ScoredOperation operation) { return static_cast<int>(operation); }

bool IsKing(const Card& card) { return card.value == Card::Value::VK; }
bool OtherColour(const Card& a, const Card& b) { return a.IsRed() != b.IsRed(); }
bool IsTop(const Card& card) { return card.pile && card.pile->Top() == &card; }
// The card must lie in a pile; callers test for a null pile first.
Type RegionOf(const Card& card) { return SolitaireRegion::TypeOf(*card.pile); }

template <class Pile>
std::vector<Pile*> InOrder(std::vector<Pile>& piles, FindOrder order) {
  std::vector<Pile*> ordered;
  // The pointers go to the vector's own elements, so they hold only while the vector of piles is
  // not resized.
  for (Pile& pile : piles) ordered.push_back(&pile);
  if (order == FindOrder::R2L) std::ranges::reverse(ordered);
  return ordered;
}

// Moves `length` cards off the top of `from`. When that leaves a face-down tableau card on top,
// the move turns it over and earns the uncover. `fromCount` is the pile's size when the move is
// made, if an earlier part of the step changes it.
std::shared_ptr<Operation> Move(Pile& from, Pile& to, int length, int& scoreHints,
                                int fromCount = -1) {
  auto transfer = std::make_shared<OperationPileTrans>(from, to, length);
  // This is the position of the card left on top: 5 cards less 2 moved gives 2, the third from the
  // bottom. It is negative when the move empties the pile, and then there is nothing to turn over.
  const int below = (fromCount < 0 ? from.Count() : fromCount) - length - 1;
  if (SolitaireRegion::TypeOf(from) != Type::Tableau || below < 0 || from.cards[below]->faceUp) {
    return transfer;
  }
  scoreHints |= Bit(TableauUncover);
  // The card is looked up now, while the pile is still whole, but turned only after the transfer.
  return std::make_shared<OperationGroup>(
      Operations{transfer, std::make_shared<OperationFlip>(*from.cards[below])});
}

template <class StepType, class SolutionType>
std::shared_ptr<StepType> MakeStep(SolutionType type, int scoreHints, Operations operations) {
  auto step = std::make_shared<StepType>(type);
  step->scoreHints = scoreHints;
  step->operations = std::move(operations);
  return step;
}

ComStepPtr MakeMove(ComSolutionType type, int scoreHints, Pile& from, Pile& to, int length) {
  // Move may add the uncover bit to scoreHints, so it has to finish before the hints are passed
  // on. Merging the two lines would leave the order of evaluation open.
  auto operation = Move(from, to, length, scoreHints);
  return MakeStep<ComStep>(type, scoreHints, {std::move(operation)});
}

UserStepPtr MakeUserMove(UserSolutionType type, int scoreHints, Pile& from, Pile& to, int length) {
  auto operation = Move(from, to, length, scoreHints);
  return MakeStep<UserStep>(type, scoreHints, {std::move(operation)});
}

UserStepPtr Refusal(Card& card) {
  return MakeStep<UserStep>(UserSolutionType::NoSolution, 0,
                            {std::make_shared<OperationError>(card)});
}

// Every pile that would take each card: foundations from the last to the first.
PileLists ManualFoundationMap(Table& table) {
  PileLists map;
  for (auto pile = table.foundation.piles.rbegin(); pile != table.foundation.piles.rend(); ++pile) {
    if (pile->Empty()) {
      // Each empty foundation is listed for each Ace, so a dragged Ace may be dropped on whichever
      // the player picks.
      for (const int ace : kAces) map[ace].push_back(&*pile);
    } else if (const int next = Card::Rules::GetNextSameSuitCardIndex(pile->Top()->index());
               next != Card::kNoCard) {
      map[next].push_back(&*pile);
    }
  }
  return map;
}

PileLists ManualTableauMap(Table& table) {
  PileLists map;
  for (Pile& pile : table.tableau.piles) {
    if (pile.Empty()) {
      // Here a King may go to every empty column, whereas ComTableauMap offers just one.
      for (const int king : kKings) map[king].push_back(&pile);
    } else if (const auto below = Card::Rules::GetPreDifferentColorCardIndex(pile.Top()->index())) {
      for (const int card : *below) map[card].push_back(&pile);
    }
  }
  return map;
}

FoundationMap FoundationMapOf(Table& table, bool skipPlacedAces) {
  FoundationMap map{};
  // Walking backwards lets earlier piles overwrite later ones: if the second and fourth
  // foundations are empty, the Aces end up mapped to the second.
  for (auto pile = table.foundation.piles.rbegin(); pile != table.foundation.piles.rend(); ++pile) {
    if (pile->Empty()) {
      for (const int ace : kAces) {
        const Pile* lying = table.GetCard(ace).pile;
        const bool placed = lying && SolitaireRegion::TypeOf(*lying) == Type::Foundation;
        // An Ace that is already home would still match another empty foundation; the wand has to
        // skip it.
        if (!skipPlacedAces || !placed) map[ace] = &*pile;
      }
    } else if (const int next = Card::Rules::GetNextSameSuitCardIndex(pile->Top()->index());
               next != Card::kNoCard) {
      map[next] = &*pile;
    }
  }
  return map;
}

}  // namespace

FoundationMap ComFoundationMap(Table& table) { return FoundationMapOf(table, false); }

PileLists ComTableauMap(Table& table, FindOrder order) {
  PileLists map;
  for (Pile* pile : InOrder(table.tableau.piles, order)) {
    if (pile->Empty()) {
      for (const int king : kKings) {
        // Empty columns are equal for play, so a King gets only the first in the search order,
        // which saves repeated hints.
        if (map[king].empty()) map[king].push_back(pile);
      }
    } else if (const auto below =
                   Card::Rules::GetPreDifferentColorCardIndex(pile->Top()->index())) {
      for (const int card : *below) map[card].push_back(pile);
    }
  }
  return map;
}

ComSteps ComSolutionTableauToFoundation::Find(Table& table, FindOrder) const {
  const FoundationMap foundations = ComFoundationMap(table);
  ComSteps steps;
  for (Pile& pile : table.tableau.piles) {
    // The map holds null for a card that no foundation takes at present.
    if (pile.Empty() || !foundations[pile.Top()->index()]) continue;
    steps.push_back(MakeMove(ComSolutionType::TableauToFoundation, Bit(TableauToFoundation), pile,
                             *foundations[pile.Top()->index()], 1));
  }
  return steps;
}

ComSteps ComSolutionWasteToFoundation::Find(Table& table, FindOrder) const {
  Pile& waste = table.waste.pile;
  if (waste.Empty()) return {};
  Pile* target = ComFoundationMap(table)[waste.Top()->index()];
  if (!target) return {};
  return {MakeMove(ComSolutionType::WasteToFoundation, Bit(WasteToFoundation), waste, *target, 1)};
}

ComSteps ComSolutionTableauSwapSingle::Find(Table& table, FindOrder order) const {
  const PileLists targets = ComTableauMap(table, order);
  ComSteps steps;
  for (Pile* pile : InOrder(table.tableau.piles, order)) {
    const Card* first = FirstFaceUp(*pile);
    const int hidden = FaceDownBelowRun(*pile);
    // An empty column has no face-up card. A King with nothing hidden under it would only change
    // one empty column for another.
    if (!first || (hidden == 0 && IsKing(*first))) continue;
    for (Pile* target : targets[first->index()]) {
      // The whole face-up run moves: of 6 cards with 2 face down, the upper 4 go.
      steps.push_back(
          MakeMove(ComSolutionType::TableauSwapSingle, 0, *pile, *target, pile->Count() - hidden));
    }
  }
  return steps;
}

ComSteps ComSolutionWasteToTableau::Find(Table& table, FindOrder order) const {
  Pile& waste = table.waste.pile;
  if (waste.Empty()) return {};
  const PileLists targets = ComTableauMap(table, order);
  ComSteps steps;
  for (Pile* target : targets[waste.Top()->index()]) {
    steps.push_back(
        MakeMove(ComSolutionType::WasteToTableau, Bit(WasteToTableau), waste, *target, 1));
  }
  return steps;
}

ComSteps ComSolutionTableauSwapComplex::Find(Table& table, FindOrder order) const {
  const FoundationMap foundations = ComFoundationMap(table);
  const PileLists targets = ComTableauMap(table, order);
  ComSteps steps;
  for (Pile* pile : InOrder(table.tableau.piles, order)) {
    // The card under the moved part must be face up as well, so the search starts one above the
    // lowest face-up card. With 7 cards and 2 hidden, it tries positions 3 to 6.
    for (int position = FaceDownBelowRun(*pile) + 1; position < pile->Count(); ++position) {
      const Card& moved = *pile->cards[position];
      Pile* freed = foundations[pile->cards[position - 1]->index()];
      if (targets[moved.index()].empty() || !freed) continue;
      int scoreHints = Bit(TableauToFoundation);
      Operations parts{std::make_shared<OperationPileTrans>(*pile, *targets[moved.index()].front(),
                                                            pile->Count() - position)};
      // By the time this part runs, the run above has gone and the pile holds just `position`
      // cards, so that count is passed on. With 7 cards, 2 hidden and position 3, the freed card
      // is at 2 and the one turned over is at 1.
      parts.push_back(Move(*pile, *freed, 1, scoreHints, position));
      steps.push_back(
          MakeStep<ComStep>(ComSolutionType::TableauSwapComplex, scoreHints, std::move(parts)));
    }
  }
  return steps;
}

ComSteps ComSolutionFoundationBackflow::Find(Table& table, FindOrder order) const {
  const Card* waste = table.waste.pile.Top();
  if (!waste) return {};
  const PileLists targets = ComTableauMap(table, order);
  ComSteps steps;
  for (Pile* foundation : InOrder(table.foundation.piles, order)) {
    const Card* back = foundation->Top();
    if (!back || targets[back->index()].empty()) continue;
    // For example, a red Eight comes back from its foundation to a black Nine, the black Seven
    // from the waste goes on it, and a run that starts with a red Six follows.
    if (!waste->IsOneBelow(*back) || !OtherColour(*waste, *back)) continue;
    for (Pile* run : InOrder(table.tableau.piles, order)) {
      const Card* first = FirstFaceUp(*run);
      // Without a run that can follow, the detour is not offered.
      if (!first || !first->IsOneBelow(*waste) || !OtherColour(*first, *waste)) continue;
      for (Pile* target : targets[back->index()]) {
        int scoreHints = FoundationToTableau | WasteToTableau;
        // The parts build downwards on one column, so they must stay in this order: foundation
        // card, waste card, run.
        Operations parts{std::make_shared<OperationPileTrans>(*foundation, *target, 1),
                         std::make_shared<OperationPileTrans>(table.waste.pile, *target, 1)};
        parts.push_back(Move(*run, *target, run->Count() - FaceDownBelowRun(*run), scoreHints));
        steps.push_back(
            MakeStep<ComStep>(ComSolutionType::FoundationBackflow, scoreHints, std::move(parts)));
      }
    }
  }
  return steps;
}

std::shared_ptr<OperationGroup> DrawGroup(Table& table, GameMode gameMode) {
  Pile& stock = table.hand.pile;
  // A short stock gives what it has: with 2 cards left, drawing three takes 2.
  const int count = std::min(gameMode == GameMode::Draw1Card ? 1 : 3, stock.Count());
  auto group = std::make_shared<OperationGroup>();
  for (int k = 0; k < count; ++k) {
    // Nothing has moved yet, so the cards are counted down from the present top: with 10 in the
    // stock, positions 9, 8 and 7. The transfers run one by one and meet the same cards in the
    // same order. The round counts drawn cards by these pairs, so each card must add exactly two
    // operations.
    group->Add(std::make_shared<OperationFlip>(*stock.cards[stock.Count() - 1 - k]));
    group->Add(std::make_shared<OperationPileTrans>(stock, table.waste.pile, 1));
  }
  return group;
}

std::shared_ptr<OperationGroup> RecycleGroup(Table& table) {
  Pile& waste = table.waste.pile;
  auto group = std::make_shared<OperationGroup>();
  // Going from the top of the waste downwards puts the card drawn first back on top of the stock,
  // so the next pass brings the cards in the same order.
  for (auto card = waste.cards.rbegin(); card != waste.cards.rend(); ++card) {
    group->Add(std::make_shared<OperationFlip>(**card));
    group->Add(std::make_shared<OperationPileTrans>(waste, table.hand.pile, 1));
  }
  return group;
}

ComSteps ComSolutionDraw::Find(Table& table, FindOrder) const {
  // A recycle is offered only once the stock is empty; with the waste empty too there is nothing
  // to do.
  if (!table.hand.pile.Empty()) {
    return {MakeStep<ComStep>(ComSolutionType::Draw, 0, {DrawGroup(table, m_gameMode)})};
  }
  if (table.waste.pile.Empty()) return {};
  return {MakeStep<ComStep>(ComSolutionType::WasteToHand, Bit(WasteToHand), {RecycleGroup(table)})};
}

ComSteps HintSolution::Find(Table& table, GameMode gameMode) const {
  const ComSolutionTableauToFoundation tableauToFoundation;
  const ComSolutionWasteToFoundation wasteToFoundation;
  const ComSolutionTableauSwapSingle swapSingle;
  const ComSolutionWasteToTableau wasteToTableau;
  const ComSolutionTableauSwapComplex swapComplex;
  const ComSolutionFoundationBackflow backflow;
  const ComSolutionDraw draw(gameMode);
  // The order is the order of preference. Auto-completion plays the first step of the joined list,
  // and the round looks for a draw at its end, so the draw finder must stay last.
  const ComSolution* const finders[] = {
      &tableauToFoundation, &wasteToFoundation, &swapSingle, &wasteToTableau,
      &swapComplex,         &backflow,          &draw};
  ComSteps steps;
  for (const ComSolution* finder : finders) {
    for (ComStepPtr& step : finder->Find(table, FindOrder::L2R)) steps.push_back(std::move(step));
  }
  return steps;
}

std::shared_ptr<MagicStep> MagicSolution::Find(Table& table) const {
  // Placed Aces are left out, or the search below, which starts with the Aces, could move one from
  // foundation to foundation.
  const FoundationMap foundations = FoundationMapOf(table, true);
  // Values form the outer loop, so all four Aces are tried before any Two.
  for (int value = 0; value < Card::kValueCount; ++value) {
    for (int suit = 0; suit < Card::kSuitCount; ++suit) {
      Card& card = table.GetCard(suit * Card::kValueCount + value);
      Pile* target = foundations[card.index()];
      if (!target || !card.pile) continue;

      Pile& source = *card.pile;
      const int position = source.PositionOf(card);
      auto step = std::make_shared<MagicStep>(card);
      step->scoreHints = Bit(UseMagic);
      // The card may lie anywhere in its pile, so its position is given explicitly; the target's
      // count is the place just above its present top.
      auto transfer =
          std::make_shared<OperationPileTrans>(source, *target, 1, position, target->Count());
      // Only taking the top card can bare a hidden one. A card pulled from the middle leaves the
      // top as it was, so nothing else is turned.
      const bool uncovers = SolitaireRegion::TypeOf(source) == Type::Tableau && IsTop(card) &&
                            position > 0 && !source.cards[position - 1]->faceUp;
      if (uncovers) {
        step->scoreHints |= Bit(TableauUncover);
        step->operations.push_back(std::make_shared<OperationGroup>(
            Operations{transfer, std::make_shared<OperationFlip>(*source.cards[position - 1])}));
      } else if (!card.faceUp) {
        // A card from the stock or from the hidden part of a column arrives face down and is
        // turned on the foundation.
        step->operations.push_back(std::make_shared<OperationGroup>(
            Operations{transfer, std::make_shared<OperationFlip>(card)}));
      } else {
        step->operations.push_back(transfer);
      }
      return step;
    }
  }
  return nullptr;
}

std::shared_ptr<ShuffleStep> ShuffleSolution::Find(Table& table) const {
  const int wasteCount = table.waste.pile.Count();
  const int stockCount = table.hand.pile.Count();
  std::vector<int> hidden;
  for (const Pile& pile : table.tableau.piles) hidden.push_back(FaceDownBelowRun(pile));
  // There must be a card in stock or waste and at least one hidden in a column, or no step is
  // made.
  if (wasteCount + stockCount == 0 || std::ranges::count(hidden, 0) == std::ssize(hidden)) {
    return nullptr;
  }

  const std::string oldText = table.Serialize();
  Table scratch;
  // The reshuffle is played out on a copy, so the real table stays as it is until the step is
  // applied.
  scratch.Deserialize(oldText);
  std::vector<Card*> cards;
  const auto take = [&](Pile& pile, int count, bool turnDown) {
    for (int k = 0; k < count; ++k) {
      cards.push_back(pile.cards[k]);
      // Waste cards are turned down while they are gathered; whichever cards are dealt to the
      // waste later are turned up again.
      if (turnDown) cards.back()->faceUp = false;
    }
    // Cards are taken from the bottom, where a column's hidden cards lie, so its face-up run stays
    // in place.
    pile.cards.erase(pile.cards.begin(), pile.cards.begin() + count);
  };
  take(scratch.waste.pile, wasteCount, true);
  take(scratch.hand.pile, stockCount, false);
  for (int p = 0; p < Tableau::kPileCount; ++p) take(scratch.tableau.piles[p], hidden[p], false);

  // A swap with any partner, over the whole list, as the game has always shuffled.
  const int total = static_cast<int>(cards.size());
  for (int k = 0; k < total; ++k) {
    std::swap(cards[k], cards[engine::Random::Shared().Range(0, total)]);
  }
  for (Card* card : cards) scratch.shuffleArea.pile.PlaceCard(*card);
  // This text ends the first operation and begins the second, so the step passes through a table
  // with the loose cards gathered in the shuffle area.
  const std::string middleText = scratch.Serialize();

  auto next = cards.begin();
  // Each place gets back as many cards as it gave. With 4 in the waste, 10 in the stock and 12
  // hidden, the first 4 of the list go to the waste, the next 10 to the stock and the last 12
  // under the columns.
  for (int k = 0; k < wasteCount; ++k, ++next) {
    (*next)->faceUp = true;
    scratch.waste.pile.PlaceCard(**next);
  }
  for (int k = 0; k < stockCount; ++k, ++next) scratch.hand.pile.PlaceCard(**next);
  for (int p = 0; p < Tableau::kPileCount; ++p) {
    Pile& pile = scratch.tableau.piles[p];
    for (int k = 0; k < hidden[p]; ++k, ++next) {
      // Inserting at the front puts the card beneath the face-up run. The vector is changed
      // directly, so the card's own pile has to be set as well.
      pile.cards.insert(pile.cards.begin(), *next);
      (*next)->pile = &pile;
    }
  }
  // This has to come before the final text is written, which must show the shuffle area empty.
  scratch.shuffleArea.pile.ClearCards();

  auto step = std::make_shared<ShuffleStep>();
  step->scoreHints = Bit(UseShuffle);
  step->operations = {std::make_shared<OperationSnapshot>(table, oldText, middleText),
                      std::make_shared<OperationSnapshot>(table, middleText, scratch.Serialize())};
  return step;
}

UserStepPtr UserAutomaticSolution::Find(Card& card, Table& table) const {
  // Null means that the tap is ignored, whereas a refusal is a step that marks the card as having
  // nowhere to go.
  if (!card.pile) return nullptr;
  using enum UserSolutionType;
  Pile& pile = *card.pile;
  const FoundationMap foundations = ComFoundationMap(table);
  const PileLists tableau = ComTableauMap(table, FindOrder::L2R);
  const auto tableauTarget = [&]() -> Pile* {
    const auto& targets = tableau[card.index()];
    return targets.empty() ? nullptr : targets.front();
  };

  switch (RegionOf(card)) {
    case Type::Waste:
      if (!IsTop(card)) return nullptr;
      // A foundation is preferred; the tableau is tried only when none takes the card.
      if (Pile* target = foundations[card.index()])
        return MakeUserMove(WasteToFoundation, Bit(ScoredOperation::WasteToFoundation), pile,
                            *target, 1);
      if (Pile* target = tableauTarget())
        return MakeUserMove(WasteToTableau, Bit(ScoredOperation::WasteToTableau), pile, *target, 1);
      return Refusal(card);
    case Type::Hand:
      if (!IsTop(card)) return nullptr;
      return MakeStep<UserStep>(Draw, 0, {DrawGroup(table, m_gameMode)});
    case Type::Foundation:
      if (!IsTop(card)) return nullptr;
      if (Pile* target = tableauTarget())
        return MakeUserMove(FoundationToTableau, Bit(ScoredOperation::FoundationToTableau), pile,
                            *target, 1);
      return Refusal(card);
    case Type::Tableau:
      if (!card.faceUp) return nullptr;
      // Only the top card may leave for a foundation. A face-up card further down falls through to
      // the tableau move.
      if (Pile* target = foundations[card.index()]; target && IsTop(card))
        return MakeUserMove(TableauToFoundation, Bit(ScoredOperation::TableauToFoundation), pile,
                            *target, 1);
      if (Pile* target = tableauTarget())
        return MakeUserMove(TableauSwap, 0, pile, *target, pile.Count() - pile.PositionOf(card));
      return Refusal(card);
    default:
      return Refusal(card);
  }
}

UserStepPtr UserAutomaticSolution::Find(Pile& pile, Table& table) const {
  // Only the empty stock reacts to a tap on the pile itself, and only if the waste has cards to
  // return; a tap on its top card draws.
  if (&pile != &table.hand.pile || !pile.Empty() || table.waste.pile.Empty()) return nullptr;
  return MakeStep<UserStep>(UserSolutionType::WasteToHand, Bit(WasteToHand), {RecycleGroup(table)});
}

bool UserManualSolution::CanBeOperatedManually(const Card& card) const {
  if (!card.pile) return false;
  switch (RegionOf(card)) {
    case Type::Tableau:
      return card.faceUp;
    case Type::Foundation:
    case Type::Waste:
      return IsTop(card);
    default:
      return false;
  }
}

UserSteps UserManualSolution::Find(Card& card, Table& table) const {
  if (!card.pile || !CanBeOperatedManually(card)) return {};
  using enum UserSolutionType;
  Pile& pile = *card.pile;
  const PileLists foundations = ManualFoundationMap(table);
  const PileLists tableau = ManualTableauMap(table);
  UserSteps drops;
  // A value of zero, which is no enumerator, stands for a move without points of its own.
  const auto add = [&](UserSolutionType type, ScoredOperation points, const PileLists& targets,
                       int length) {
    for (Pile* target : targets[card.index()]) {
      // Each drop is a complete step with its own uncover and hints, so the caller can apply
      // whichever one is chosen.
      drops.push_back(
          MakeUserMove(type, points == ScoredOperation{} ? 0 : Bit(points), pile, *target, length));
    }
  };

  switch (RegionOf(card)) {
    case Type::Waste:
      add(WasteToFoundation, ScoredOperation::WasteToFoundation, foundations, 1);
      add(WasteToTableau, ScoredOperation::WasteToTableau, tableau, 1);
      break;
    case Type::Foundation:
      add(FoundationToTableau, ScoredOperation::FoundationToTableau, tableau, 1);
      break;
    default:
      // A card with others on it can only move within the tableau, taking them along.
      if (IsTop(card))
        add(TableauToFoundation, ScoredOperation::TableauToFoundation, foundations, 1);
      add(TableauSwap, ScoredOperation{}, tableau, pile.Count() - pile.PositionOf(card));
      break;
  }
  return drops;
}

std::shared_ptr<WinAnimationStep> WinAnimationSolution::ShowAnimation(Table& table) const {
  auto step = std::make_shared<WinAnimationStep>();
  // The operation keeps a pointer to the table and reads it when applied, so the table must
  // outlive the step.
  step->operations.push_back(std::make_shared<OperationShowWinAnimation>(table));
  return step;
}

std::shared_ptr<WinAnimationStep> WinAnimationSolution::EndAnimation(Table& table) const {
  auto step = std::make_shared<WinAnimationStep>();
  step->operations.push_back(std::make_shared<OperationEndWinAnimation>(table));
  return step;
}

}  // namespace CardGame::Solitaire
