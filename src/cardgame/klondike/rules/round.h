#pragma once

#include <functional>

#include "cardgame/klondike/rules/solutions.h"
#include "engine/core/owner.h"

namespace CardGame::Solitaire {

// How a round keeps its play clock running. Tools and tests may leave them empty.
struct ClockHooks {
  using Tick = std::function<void(float seconds)>;

  // Calls `tick` with each frame's game time for as long as `owner` lives; returns an id.
  std::function<int(const engine::Owner& owner, Tick tick)> startClock;
  std::function<void(int id)> cancelClock;
};

// One deal of Klondike: its table, undo stack, score, clock and status. While it is Standby,
// Autocompleting or Won it takes no input, and a refused action changes nothing.
class Round : public engine::Owner {
 public:
  enum class Status { Standby, Playing, Autocompletable, Autocompleting, Failed, Win };

  explicit Round(ClockHooks hooks = {}) : m_hooks(std::move(hooks)) {}
  ~Round() override { StopClock(); }

  // Deals a permutation of the 52 card indices and starts play, on a new table: a view must be
  // given the round again.
  void InitByDatas(const Deal& datas, GameMode gameMode);

  Status status() const { return m_status; }
  GameMode gameMode() const { return m_gameMode; }
  Table& table() const { return *m_table; }
  const Deal& defaultDatas() const { return m_defaultDatas; }
  int moves() const { return m_moves; }
  int score() const { return m_scores; }
  int timePassed() const { return static_cast<int>(m_timePassed); }
  bool isDirty() const { return m_isDirty; }
  const std::vector<std::shared_ptr<SolitaireStep>>& userSteps() const { return m_userSteps; }
  // The moves to offer as hints: a trailing draw is left out when there are others. Empty unless
  // the player may act.
  ComSteps nextHintSteps() const;
  // Every move of the position; the first is auto-completion's next.
  const ComSteps& nextAutoComSteps() const { return m_nextAutoComSteps; }
  SolitaireStep& lastStep() const { return *m_userSteps.back(); }

  bool Undo();
  // Null when refused or for a card that a tap cannot take. A NoSolution step is not applied.
  UserStepPtr CardClicked(Card& card);
  bool PileClicked(Pile& pile);
  bool GetCardCanBeOperatedManually(const Card& card) const;
  // The legal drops of a dragged card; one of them goes to ApplyStep.
  UserSteps GetCardManualSolutions(Card& card) const;
  // Refused, like any input, while the round does not take it.
  bool ApplyStep(const std::shared_ptr<SolitaireStep>& step);
  // The wand: the lowest card that a foundation would take goes there. Returns that step.
  std::shared_ptr<MagicStep> Magic();
  bool Shuffle();
  bool AutoComplete();
  // One more move of an auto-completion. Nothing but an auto-completion takes it.
  bool DoAutoCompleteStep();
  // Each once per won deal, the first before the second.
  bool ShowWinAnimation();
  bool EndWinAnimation();
  void Stop();
  // The developer's instant win.
  void TestWinDirectly();
  // Adds played time; the clock of the hooks calls it.
  void AddPlayTime(float seconds) { m_timePassed += seconds; }
  // Finds the moves and the status of the position; also after the table was set up by hand.
  void RefreshStatus();

 private:
  static bool AcceptsInput(Status status) {
    return status != Status::Standby && status != Status::Autocompleting && status != Status::Win;
  }
  const ScoreRule& scoreRule() const { return ScoreRule::Of(m_gameMode); }

  void DoOneStep(SolitaireStep& step, bool forward);
  void Push(std::shared_ptr<SolitaireStep> step);
  // The wand or a reshuffle.
  void ApplyHelp(std::shared_ptr<SolitaireStep> step);
  void StopClock();

  ClockHooks m_hooks;
  GameMode m_gameMode = GameMode::Draw1Card;
  Deal m_defaultDatas;
  float m_timePassed = 0;
  int m_moves = 0;
  int m_scores = 0;
  int m_noSolutionSteps = 0;
  bool m_isDirty = false;
  Status m_status = Status::Standby;
  bool m_winShown = false;
  bool m_winEnded = false;
  std::unique_ptr<Table> m_table = std::make_unique<Table>();
  std::vector<std::shared_ptr<SolitaireStep>> m_userSteps;
  ComSteps m_nextAutoComSteps;
  ComSteps m_nextHintSteps;
  int m_countTimerID = -1;

  UserAutomaticSolution m_userAutomaticSolution;
  UserManualSolution m_userManualSolution;
  HintSolution m_hintSolution;
  MagicSolution m_magicSolution;
  ShuffleSolution m_shuffleSolution;
  WinAnimationSolution m_winAnimationSolution;
};

}  // namespace CardGame::Solitaire
