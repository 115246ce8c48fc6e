#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "cardgame/spider/rules/saved_round.h"
#include "cardgame/spider/rules/score_rule.h"
#include "cardgame/spider/rules/table.h"
#include "cardgame/spider/rules/undo_stack.h"
#include "engine/core/owner.h"

namespace CardGame::Spider {

// How a round reaches the running game. Tools and tests leave them empty.
struct RoundHooks {
  using Tick = std::function<void(float)>;

  engine::Action storeDeal;
  // Calls `tick` with each frame's game time for as long as `owner` lives; returns an id.
  std::function<int(const engine::Owner& owner, Tick tick)> startClock;
  std::function<void(int id)> cancelClock;
};

// One deal of Spider: its table, undo stack, score and clock, and the rules that drive them.
// An action that is refused changes nothing and returns null, false or an empty list.
class Round : public engine::Owner {
 public:
  using Status = RoundStatus;

  // Usable after one of the three initialisers.
  explicit Round(RoundHooks hooks = {}) : m_hooks(std::move(hooks)) {}

  void InitByDatas(Deal datas, GameMode gameMode);
  void InitByRandom(GameMode gameMode);
  // Throws DamagedRecord, leaving the round as it was.
  void InitDataBySavedObj(const SavedRound& savedRound);

  Status status() const { return m_state.status; }
  Table& table() const { return *m_table; }
  const Deal& defaultDatas() const { return m_state.defaultDatas; }
  int timePassed() const { return static_cast<int>(m_state.timePassed); }
  int moves() const { return m_state.moves; }
  int score() const { return m_state.scores; }
  GameMode gameMode() const { return m_state.gameMode; }
  // Whether a step was ever applied or undone.
  bool isDirty() const { return m_state.isDirty; }
  // Whether the deal was ever stuck.
  bool isDie() const { return m_state.isDie; }
  const UndoStack& userSteps() const { return m_userSteps; }
  // The save record. It cannot be resumed if made while the wand or the win sequence holds cards.
  std::string jsonString() const;

  // A card with nowhere to go gives a NoSolution step, which is not applied.
  UserStepPtr OnCardClick(Card& card);
  // The allowed drops; the chosen one goes to OnDragEnd.
  UserSteps OnDrag(Card& dragCard);
  UserStepPtr OnDragEnd(UserStepPtr step);
  // A tap on the stock.
  UserStepPtr OnPileClick();
  bool Undo();
  // Collects the runs that the last step finished, as a part of that step. The result holds only
  // the collections.
  UserStepPtr CheckCollect();
  // The useful moves or, without any, one EmptyPile or Draw step. Empty when the deal is stuck.
  UserSteps HintMoves() const;
  void RefreshStatus(bool isUndo);

  bool AutoComplete();
  // With no move to make, an auto-completion ends and the player has the table again.
  bool DoAutoCompleteStep();

  // The wand's first half: gathers a run in the animation area and returns its King. All other
  // play is refused until UseMagicTest has collected the run.
  Card* CanMagic();
  UserStepPtr UseMagicTest();
  bool IsWandAtWork() const;

  bool ShowWinAnimation();
  bool EndWinAnimation();
  // The developer's instant win.
  void Victory();

  void Pause() { m_isPausing = true; }
  void Resume() { m_isPausing = false; }
  void Stop() { m_state.status = Status::Standby; }
  void RefreshOneFrame(float dt);

  // The card's position in its pile.
  std::optional<int> GetCardNode(const Card& card) const;

  void SetUserExtraInfo(const std::string& key, const std::string& value);
  std::optional<std::string> GetUserExtraInfo(const std::string& key) const;

 private:
  const ScoreRule& scoreRule() const { return ScoreRule::Of(m_state.gameMode); }

  void Begin(RoundState state, std::unique_ptr<Table> table, UndoStack steps);
  void StopClock();
  void StoreDeal() const;
  bool TakesInput() const;
  bool IsMovable(const Card& card) const;
  bool IsEveryPileOneRun() const;
  // The piles on which the last step may have finished a run.
  std::vector<const Pile*> PilesToCollectFrom() const;
  bool FailIfStuck(std::span<const Pile* const> runsDue);
  void DoOneStep(SpiderStep& step, bool forward);
  void Play(const UserStepPtr& step);
  UserStepPtr PopUserStep();
  std::shared_ptr<OperationGroup> CollectCards(const Pile& pile);
  bool PlayWinOperation(std::shared_ptr<Operation> operation);

  RoundHooks m_hooks;
  RoundState m_state;
  std::unique_ptr<Table> m_table;
  UndoStack m_userSteps;
  std::optional<int> m_countTimerID;
  bool m_isPausing = false;
};

}  // namespace CardGame::Spider
