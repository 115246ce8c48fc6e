#include <benchmark/benchmark.h>

#include "engine/core/per_run.h"
#include "engine/storage/prefs.h"
#include "support/temp_folder.h"

namespace {

using engine::Prefs;

// What a move costs: the deal in play changes in a store of a few hundred keys.
void SaveAfterAMove(benchmark::State& state) {
  const TempFolder folder;
  Prefs::Open(folder.Path());
  for (int i = 0; i < 300; ++i) Prefs::SetInt("Record_value_" + std::to_string(i), i);
  int move = 0;
  for (auto _ : state) {
    Prefs::SetString("GameMgr_Save", std::string(20'000, 'x') + std::to_string(++move));
    Prefs::Save();
  }
  engine::EndRun();
}
BENCHMARK(SaveAfterAMove)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
