#include <benchmark/benchmark.h>

#include "cardgame/rules/builtin_round.h"
#include "cardgame/spider/rules/round.h"

namespace CardGame::Spider {
namespace {

// A card that can be tapped to and fro for ever, or null.
Card* FindShuttle(Round& round) {
  for (const Pile& pile : round.table().tableau.piles) {
    if (!pile.Empty() && round.OnDrag(*pile.Top()).size() >= 2) return pile.Top();
  }
  return nullptr;
}

// Plays some hints and every deal, then taps one card until the undo log has `steps` steps.
Card& PlayLongGame(Round& round, int steps) {
  Card* shuttle = nullptr;
  for (int seed = 0; !shuttle; ++seed) {
    round.InitByDatas(BuiltinRound(seed).datas(), GameMode::FourSuit);
    while (round.table().hand.NextPile()) {
      const UserStepPtr hint = round.HintMoves().front();
      hint->FirstTransfer() ? round.OnDragEnd(hint) : round.OnPileClick();
    }
    shuttle = FindShuttle(round);
  }
  while (round.userSteps().Count() < steps) round.OnCardClick(*shuttle);
  return *shuttle;
}

// The tap, its collection check and the record; and an undo, to stay at the same move.
void SpiderTapWithRecord(benchmark::State& state) {
  std::string record;
  Round round({.storeDeal = [&] { record = round.jsonString(); }});
  Card& card = PlayLongGame(round, static_cast<int>(state.range(0)) - 1);
  for (auto _ : state) {
    round.OnCardClick(card);
    round.CheckCollect();
    round.Undo();
  }
  state.counters["record_bytes"] = static_cast<double>(record.size());
}
BENCHMARK(SpiderTapWithRecord)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Reading a record undoes every step once, to check it.
void SpiderResume(benchmark::State& state) {
  Round round;
  PlayLongGame(round, static_cast<int>(state.range(0)));
  const std::string record = round.jsonString();
  for (auto _ : state) round.InitDataBySavedObj(SavedRound::FromJson(record));
}
BENCHMARK(SpiderResume)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace CardGame::Spider
