/*
 * Runs a deal from its start to a win or a dead end. Input becomes a step from SpiderSolutions,
 * which Play applies, scores and pushes on the undo stack. A move does not collect the run it
 * finishes: CheckCollect has to be called afterwards and folds the collection into the step on top
 * of the stack, so that one undo takes back both. The wand also needs two calls, CanMagic and then
 * UseMagicTest, and IsWandAtWork holds other play off in between.
 */
#include "cardgame/spider/rules/round.h"

#include <algorithm>
#include <numeric>

#include "cardgame/spider/rules/move_candidates.h"
#include "cardgame/spider/rules/spider_solutions.h"
#include "cardgame/spider/rules/table_check.h"
#include "engine/core/random.h"

namespace CardGame::Spider {
namespace {

constexpr auto kCollected = ScoreRule::OperationType::TableauToFoundation;

// Looking at the bottom card is enough: the touchable cards of a pile lie on top, so a touchable
// bottom card means that the whole pile is one run. Empty piles do not count as locked.
bool HasLockedCard(const Tableau& tableau) {
  return std::ranges::any_of(tableau.piles, [](const Pile& pile) {
    return !pile.Empty() && !pile.cards.front()->beCanTouch;
  });
}

// What to suggest when no card has a useful move.
std::optional<UserSolutionType> FallbackHint(Table& table) {
  // An empty pile gives a hint even when the stock is used up, so FailIfStuck never fails a deal
  // that has one.
  if (FirstEmptyPile(table.tableau.piles)) {
    return HasLockedCard(table.tableau) ? UserSolutionType::EmptyPile : UserSolutionType::Draw;
  }
  if (table.hand.NextPile()) return UserSolutionType::Draw;
  return std::nullopt;
}

// The piles on which the step may have finished a run.
std::vector<const Pile*> PilesBuiltOn(const SpiderStep& step, const Tableau& tableau) {
  std::vector<const Pile*> piles;
  const auto* userStep = dynamic_cast<const UserStep*>(&step);
  // Steps of other kinds name no piles, which makes CheckCollect leave them alone.
  if (!userStep) return piles;
  switch (userStep->solutionType) {
    case UserSolutionType::MoveCards:
      if (const auto* transfer = step.FirstTransfer()) piles.push_back(transfer->to());
      break;
    case UserSolutionType::Draw:
    case UserSolutionType::Magic:
      for (const Pile& pile : tableau.piles) piles.push_back(&pile);
      break;
    // Collect ends up here too, so a step whose run has been collected is not examined again by a
    // later CheckCollect.
    default:
      break;
  }
  return piles;
}

}  // namespace

void Round::InitByDatas(Deal datas, GameMode gameMode) {
  // Has to come before the call to Begin, whose argument moves the deal away.
  auto table = std::make_unique<Table>(datas, gameMode);
  Begin({.gameMode = gameMode,
         .defaultDatas = std::move(datas),
         .scores = ScoreRule::Of(gameMode).startedScore(),
         .status = Status::Playing},
        std::move(table), {});
}

void Round::InitByRandom(GameMode gameMode) {
  Deal datas(kCardCount);
  // Starting from one of each number and only swapping keeps every card in the deal exactly once.
  std::iota(datas.begin(), datas.end(), 0);
  // Every slot swaps with any slot. That is slightly biased, and meant to stay so.
  for (auto& slot : datas) std::swap(slot, datas[engine::Random::Shared().Range(0, kCardCount)]);
  InitByDatas(std::move(datas), gameMode);
}

void Round::InitDataBySavedObj(const SavedRound& savedRound) {
  // The table and the steps are built in local variables, and Begin is reached only when nothing
  // has thrown. Until then the current round is not touched.
  auto table = std::make_unique<Table>(Deal(), savedRound.gameMode);
  UndoStack steps;
  const char* reading = "table: ";
  try {
    table->Deserialize(savedRound.tableSnapshot);
    CheckTable(*table);
    reading = "undo log: ";
    // The table must be filled and checked first, because the steps are read against it and point
    // to its cards and piles. Handing over the unique_ptr later does not move the Table itself, so
    // those pointers stay valid.
    steps = UndoStack::FromLog(savedRound.userStepsSnapshot, *table);
    CheckUndoSteps(*table, steps);
  } catch (const std::exception& error) {
    throw DamagedRecord(std::string(reading) + error.what());
  }
  // Only the RoundState part of the saved round is copied; the two snapshot texts are dropped
  // here.
  Begin(savedRound, std::move(table), std::move(steps));
}

void Round::Begin(RoundState state, std::unique_ptr<Table> table, UndoStack steps) {
  // The old clock has to stop before its id is overwritten below, or two clocks would add to the
  // play time.
  StopClock();
  m_state = std::move(state);
  m_table = std::move(table);
  m_userSteps = std::move(steps);
  m_isPausing = false;
  if (m_hooks.startClock) {
    m_countTimerID = m_hooks.startClock(*this, [this](float dt) { RefreshOneFrame(dt); });
  }
  // A restored Standby gives way here to a status worked out from the cards, while Failed and Win
  // are kept.
  RefreshStatus(false);
}

std::string Round::jsonString() const {
  return WriteSaveRecord(m_state, m_table->Serialize(), m_userSteps.EscapedEntries());
}

UserStepPtr Round::OnCardClick(Card& card) {
  if (!TakesInput() || !IsMovable(card)) return nullptr;
  auto step = SpiderSolutions::GetClickCardMatchPiles(*m_table, card);
  if (step->solutionType != UserSolutionType::NoSolution) Play(step);
  RefreshStatus(false);
  StoreDeal();
  return step;
}

UserSteps Round::OnDrag(Card& dragCard) {
  if (IsWandAtWork() || !IsMovable(dragCard)) return {};
  return SpiderSolutions::GetDragMatchPiles(*m_table, dragCard);
}

UserStepPtr Round::OnDragEnd(UserStepPtr step) {
  if (!step || IsWandAtWork()) return nullptr;
  Play(step);
  RefreshStatus(false);
  StoreDeal();
  return step;
}

UserStepPtr Round::OnPileClick() {
  Pile* pile = TakesInput() ? m_table->hand.NextPile() : nullptr;
  if (!pile) return nullptr;
  auto step = SpiderSolutions::DrawCards(*pile, *m_table);
  Play(step);
  StoreDeal();
  return step;
}

bool Round::Undo() {
  if (!TakesInput() || m_userSteps.Empty()) return false;
  DoOneStep(*m_userSteps.Pop(), false);
  // RefreshStatus returns early on Failed and keeps Autocompletable, so without this reset the
  // status from before the undo would stick.
  m_state.status = Status::Playing;
  RefreshStatus(true);
  return true;
}

UserStepPtr Round::CheckCollect() {
  if (m_userSteps.Empty() || status() == Status::Win || IsWandAtWork()) return nullptr;
  const auto piles = PilesBuiltOn(m_userSteps.Top(), m_table->tableau);
  auto collections = std::make_shared<UserStep>();
  for (auto pile = piles.begin(); pile != piles.end(); ++pile) {
    auto group = CollectCards(**pile);
    if (!group) continue;
    collections->operations.push_back(std::move(group));
    // Only the piles not yet looked at are passed on. If a run waits on one of them, the deal is
    // not judged yet, since collecting it may free a pile. After the last pile the list is empty
    // and the table is judged as it stands.
    FailIfStuck({std::next(pile), piles.end()});
    StoreDeal();
  }
  // A deal does not refresh the status itself, so this is where it is found to be stuck.
  if (collections->operations.empty() && piles.size() > 1) FailIfStuck({});
  return collections->operations.empty() ? nullptr : collections;
}

std::shared_ptr<OperationGroup> Round::CollectCards(const Pile& pile) {
  const auto run = SpiderSolutions::CheckCollectCards(pile);
  Pile* target = FirstEmptyPile(m_table->collection.piles);
  if (run.empty() || !target) return nullptr;
  auto group = SpiderSolutions::CollectCards(*target, run);
  group->Apply();

  // Replacing the hints means that an undo leaves the points for a card the step turned up.
  const UserStepPtr cause = PopUserStep();
  // The step leaves the stack while it is changed and goes back afterwards. It is now a Collect
  // step, whatever it was before.
  cause->operations.push_back(group);
  cause->scoreHints = static_cast<int>(kCollected);
  cause->solutionType = UserSolutionType::Collect;
  m_userSteps.Push(cause);

  // The group was applied directly and not through DoOneStep, so the points are added here and the
  // collection does not count as a move.
  m_state.scores += scoreRule().GetOperationScore(kCollected);
  // The target is the first empty pile, so when it is the last of the eight, the other seven are
  // already full and the deal is won.
  if (target == &m_table->collection.piles.back()) {
    m_state.status = Status::Win;
    m_state.scores += scoreRule().GetTimeBonus(timePassed());
    StopClock();
  }
  return group;
}

UserSteps Round::HintMoves() const {
  if (IsWandAtWork()) return {};
  UserSteps hints = SpiderSolutions::GetHintMatchPiles(*m_table, false);
  if (!hints.empty()) return hints;
  // This step carries only its type and no operations; it is a suggestion and not something to
  // play.
  if (const auto type = FallbackHint(*m_table)) hints.push_back(std::make_shared<UserStep>(*type));
  return hints;
}

void Round::RefreshStatus(bool isUndo) {
  if (status() == Status::Failed || status() == Status::Win) return;
  if (!FirstEmptyPile(m_table->collection.piles)) {
    m_state.status = Status::Win;
    StopClock();
    return;
  }
  // After an undo the deal is not failed, even if no move is left. Otherwise the piles of the last
  // step go along, so that a move which finishes a run does not fail the deal before CheckCollect
  // has collected it.
  if (!isUndo && FailIfStuck(PilesToCollectFrom())) return;
  // DoAutoCompleteStep refreshes after each move. Without this line the first of them would turn
  // Autocompleting back into Autocompletable.
  if (status() == Status::Autocompletable || status() == Status::Autocompleting) return;
  m_state.status = IsEveryPileOneRun() ? Status::Autocompletable : Status::Playing;
}

bool Round::AutoComplete() {
  if (status() != Status::Autocompletable || IsWandAtWork()) return false;
  m_state.status = Status::Autocompleting;
  return true;
}

bool Round::DoAutoCompleteStep() {
  if (IsWandAtWork()) return false;
  const UserSteps moves =
      IsEveryPileOneRun() ? SpiderSolutions::GetHintMatchPiles(*m_table, true) : UserSteps();
  if (!moves.empty()) {
    Play(moves.front());
    RefreshStatus(false);
    return true;
  }
  // Autocompleting refuses all input, so staying in it would lock the deal for good.
  if (status() == Status::Autocompleting) {
    m_state.status = Status::Playing;
    // Passing true keeps this refresh from failing the deal. If every pile is still one run, the
    // status becomes Autocompletable and auto-completion can be started again.
    RefreshStatus(true);
  }
  return false;
}

Card* Round::CanMagic() {
  const UserStepPtr plan = IsWandAtWork() ? nullptr : SpiderSolutions::OnUseMagic(*m_table);
  if (!plan) return nullptr;
  // The plan goes on the undo stack half done. UseMagicTest relies on finding it on top, with an
  // OperationGroup as its first operation.
  Play(plan);
  return m_table->animationArea.pile.cards.front();
}

UserStepPtr Round::UseMagicTest() {
  if (!IsWandAtWork()) return nullptr;
  const UserStepPtr step = PopUserStep();
  auto& gathering = dynamic_cast<OperationGroup&>(*step->operations.front());
  Pile& gathered = m_table->animationArea.pile;
  Pile* target = FirstEmptyPile(m_table->collection.piles);
  // Taking the uppermost card each time turns the run over: of thirteen cards, the one at position
  // 12 goes to 0, the next from 11 to 1, and the King last from 0 to 12. This puts the Ace at the
  // bottom, as the collection wants it. Each transfer must be applied before the next is made,
  // because the positions come from the current counts.
  while (!gathered.Empty()) {
    gathering.Add<OperationPileTrans>(&gathered, target, 1, gathered.Count() - 1, target->Count())
        .Apply();
  }
  for (const Pile& pile : m_table->tableau.piles) {
    // Each operation is applied at once and also kept in the step, so that an undo can revert it
    // with the rest.
    if (!pile.Empty()) step->operations.emplace_back(SpiderSolutions::SettlePile(pile))->Apply();
  }
  m_userSteps.Push(step);

  // CanMagic does not refuse a Failed deal, and RefreshStatus would leave Failed as it is. Setting
  // Playing first lets the table be judged anew.
  m_state.status = Status::Playing;
  m_state.scores += scoreRule().GetOperationScore(kCollected);
  RefreshStatus(false);
  StoreDeal();
  return step;
}

// The win animation uses the same area, but for all the cards.
bool Round::IsWandAtWork() const {
  // Between the wand's two halves the area holds exactly one full run. The check for a table makes
  // this false before an initialiser has run.
  return m_table && status() != Status::Win &&
         m_table->animationArea.pile.Count() == Card::kValueCount;
}

bool Round::ShowWinAnimation() {
  return PlayWinOperation(std::make_shared<OperationShowWinAnimation>(m_table.get()));
}

bool Round::EndWinAnimation() {
  return PlayWinOperation(std::make_shared<OperationEndWinAnimation>(m_table.get()));
}

bool Round::PlayWinOperation(std::shared_ptr<Operation> operation) {
  if (status() != Status::Win) return false;
  // The step is local and never pushed, so the animation cannot be undone, scores nothing and does
  // not count as a move.
  WinAnimationStep step;
  step.operations.push_back(std::move(operation));
  step.Apply();
  return true;
}

void Round::Victory() {
  m_table->ClearPiles();
  m_table->animationArea.pile.ClearCards();
  for (Card& card : m_table->cards) {
    card.faceUp = card.beCanTouch = true;
    // The pile follows from the card's number: with thirteen values, cards 0 to 12 go to pile 0
    // and cards 13 to 25 to pile 1.
    m_table->collection.piles[card.cardID / Card::kValueCount].PlaceCard(card);
  }
  m_state.status = Status::Win;
}

void Round::RefreshOneFrame(float dt) {
  if (m_isPausing || status() == Status::Standby || status() == Status::Win) return;
  m_state.timePassed += dt;
}

std::optional<int> Round::GetCardNode(const Card& card) const {
  // A card without a pile is treated like one that its pile does not find: both give no position.
  const int position = card.pile ? card.pile->PositionOf(card) : -1;
  return position < 0 ? std::nullopt : std::optional(position);
}

void Round::SetUserExtraInfo(const std::string& key, const std::string& value) {
  m_state.userExtraData.Set(key, value);
}

std::optional<std::string> Round::GetUserExtraInfo(const std::string& key) const {
  return m_state.userExtraData.Get(key);
}

void Round::StopClock() {
  // The id is cleared before the hook is called, so a second call cancels nothing.
  const auto id = std::exchange(m_countTimerID, std::nullopt);
  if (id && m_hooks.cancelClock) m_hooks.cancelClock(*id);
}

void Round::StoreDeal() const {
  if (m_hooks.storeDeal) m_hooks.storeDeal();
}

bool Round::TakesInput() const { return AcceptsInput(status()) && !IsWandAtWork(); }

bool Round::IsMovable(const Card& card) const {
  return card.faceUp && card.beCanTouch && GetCardNode(card) &&
         SpiderRegion::TypeOf(*card.pile) == SpiderRegion::Type::Tableau;
}

bool Round::IsEveryPileOneRun() const {
  // With the stock used up and every bottom card touchable, no card is left that would have to be
  // uncovered. Empty piles are allowed.
  return !m_table->hand.NextPile() && !HasLockedCard(m_table->tableau);
}

std::vector<const Pile*> Round::PilesToCollectFrom() const {
  if (m_userSteps.Empty()) return {};
  return PilesBuiltOn(m_userSteps.Top(), m_table->tableau);
}

// The same as asking whether HintMoves is empty, without building the steps. A run finished on
// one of `runsDue` has still to be collected, and that may free a pile: the collection check
// decides then.
bool Round::FailIfStuck(std::span<const Pile* const> runsDue) {
  const auto holdsRun = [](const Pile* pile) {
    return !SpiderSolutions::CheckCollectCards(*pile).empty();
  };
  if (std::ranges::any_of(runsDue, holdsRun)) return false;
  // A fallback hint settles the matter, so the search for candidates runs only without one.
  if (FallbackHint(*m_table) || !GetHintCandidates(*m_table, true).empty()) return false;
  m_state.status = Status::Failed;
  m_state.isDie = true;
  return true;
}

void Round::DoOneStep(SpiderStep& step, bool forward) {
  forward ? step.Apply() : step.Revert();
  // The points come from the step's hints at the time of the call, so hints changed since the step
  // was played change what an undo takes back.
  const int points = scoreRule().GetMultipleOperationsScore(step.scoreHints);
  m_state.scores += forward ? points : -points;
  m_state.isDirty = true;
  // An undo counts as a move too.
  ++m_state.moves;
}

void Round::Play(const UserStepPtr& step) {
  DoOneStep(*step, true);
  m_userSteps.Push(step);
}

// Gives null for a step of another kind. CollectCards gets here only with a UserStep on top,
// because PilesBuiltOn names no piles for the others.
UserStepPtr Round::PopUserStep() { return std::dynamic_pointer_cast<UserStep>(m_userSteps.Pop()); }

}  // namespace CardGame::Spider
