#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <ranges>
#include <sstream>

#include "cardgame/spider/rules/round.h"
#include "cardgame/spider/view/spider_table_canvas.h"
#include "drive/driver.h"
#include "drive/virtual_display.h"
#include "engine/core/files.h"
#include "engine/render/decoded_pictures.h"
#include "engine/storage/prefs.h"
#include "engine/text/fonts_ahead.h"
#include "framework/defines/game_defines.h"
#include "game/game_mgr.h"
#include "support/temp_folder.h"
#include "ui/ui_mgr.h"
#include "ui/ui_names.h"

// The whole game: the table, the dialogs, the launch and memory over many deals on the driver,
// drawn in software in its 540x960 window; the launch, idle processor and peak memory of the real
// program in a window.
namespace {

namespace chrono = std::chrono;
using Milliseconds = chrono::duration<double, std::milli>;

constexpr double kPatience = 60;  // Seconds of game time.

struct Game {
  explicit Game(std::string_view sdkConfig = {}) {
    if (!sdkConfig.empty()) engine::WriteFile(folder.Path() / "sdk" / "config.json", sdkConfig);
    options.engine.dataFolder = folder.Path();
    options.engine.timeZone = "UTC";
    options.now = chrono::sys_days{chrono::March / 7 / 2026} + chrono::hours(10);
  }

