#include <benchmark/benchmark.h>

#include "cardgame/klondike/klondike_play.h"

namespace CardGame::Solitaire {
namespace {

// Whole deals played by the simple player on the model, each move found by the hint list.
void BM_KlondikeDealPlayed(benchmark::State& state) {
  const auto mode = static_cast<GameMode>(state.range(0));
  int seed = 0;
  int64_t moves = 0;
  for (auto _ : state) {
    Round round;
    round.InitByDatas(DealOfSeed(++seed, Table::kCardCount), mode);
    play::PlayOut(round);
    moves += round.moves();
  }
  state.counters["moves"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KlondikeDealPlayed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The refresh after a move: the full hint list of a fresh deal.
void BM_KlondikeHintList(benchmark::State& state) {
  Table table(DealOfSeed(3, Table::kCardCount));
  const HintSolution hints;
  for (auto _ : state) benchmark::DoNotOptimize(hints.Find(table, GameMode::Draw1Card));
}
BENCHMARK(BM_KlondikeHintList);

}  // namespace
}  // namespace CardGame::Solitaire
