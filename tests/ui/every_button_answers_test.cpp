// Taps every button of every screen that the game defines register, each in a copy of its screen
// opened anew in a game of its own and filled as the gallery fills it, and fails when the tap
// changes nothing a player could notice against a copy left untouched for the same time. English,
// on the tall screen: a button's work depends on neither.

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/storage/prefs.h"
#include "framework/defines/game_defines.h"
#include "support/temp_folder.h"
#include "ui/gallery_samples.h"
#include "ui/tap_checks.h"
#include "ui/ui_mgr.h"

namespace {

constexpr double kDealSeconds = 4;  // The opening deal has landed by then.
constexpr int kAfterTapFrames = drive::Driver::kFramesPerSecond;  // Its answer has begun by then.
constexpr int kTapFrames = 2;                                     // A press and a release.

// Buttons that change nothing on purpose, each with its reason, by their screen and a part of
// their path. Besides these, the choice of a group that is chosen already stays as it is.
struct Inert {
  const char* screen;
  const char* path;
  const char* reason;
};
constexpr Inert kInertOnPurpose[] = {
    {"ControlBlock", "ControlBlock", "it is there to swallow taps while the game works"},
    {"LanguagesDialog", "content/Language/buttonMain",
     "the first row is the language in use, and choosing it again changes nothing"},
    {"MedalRoomDailog", "content/Month3", "the month shown, which is the month of today"},
    {"RateDialog-2", "stars/buttonStar",
     "a rating is taken once, and two stars are chosen already"},
    {"NewUpdateDialog", "actions/updateButton",
     "it runs the opener's update, and the gallery opens it without one"},
    {"TextDialog", "textDialogFrame/mainPanelButton",
     "the note has shown all its letters and the gallery gives it nothing to do next"},
};

bool IsInertOnPurpose(std::string_view screen, const taps::Control& control) {
  return control.chosen || std::ranges::any_of(kInertOnPurpose, [&](const Inert& inert) {
           return inert.screen == screen && control.path.find(inert.path) != std::string::npos;
         });
}

enum class Kind { Page, Dialog, Notification, GlobalControl };

// One way a player meets a screen: bare, or filled by one of the gallery's samples.
struct Way {
  Kind kind;
  int id;  // Its name's value.
  std::string name;
  const gallery::Sample* sample = nullptr;
  std::string label;  // Tells apart the ways of one screen.
};

void Open(const Way& way) {
  UIMgr& ui = UIMgr::S();
  if (way.sample) return (*way.sample)();
  switch (way.kind) {
    case Kind::Page:
      break;
    case Kind::Dialog: {
      const auto name = static_cast<UIDialogName>(way.id);
      ui.OpenUIDialog(name, gallery::FillOf(name));
      break;
    }
    case Kind::Notification:
      ui.OpenUINotification(static_cast<UINotificationName>(way.id));
      break;
    case Kind::GlobalControl:
      ui.OpenGlobalControl(static_cast<UIGlobalControlName>(way.id));
      break;
  }
}

// Every screen as the gallery judges it: each of its samples, or else its bare opening.
template <class Group>
void AddWays(std::vector<Way>& ways, Kind kind, const std::vector<Group>& groups) {
  for (const Group& group : groups) {
    const std::string name(NameOf(group.name));
    const auto [first, last] = gallery::Samples().equal_range(name);
    const int id = static_cast<int>(group.name);
    if (first == last) ways.push_back({kind, id, name, nullptr, name});
    int filled = 0;
    for (auto sample = first; sample != last; ++sample, ++filled) {
      ways.push_back({kind, id, name, &sample->second,
                      filled ? fmt::format("{}-{}", name, filled + 1) : name});
    }
  }
}

// The screens are shared out among so many tests, which run side by side.
constexpr int kShares = 4;

class TapCheck : public testing::TestWithParam<int> {
 protected:
  TapCheck() { engine::SetLogEcho(false); }

  // A copy of the screen in a game of its own, untouched or with one button tapped.
  struct Copy {
    taps::Moment moment;
    std::vector<taps::Control> buttons;  // That a tap would reach as the tap came.
    bool tapped = false;
  };

  drive::DriverOptions Options(const TempFolder& folder) {
    drive::DriverOptions options;
    options.engine.dataFolder = folder.Path();
    options.engine.timeZone = "UTC";
    options.engine.screenSize = {1080, 1920};
    options.now = std::chrono::sys_days{std::chrono::March / 7 / 2026} + std::chrono::hours(10);
    return options;
  }

