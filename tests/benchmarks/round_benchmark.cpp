#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "cardgame/data/data_mgr.h"
#include "cardgame/rules/builtin_round.h"
#include "cardgame/spider/rules/round.h"
#include "cardgame/spider/view/spider_table_canvas.h"
#include "cardgame/themes/card_game_resources.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "sandbox/sandbox.h"
#include "support/temp_folder.h"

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

// The Spider table in software in a 540x960 window: every frame is updated and drawn in full while
// an animation runs, and the next one starts as soon as it ends. Gives the frames' median and 99th
// percentile.
class TableFrames {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr int kFramesBeforeShowing = 15;

  TableFrames() {
    sandbox::Install();
    RegisterCardGameResources();
    DataMgr::S().defaultResources = MakeDefaultResources();
    m_table = Instantiate(BuildSpiderTable, Scene::Root()).Get<SpiderTableCanvas>();
    m_engine.RunFrame(kFrame);
  }

  void ShowDeal(bool animated) {
    m_round = std::make_unique<Round>();
    m_round->InitByDatas(BuiltinRound(1).datas(), GameMode::FourSuit);
    m_table->SetGameRound(m_round.get());
    m_table->ShowGame(animated);
    // The table waits a moment before it deals or lays out the cards.
    for (int frame = 0; frame < kFramesBeforeShowing && !m_table->IsAnimating(); ++frame) Frame();
  }

  void Measure(benchmark::State& state, const std::function<void()>& startAnimation) {
    std::vector<double> frameMs;
    startAnimation();
    for (auto _ : state) {
      if (!m_table->IsAnimating()) {
        state.PauseTiming();
        startAnimation();
        state.ResumeTiming();
      }
      const auto start = std::chrono::steady_clock::now();
      Frame();
      frameMs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    std::ranges::sort(frameMs);
    const auto at = [&](double share) { return frameMs[size_t(share * (frameMs.size() - 1))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
  }

  Ref<SpiderTableCanvas> m_table;

 private:
  void Frame() {
    m_engine.RunFrame(kFrame);
    m_renderer.Draw();
  }

  TempFolder m_folder;
  engine::Engine m_engine{{.dataFolder = m_folder.Path()}};
  engine::Renderer m_renderer{540, 960};
  std::unique_ptr<Round> m_round;
};

void SpiderOpeningDeal(benchmark::State& state) {
  TableFrames frames;
  frames.Measure(state, [&] { frames.ShowDeal(true); });
}
BENCHMARK(SpiderOpeningDeal)->Unit(benchmark::kMillisecond);

// From the instant win on: the last runs fly home, the cards dance, and the table is cleared.
void SpiderWinAnimation(benchmark::State& state) {
  TableFrames frames;
  DataMgr::S().SetSpecifiedAnimationIndex(static_cast<int>(state.range(0)));
  frames.Measure(state, [&] {
    frames.ShowDeal(false);
    frames.m_table->TestWinDirectly();
  });
}
BENCHMARK(SpiderWinAnimation)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace CardGame::Spider