  TempFolder folder;
  drive::DriverOptions options;
};

void WaitUntil(drive::Driver& game, const std::function<bool()>& isSo, const char* what) {
  constexpr double kStep = 0.1;
  for (double waited = 0; !isSo(); waited += kStep) {
    if (waited > kPatience) {
      throw std::runtime_error(
          fmt::format("never came: {}; open: {}", what, fmt::join(game.OpenElements(), ", ")));
    }
    game.Wait(kStep);
  }
}

bool TableTakesPlay(drive::Driver& game) {
  const Ref<CardGame::Spider::SpiderTableCanvas> table = GameMgr::S()->playingTableUI;
  return game.IsTappable("buttonUndo") && GameMgr::S()->playingRound() && table &&
         !table->IsAnimating();
}

void WaitForTable(drive::Driver& game) {
  WaitUntil(
      game, [&] { return TableTakesPlay(game); }, "the table");
  game.Wait(0.5);  // A resumed deal is laid out a moment after the bars come.
}

void Report(benchmark::State& state, const drive::FrameTimes& times) {
  state.counters["median_ms"] = times.medianMs;
  state.counters["p99_ms"] = times.p99Ms;
  state.counters["max_ms"] = times.maxMs;
}

// The first deal at rest, every frame drawn in full as though something moved.
void WholeGameTable(benchmark::State& state) {
  Game setup;
  drive::Driver game(setup.options);
  WaitForTable(game);
  drive::FrameTimes times;
  for (auto _ : state) {
    times = game.MeasureFrames(static_cast<int>(state.range(0)));
    state.SetIterationTime(times.medianMs / 1000);
  }
  Report(state, times);
}
BENCHMARK(WholeGameTable)->Arg(600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From start-up to the first frame drawn: the engine, the services, the loading scene.
void WholeGameLaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Game setup;
    const auto start = chrono::steady_clock::now();
    drive::Driver game(setup.options);
    game.MeasureFrames(1);
    state.SetIterationTime(chrono::duration<double>(chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    game.Quit();
    state.ResumeTiming();
  }
}
BENCHMARK(WholeGameLaunchToFirstFrame)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

struct DialogFrames {
  std::string name;
  std::string language;
  double openingMs = 0;     // The longest frame from the one that opens it until it has eased in.
  drive::FrameTimes shown;  // Every frame after the one that opens it.
};

// The medians and such of frames measured one by one.
drive::FrameTimes Summary(std::vector<double> frameMs) {
  std::ranges::sort(frameMs);
  const auto percentile = [&](size_t percent) {
    return frameMs[(frameMs.size() * percent - 1) / 100];
  };
  return {.medianMs = percentile(50), .p99Ms = percentile(99), .maxMs = frameMs.back()};
}

// Each dialog's figures in the language in which it opened slowest.
std::vector<DialogFrames> WorstOfEach(const std::vector<DialogFrames>& measured) {
  std::vector<DialogFrames> worst;
  for (const DialogFrames& dialog : measured) {
    const auto known = std::ranges::find(worst, dialog.name, &DialogFrames::name);
    if (known == worst.end()) {
      worst.push_back(dialog);
    } else if (dialog.openingMs > known->openingMs) {
      *known = dialog;
    }
  }
  return worst;
}

// The counters, the slowest three to open in the label, and with SPIDER_DIALOG_FRAMES naming a
// file, a line for each dialog there.
void ReportDialogs(benchmark::State& state, const std::vector<DialogFrames>& measured) {
  constexpr size_t kSlowestNamed = 3;
  std::vector<DialogFrames> dialogs = WorstOfEach(measured);
  const auto heaviest = std::ranges::max_element(
      dialogs, {}, [](const DialogFrames& dialog) { return dialog.shown.medianMs; });
  const auto worstP99 = std::ranges::max_element(
      dialogs, {}, [](const DialogFrames& dialog) { return dialog.shown.p99Ms; });
  state.counters["dialogs"] = static_cast<double>(dialogs.size());
  state.counters["heaviest_median_ms"] = heaviest->shown.medianMs;
  state.counters["heaviest_p99_ms"] = heaviest->shown.p99Ms;
  state.counters["worst_p99_ms"] = worstP99->shown.p99Ms;

  std::vector<DialogFrames> byOpening = dialogs;
  std::ranges::sort(byOpening, std::greater{}, &DialogFrames::openingMs);
  state.counters["opening_max_ms"] = byOpening.front().openingMs;
  std::vector<std::string> slowest;
  for (const DialogFrames& dialog : byOpening | std::views::take(kSlowestNamed)) {
    slowest.push_back(
        fmt::format("{} {:.1f} ms ({})", dialog.name, dialog.openingMs, dialog.language));
  }
  state.SetLabel(fmt::format("slowest to open: {}; heaviest: {}; worst p99: {}",
                             fmt::join(slowest, ", "), heaviest->name, worstP99->name));
  if (const char* list = std::getenv("SPIDER_DIALOG_FRAMES")) {
    std::ofstream out(list);
    for (const DialogFrames& dialog : dialogs) {
      out << fmt::format("{} opening {:.2f} median {:.2f} p99 {:.2f} max {:.2f}\n", dialog.name,
                         dialog.openingMs, dialog.shown.medianMs, dialog.shown.p99Ms,
                         dialog.shown.maxMs);
    }
  }
}

// The table's frames while the game decodes pictures and finds fonts ahead, as it does once it has
// shown itself.
std::vector<double> FramesWhileWorkingAhead(drive::Driver& game) {
  constexpr int kMostFrames = 600;
  std::vector<double> frameMs;
  do {
    frameMs.push_back(game.MeasureFrames(1).maxMs);
  } while ((engine::HasPicturesToPrepare() || engine::HasFontsToPrepare()) &&
           std::ssize(frameMs) < kMostFrames);
  return frameMs;
}

// Opens each registered dialog and notification once over the first deal, as the gallery does:
// the frame that opens it, then the frames while it eases in, fills and rests. It does so once in
// English and once in Japanese, whose script is the heaviest to lay out.
void WholeGameDialogs(benchmark::State& state) {
  constexpr int kOpeningFrames = 30;
  constexpr int kFramesShown = 180;
  constexpr double kClosingSeconds = 1;
  constexpr std::array kLanguages = {"en", "ja"};
  std::vector<DialogFrames> measured;
  std::vector<double> warmingMs;
  for (auto _ : state) {
    for (const char* language : kLanguages) {
      Game setup;
      setup.options.engine.locale = language;
      drive::Driver game(setup.options);
      WaitForTable(game);
      game.MeasureFrames(1);  // The first, which draws the whole table.
      std::ranges::copy(FramesWhileWorkingAhead(game), std::back_inserter(warmingMs));
      UIMgr& ui = UIMgr::S();
      const auto measure = [&](std::string name, const std::function<void()>& open,
                               const std::function<void()>& close) {
        const auto start = chrono::steady_clock::now();
        open();
        game.MeasureFrames(1);
        double openingMs = Milliseconds(chrono::steady_clock::now() - start).count();
        std::vector<double> frameMs;
        for (int frame = 0; frame < kFramesShown; ++frame) {
          frameMs.push_back(game.MeasureFrames(1).maxMs);
          if (frame < kOpeningFrames) openingMs = std::max(openingMs, frameMs.back());
        }
        measured.push_back({std::move(name), language, openingMs, Summary(std::move(frameMs))});
        close();
        game.Wait(kClosingSeconds);
      };
      for (const UIDialogNameGroup& group : GameDefines::S()->m_allUIDialogs) {
        measure(
            std::string(NameOf(group.name)), [&] { ui.OpenUIDialog(group.name); },
            [&] { ui.CloseUIDialog(group.name); });
      }
      for (const UINotificationNameGroup& group : GameDefines::S()->m_allUINotifications) {
        measure(
            std::string(NameOf(group.name)), [&] { ui.OpenUINotification(group.name); },
            [&] { ui.CloseUINotification(group.name); });
      }
    }
    state.SetIterationTime(1);
  }
  ReportDialogs(state, measured);
  const drive::FrameTimes warming = Summary(warmingMs);
  state.counters["warming_frames"] = static_cast<double>(warmingMs.size());
  state.counters["warming_p99_ms"] = warming.p99Ms;
  state.counters["warming_max_ms"] = warming.maxMs;
}
BENCHMARK(WholeGameDialogs)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Kilobytes, from the kernel's account of a process.
double StatusKilobytes(pid_t pid, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::atof(line.c_str() + field.size() + 1);
  }
  return 0;
}

// Whether a tap on this button would be taken now.
bool Takes(drive::Driver& game, const std::string& button) {
  const Ref<Object> found = game.Find(button);
  const Ref<Button> press = found ? found->Get<Button>() : nullptr;
  return press && press->IsInteractable() && game.IsTappable(button);
}

// Closes the topmost screen as a player in a hurry would: takes its reward, or says no.
bool TapOnwards(drive::Driver& game) {
  constexpr std::array kOnwards = {"buttonClaim",  "buttonDone",    "doneButtonNew",
                                   "buttonNotNow", "buttonNo",      "buttonOk",
                                   "buttonClose",  "buttonConfirm", "buttonLocalUse"};
  for (const std::string& open : game.OpenElements() | std::views::reverse) {
    for (const char* name : kOnwards) {
      const std::string button = open + "/" + name;
      if (!Takes(game, button)) continue;
      game.Tap(button);
      return true;
    }
  }
  return false;
}

// Wins a deal by the test button and taps through the screens that follow, to the next deal.
void WinAndGoOn(drive::Driver& game) {
  const CardGame::Spider::Round* round = GameMgr::S()->playingRound();
  game.Tap("buttonTestWin");
  WaitUntil(
      game,
      [&] {
        if (GameMgr::S()->playingRound() != round && TableTakesPlay(game)) return true;
        TapOnwards(game);
        return false;
      },
      "the next deal");
  WaitForTable(game);
}

// The resident memory after a few deals and after many more, each won and left through its
// screens, with a frame drawn on each table.
void WholeGameDeals(benchmark::State& state) {
  constexpr int kWarmUpDeals = 20;
  const int deals = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Game setup(R"({"testSwitches": ["TestWin"], "ads": false})");
    drive::Driver game(setup.options);
    WaitForTable(game);
    double warmKilobytes = 0;
    for (int deal = 1; deal <= deals; ++deal) {
      WinAndGoOn(game);
      game.MeasureFrames(1);
      if (deal == kWarmUpDeals) warmKilobytes = StatusKilobytes(getpid(), "VmRSS:");
    }
    const double endKilobytes = StatusKilobytes(getpid(), "VmRSS:");
    state.counters["rss_after_20_MB"] = warmKilobytes / 1024;
    state.counters["rss_at_end_MB"] = endKilobytes / 1024;
    state.counters["growth_MB"] = (endKilobytes - warmKilobytes) / 1024;
    state.counters["peak_MB"] = StatusKilobytes(getpid(), "VmHWM:") / 1024;
    state.counters["wins"] = engine::Prefs::GetInt("Player_totalWinCount");
  }
}
BENCHMARK(WholeGameDeals)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