  // As the gallery's player: one won deal, so that the banner shows.
  static void Preset(const TempFolder& folder) {
    engine::Prefs::Open(folder.Path());
    engine::Prefs::SetInt("Player_totalWinCount", gallery::kWinsBeforeBanner);
    engine::EndRun();
  }

  // Until the game page shows, which the loading scene opens.
  static void WaitForTheTable(drive::Driver& game) {
    constexpr int kPatienceFrames = 10 * drive::Driver::kFramesPerSecond;
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
      if (std::ranges::count(game.OpenElements(), "GamePage")) return;
      game.RunFrames(1);
    }
    FAIL() << "the game page did not open";
  }

  std::vector<Way> Ways() {
    TempFolder folder;
    Preset(folder);
    drive::Driver game(Options(folder));
    WaitForTheTable(game);
    const GameDefines& defines = *GameDefines::S();
    std::vector<Way> ways;
    for (const UIPageNameGroup& group : defines.m_allUIPages) {
      const std::string name(NameOf(group.name));
      ways.push_back({Kind::Page, static_cast<int>(group.name), name, nullptr, name});
    }
    AddWays(ways, Kind::Dialog, defines.m_allUIDialogs);
    AddWays(ways, Kind::Notification, defines.m_allUINotifications);
    AddWays(ways, Kind::GlobalControl, defines.m_allUIGlobalControls);
    game.Quit();
    return ways;
  }

  Copy Run(const Way& way, const std::optional<std::string>& tap) {
    TempFolder folder;
    Preset(folder);
    drive::Driver game(Options(folder));
    WaitForTheTable(game);
    game.Wait(kDealSeconds);
    Open(way);
    game.RunFrames(1);
    game.Wait(gallery::SettleSecondsOf(way.name));

    Copy copy{.buttons = taps::ButtonsWithin(game, way.name)};
    engine::Owner listening;
    engine::Audio::OnPlay().Add(&listening, [&copy](const engine::AudioClip& clip) {
      copy.moment.sounds.push_back(clip.name());
    });
    game.TakeCalls();
    if (tap && std::ranges::count(copy.buttons, *tap, &taps::Control::path)) {
      game.Tap(*tap);
      copy.tapped = true;
    } else {
      game.RunFrames(kTapFrames);
    }
    for (int frame = 0; frame < kAfterTapFrames && !game.HasQuit(); ++frame) game.RunFrames(1);
    std::vector<std::string> sounds = std::move(copy.moment.sounds);
    copy.moment = game.HasQuit() ? taps::Moment{.quit = true} : taps::Take(game);
    copy.moment.sounds = std::move(sounds);
    for (const engine::BridgeCall& call : game.TakeCalls()) {
      copy.moment.calls.push_back(taps::Describe(call));
    }
    for (const engine::LogMessage& error : game.TakeErrors()) {
      ADD_FAILURE() << way.label << (tap ? " after a tap on " + *tap : "") << " logged "
                    << error.text;
    }
    game.Quit();
    return copy;
  }
};

TEST_P(TapCheck, EveryButtonOfEveryScreenAnswersATap) {
  const std::vector<Way> ways = Ways();
  for (size_t i = GetParam(); i < ways.size(); i += kShares) {
    const Way& way = ways[i];
    SCOPED_TRACE(way.label);
    const Copy untouched = Run(way, std::nullopt);
    // What differs between two untouched copies is nobody's tap.
    std::set<std::string> noise;
    for (std::string& difference : taps::Differences(untouched.moment, Run(way, {}).moment)) {
      noise.insert(std::move(difference));
    }
    for (const taps::Control& button : untouched.buttons) {
      if (IsInertOnPurpose(way.label, button)) continue;
      const Copy tapped = Run(way, button.path);
      if (!tapped.tapped) {
        ADD_FAILURE() << way.label << ": " << button.path << " was out of reach in another copy";
        continue;
      }
      if (taps::Differences(untouched.moment, tapped.moment, noise, button.face).empty()) {
        ADD_FAILURE() << way.label << ": a tap on " << button.path
                      << " changes nothing a player could notice";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, TapCheck, testing::Range(0, kShares));

}  // namespace
