/*
 * Runs a deal from start to win. An accepted action becomes a step that is applied, scored and put
 * on the undo stack, and then the moves and the status are worked out afresh from the table. Undo
 * sends the last step back through the same scoring code. The status decides which actions are
 * accepted, and a round stands by until it is dealt. The win animations bypass the stack, so they
 * change neither moves nor score.
 */
#include "cardgame/klondike/rules/round.h"

#include "engine/core/random.h"

namespace CardGame::Solitaire {
namespace {

constexpr int kTestWinSeconds = 120;
constexpr int kTestWinMoves = 200;
constexpr int kTestWinScore = 4000;
constexpr int kTestWinSpread = 100;

bool IsDrawOrRecycle(const ComStep& step) {
  return step.solutionType == ComSolutionType::Draw ||
         step.solutionType == ComSolutionType::WasteToHand;
}

// A draw is a group of a flip and a transfer for each card.
int CardsDrawnBy(const ComStep& step) {
  // Two operations belong to each card, so a group of 6 means 3 cards drawn.
  const auto* group = dynamic_cast<const OperationGroup*>(step.operations.front().get());
  return group ? static_cast<int>(group->operations().size()) / 2 : 0;
}

int RandomSpread() { return engine::Random::Shared().Range(0, kTestWinSpread); }

}  // namespace

void Round::InitByDatas(const Deal& datas, GameMode gameMode) {
  // The old clock has to stop before its id is overwritten below, or it would go on adding time to
  // the new deal.
  StopClock();
  m_gameMode = gameMode;
  m_defaultDatas = datas;
  m_table = std::make_unique<Table>(datas);
  m_timePassed = 0;
  m_moves = 0;
  m_scores = scoreRule().startedScore();
  m_noSolutionSteps = 0;
  m_isDirty = false;
  m_winShown = m_winEnded = false;
  m_userSteps.clear();
  m_userAutomaticSolution = UserAutomaticSolution(gameMode);
  // This must precede RefreshStatus, which returns at once while the round is on Standby or won.
  m_status = Status::Playing;
  if (m_hooks.startClock) {
    m_countTimerID = m_hooks.startClock(*this, [this](float seconds) { AddPlayTime(seconds); });
  }
  RefreshStatus();
}

ComSteps Round::nextHintSteps() const {
  const bool offers = m_status == Status::Playing || m_status == Status::Autocompletable;
  return offers ? m_nextHintSteps : ComSteps{};
}

void Round::DoOneStep(SolitaireStep& step, bool forward) {
  forward ? step.Apply() : step.Revert();
  m_isDirty = true;
  // An undo counts as a move too: a 10-point move and its undo leave the score as it was but add 2
  // moves.
  ++m_moves;
  const int points = scoreRule().GetMultipleOperationsScore(step.scoreHints);
  m_scores += forward ? points : -points;
}

void Round::Push(std::shared_ptr<SolitaireStep> step) {
  DoOneStep(*step, true);
  m_userSteps.push_back(std::move(step));
}

bool Round::Undo() {
  if (!AcceptsInput(m_status) || m_userSteps.empty()) return false;
  // This copy keeps the step alive after it leaves the stack, until it has been reverted.
  const auto step = m_userSteps.back();
  m_userSteps.pop_back();
  DoOneStep(*step, false);
  m_scores += scoreRule().undoScore();
  m_noSolutionSteps = 0;
  RefreshStatus();
  return true;
}

UserStepPtr Round::CardClicked(Card& card) {
  if (!AcceptsInput(m_status)) return nullptr;
  UserStepPtr step = m_userAutomaticSolution.Find(card, table());
  // A NoSolution step goes back to the caller unrecorded, so it costs no move and cannot be
  // undone.
  if (!step || step->solutionType == UserSolutionType::NoSolution) return step;
  Push(step);
  RefreshStatus();
  return step;
}

bool Round::PileClicked(Pile& pile) {
  if (!AcceptsInput(m_status)) return false;
  UserStepPtr step = m_userAutomaticSolution.Find(pile, table());
  if (!step) return false;
  Push(step);
  RefreshStatus();
  return true;
}

bool Round::GetCardCanBeOperatedManually(const Card& card) const {
  return AcceptsInput(m_status) && m_userManualSolution.CanBeOperatedManually(card);
}

UserSteps Round::GetCardManualSolutions(Card& card) const {
  // The status is not checked here; ApplyStep does that when a drop is chosen.
  return m_userManualSolution.Find(card, table());
}

bool Round::ApplyStep(const std::shared_ptr<SolitaireStep>& step) {
  if (!step || !AcceptsInput(m_status)) return false;
  Push(step);
  RefreshStatus();
  return true;
}

std::shared_ptr<MagicStep> Round::Magic() {
  if (!AcceptsInput(m_status)) return nullptr;
  auto step = m_magicSolution.Find(table());
  if (step) ApplyHelp(step);
  return step;
}

bool Round::Shuffle() {
  if (!AcceptsInput(m_status)) return false;
  auto step = m_shuffleSolution.Find(table());
  if (step) ApplyHelp(step);
  return step != nullptr;
}

void Round::ApplyHelp(std::shared_ptr<SolitaireStep> step) {
  Push(std::move(step));
  // Help changes the position, so the count of fruitless draws starts again.
  m_noSolutionSteps = 0;
  RefreshStatus();
}

bool Round::AutoComplete() {
  if (m_status != Status::Autocompletable) return false;
  m_status = Status::Autocompleting;
  return true;
}

bool Round::DoAutoCompleteStep() {
  // After the win the last list is stale, and must not be played again.
  if (m_status != Status::Autocompleting || m_nextAutoComSteps.empty()) return false;
  // The undo stack shares ownership of the step, which therefore survives RefreshStatus replacing
  // the list.
  Push(m_nextAutoComSteps.front());
  RefreshStatus();
  return true;
}

// The flag is set only once the status test has passed, so a call made too early does not use up
// the animation.
bool Round::ShowWinAnimation() {
  // A second call would find the foundations empty.
  if (m_status != Status::Win || std::exchange(m_winShown, true)) return false;
  m_winAnimationSolution.ShowAnimation(table())->Apply();
  return true;
}

bool Round::EndWinAnimation() {
  if (m_status != Status::Win || !m_winShown || std::exchange(m_winEnded, true)) return false;
  m_winAnimationSolution.EndAnimation(table())->Apply();
  return true;
}

void Round::Stop() {
  m_status = Status::Standby;
  StopClock();
}

void Round::StopClock() {
  // The id is cleared before the clock is cancelled, so stopping twice is harmless; -1 means that
  // no clock runs.
  const int id = std::exchange(m_countTimerID, -1);
  if (id != -1 && m_hooks.cancelClock) m_hooks.cancelClock(id);
}

void Round::TestWinDirectly() {
  Table& table = *m_table;
  table.ClearPiles();
  for (Card& card : table.cards) {
    card.faceUp = true;
    table.foundation.piles[static_cast<int>(card.suit)].AddCard(card);
  }
  // The status is set directly, without RefreshStatus, so no time bonus is added to the score
  // chosen below.
  m_status = Status::Win;
  m_winShown = m_winEnded = false;
  StopClock();
  m_timePassed = static_cast<float>(kTestWinSeconds + RandomSpread());
  m_moves = kTestWinMoves + RandomSpread();
  m_scores = kTestWinScore + RandomSpread();
}

void Round::RefreshStatus() {
  // Leaving early on a win keeps the time bonus from being added a second time.
  if (m_status == Status::Standby || m_status == Status::Win) return;
  Table& table = *m_table;
  if (table.FoundationCount() == Table::kCardCount) {
    m_status = Status::Win;
    m_scores += scoreRule().GetTimeBonus(timePassed());
    StopClock();
    return;
  }

  m_nextAutoComSteps = m_hintSolution.Find(table, m_gameMode);
  m_nextHintSteps.clear();
  const ComSteps& all = m_nextAutoComSteps;
  // The list is empty only when stock and waste are both used up, because otherwise a draw or a
  // recycle is offered.
  if (all.empty()) {
    m_status = Status::Failed;
    return;
  }
  // Drawing on through stock and waste, with nothing else to do, ends the game.
  if (all.size() == 1 && all.front()->solutionType == ComSolutionType::Draw) {
    m_noSolutionSteps += CardsDrawnBy(*all.front());
  } else if (all.front()->solutionType != ComSolutionType::WasteToHand) {
    m_noSolutionSteps = 0;
  }
  // With 24 cards in stock and waste and three drawn at a time, eight such positions bring the
  // count to 24; a recycle leaves it alone, and the ninth makes 27 and fails the round. Failed
  // still accepts input, so an undo can lead back to play.
  if (m_noSolutionSteps > table.hand.pile.Count() + table.waste.pile.Count()) {
    m_status = Status::Failed;
    return;
  }

  // The draw finder runs last, so a draw or recycle can only be the last entry.
  const bool dropLast = all.size() >= 2 && IsDrawOrRecycle(*all.back());
  m_nextHintSteps.assign(all.begin(), dropLast ? all.end() - 1 : all.end());
  // A running auto-completion keeps its status until the round is won or fails.
  if (m_status == Status::Autocompleting) return;

  const bool stockUsed = table.hand.pile.Empty() && table.waste.pile.Empty();
  const bool open = table.FaceDownCount() == 0;
  // With all tableau cards face up, drawing single cards is enough for auto-completion; drawing
  // three also needs stock and waste to be empty.
  m_status = open && (m_gameMode == GameMode::Draw1Card || stockUsed) ? Status::Autocompletable
                                                                      : Status::Playing;
}

}  // namespace CardGame::Solitaire
