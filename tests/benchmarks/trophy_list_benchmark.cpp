#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "game/game_mgr.h"
#include "profile/player.h"
#include "profile/trophies/trophy_dialog.h"
#include "support/temp_folder.h"
#include "ui/ui_mgr.h"

// A frame of the trophy list while it scrolls through the 2,520 levels, drawn in software in the
// driver's 540x960 window, each frame one row further on.
namespace {

void BM_TrophyListScroll(benchmark::State& state) {
  TempFolder folder;
  drive::DriverOptions options;
  options.engine.dataFolder = folder.Path();
  options.engine.timeZone = "UTC";
  options.now = std::chrono::sys_days{std::chrono::March / 7 / 2026} + std::chrono::hours(10);
  drive::Driver game(options);
  game.Wait(5);
  DataMgr::S().player().SetTestLevel(1260);
  TrophyDialog::Show();
  game.Wait(1);
  auto& table = *UIMgr::S()
                     .GetOpenedUIDialogByName(UIDialogName::TrophyDialog)
                     ->Get<TrophyDialog>()
                     ->m_tableView;

  float offset = 0;
  const float step = table.MaxOffset().y / 2520 * 7;  // Seven rows a frame, a brisk fling.
  for (auto _ : state) {
    offset = offset + step > table.MaxOffset().y ? 0 : offset + step;
    table.ScrollToOffset({0, offset});
    const drive::FrameTimes times = game.MeasureFrames(1);
    state.SetIterationTime(times.medianMs / 1000);
  }
  game.Quit();
}
BENCHMARK(BM_TrophyListScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