// Ticks of processor time that a process has used, user and system.
long ProcessorTicks(pid_t pid) {
  std::ifstream stat(fmt::format("/proc/{}/stat", pid));
  const std::string line((std::istreambuf_iterator<char>(stat)), {});
  // After the name in brackets: the state, then eleven more fields before utime and stime.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string skipped;
  for (int field = 0; field < 11; ++field) fields >> skipped;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return user + system;
}

// The real program in a window of a virtual X server, drawn by SDL's software renderer: the time
// from starting it to its first frame on the screen, the share of a core that it takes while the
// table lies still, and the most memory it has held by then.
void WholeGameOnTheDesktop(benchmark::State& state) {
  constexpr auto kPoll = chrono::milliseconds(2);
  constexpr auto kToStillTable = chrono::seconds(8);
  constexpr auto kIdleMeasured = chrono::seconds(10);
  for (auto _ : state) {
    const TempFolder folder;
    const xvfb::VirtualDisplay display(folder.Path());
    xvfb::ScreenDump screen(display.ScreenFile());
    const auto [centreX, centreY] = std::pair(screen.All().width / 2, screen.All().height / 2);
    const uint32_t empty = screen.At(centreX, centreY);

    const auto start = chrono::steady_clock::now();
    xvfb::Process game(xvfb::Spawn({(xvfb::ProgramsFolder() / "spider").string(), "--data-dir",
                                    (folder.Path() / "data").string()},
                                   {"DISPLAY=" + display.Name(), "SDL_RENDER_DRIVER=software"},
                                   folder.Path() / "game.log"));
    while (screen.At(centreX, centreY) == empty) {
      if (chrono::steady_clock::now() - start > kToStillTable) {
        return state.SkipWithError("the window showed nothing");
      }
      std::this_thread::sleep_for(kPoll);
    }
    state.SetIterationTime(chrono::duration<double>(chrono::steady_clock::now() - start).count());

    std::this_thread::sleep_until(start + kToStillTable);
    const long ticksBefore = ProcessorTicks(game.Id());
    std::this_thread::sleep_for(kIdleMeasured);
    const long ticks = ProcessorTicks(game.Id()) - ticksBefore;
    state.counters["idle_core_%"] =
        100.0 * double(ticks) / double(sysconf(_SC_CLK_TCK)) / double(kIdleMeasured.count());
    state.counters["peak_MB"] = StatusKilobytes(game.Id(), "VmHWM:") / 1024;
    game.Signal(SIGTERM);
    if (game.WaitForExit(chrono::seconds(30)) != 0) state.SkipWithError("it did not quit in order");
  }
}
BENCHMARK(WholeGameOnTheDesktop)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
