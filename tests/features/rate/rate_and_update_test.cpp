/*
 * Drives the rating dialog and the update bonus through a running game, with the settings and
 * stored preferences planted before each launch. Where a test runs a table of cases, it quits,
 * deletes the preference files, plants the case's state and launches again, so nothing one case
 * stored reaches the next. The outcome is read from the open dialogs, the stored preferences and
 * the recorded platform calls.
 */
#include <fmt/format.h>

#include "features/feature_journey.h"
#include "features/rate/rate_dialog.h"
#include "features/update_bonus/task_update_bonus.h"
#include "framework/loc.h"
#include "ui/kit/pictures.h"

namespace {

// Matching by prefix also takes files whose names go on after prefs.db. Both callers quit the game
// first, and the folder must exist, as the iterator throws otherwise.
void LosePrefs(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("prefs.db")) std::filesystem::remove(entry);
  }
}

// The sandbox's device is in the US.
struct RemoteCase {
  // Members of the JSON object "remote", without its braces; empty text gives an empty object.
  const char* remote;
  bool shows;
  // Read only when shows is true.
  bool opensStore;
};

class RateTest : public FeatureJourney {
 protected:
  void LaunchWith(const std::string& remote) {
    // Doubled braces come out as single ones, so the three opening braces before the argument are
    // one literal brace and the placeholder.
    WriteSdkConfig(
        fmt::format(R"({{"testSwitches": ["TestWin"], "ads": false, "remote": {{{}}}}})", remote));
    LaunchToTable();
  }
};

TEST_F(RateTest, TheRemoteSettingsDecideWhetherItShowsAndWhetherTheStoreOpens) {
  // A country's own figure outranks the general one: with 0 in general, US:100 still opens the
  // store. A figure that can't be read falls back to the general one, so US:lots with 0 gives
  // Done, and an empty US figure with 100 gives the store.
  const std::vector<RemoteCase> cases = {
      {"", true, true},
      {R"("69_RateHiddenCountries": "[ALL]")", false, false},
      {R"("69_RateHiddenCountries": "[DE,US]")", false, false},
      {R"("69_RateHiddenCountries": "[DE,FR]")", true, true},
      {R"("69_RateInStoreProb": 0)", true, false},
      {R"("69_RateInStoreProb": 0, "69_RateInStoreCountry": "[US:100]")", true, true},
      // A malformed entry for the country counts for nothing.
      {R"("69_RateInStoreProb": 0, "69_RateInStoreCountry": "[US:lots]")", true, false},
      {R"("69_RateInStoreProb": 100, "69_RateInStoreCountry": "[US:]")", true, true},
  };
  for (const RemoteCase& c : cases) {
    SCOPED_TRACE(c.remote);
    Quit();
    LosePrefs(DataFolder());
    LaunchWith(c.remote);
    ASSERT_EQ(RateDialog::HasAutoShow(), c.shows);
    if (!c.shows) continue;
    RateDialog::Show();
    WaitUntilOpen("RateDialog");
    Wait(0.6);
    TapWhenReady("RateDialog/buttonStar2");
    EXPECT_EQ(TextOf("RateDialog/buttonDone/ButtonTitle"),
              Loc::Get(c.opensStore ? "Go to Store" : "Done"));
    // Takes the calls recorded so far, so that the count after Done holds only what Done caused.
    Calls();
    TapWhenReady("RateDialog/buttonDone");
    WaitUntilClosed("RateDialog");
    EXPECT_EQ(Calls("gotoRateApp").size(), c.opensStore ? 1u : 0u);
    EXPECT_FALSE(RateDialog::HasAutoShow()) << "once in a player's life";
  }
}

// What a player sees of each star: the picture drawn last.
std::vector<std::string> StarsShown(const Object& dialog) {
  std::vector<std::string> shown;
  for (int i = 0; i < RateDialog::kStars; ++i) {
    const Ref<Object> star = dialog.FindDescendant(fmt::format("buttonStar{}", i));
    // A star without an active image still adds an entry, so position i in the list stays star i.
    std::string top;
    for (const Ref<Image>& image : star->GetAllInChildren<Image>()) {
      if (image->object().IsActiveInHierarchy()) top = image->GetSprite().Name();
    }
    shown.push_back(top);
  }
  return shown;
}

TEST_F(RateTest, OnlyTheChosenStarsAreLit) {
  LaunchWith("");
  RateDialog::Show();
  WaitUntilOpen("RateDialog");
  Wait(0.6);
  const std::string lit = kit::PictureSprite("star").Name();
  const std::string empty = kit::PictureSprite("star_empty").Name();
  EXPECT_THAT(StarsShown(ObjectAt("RateDialog")), testing::Each(empty));
  // Stars are numbered from 0, so this tap gives two stars and lights 0 and 1.
  TapWhenReady("RateDialog/buttonStar1");
  EXPECT_THAT(StarsShown(ObjectAt("RateDialog")),
              testing::ElementsAre(lit, lit, empty, empty, empty));
}

TEST_F(RateTest, TheSixthWinBringsTheDialogOnceAndTheFirstStarsStay) {
  // Five stored wins and the one played below make the sixth.
  PresetPref("Player_totalWinCount", 5);
  WriteSdkConfig(R"({"testSwitches": ["TestWin"], "ads": false})");
  Launch();
  // A player with wins is first offered the day's sign-in bonus.
  WaitUntil([&] { return IsOpen("DailySignDialog") || IsTappable("buttonTestWin"); }, 20);
  if (IsOpen("DailySignDialog")) {
    TapWhenReady("DailySignDialog/doneButtonNew", 15);
    WaitUntilClosed("DailySignDialog");
  }
  WaitUntilTable();
  WinToResults();
  TapWhenReady("ResultDialog/buttonDone");
  // The reward dialog may come between the results and the rating, so either one ends the wait,
  // and the reward is closed if it came.
  WaitUntil([&] { return IsOpen("ResultRewardDialog") || IsOpen("RateDialog"); }, 20);
  if (IsOpen("ResultRewardDialog")) TapWhenReady("ResultRewardDialog/buttonClose");
  WaitUntilOpen("RateDialog", 20);
  Wait(0.6);
  EXPECT_FALSE(Exists("RateDialog/buttonDone")) << "Done comes with the first star";
  // Star 4 is the fifth, so it sets the value to 5. The tap on star 1 that follows would make it 2
  // if a later choice counted.
  TapWhenReady("RateDialog/buttonStar4");
  TapWhenReady("RateDialog/buttonStar1");
  Shot("rate_dialog");
  EXPECT_EQ(ObjectAt("RateDialog").Get<RateDialog>()->rateValue(), 5);
  EXPECT_TRUE(Exists("RateDialog/buttonStar4/Image"));
  TapWhenReady("RateDialog/buttonClose");
  WaitUntilClosed("RateDialog");
  WaitUntilTable();
  EXPECT_EQ(PrefInt("GameInfo_showRatePanelCount"), 1);
}

struct UpgradeCase {
  const char* what;
  int wins;
  const char* stored;  // Empty: this task has never run.
  const char* app;
  bool bonus;
  const char* storedAfter;
};

TEST_F(RateTest, AnUpdateBringsItsBonusOnceAndAFreshInstallNone) {
  const std::vector<UpgradeCase> cases = {
      {"a fresh install", 0, "", "2.3.0", false, "2.3.0"},
      {"a player who had won before", 5, "", "2.3.0", true, "2.3.0"},
      {"an update", 0, "2.3.0", "2.4.0", true, "2.4.0"},
      {"the same version", 0, "2.4.0", "2.4.0", false, "2.4.0"},
  };
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Quit();
    LosePrefs(DataFolder());
    PresetPref("Player_totalWinCount", c.wins);
    PresetPref("Player_coins", 10);
    PresetPref("Task_18_Step", -1);
    // The key is left out altogether for a task that has never run. The stored wins then decide: 0
    // is a fresh install, 5 an earlier player who is owed the bonus.
    if (*c.stored) PresetPref("Task_2_LastVersion", std::string(c.stored));
    WriteSdkConfig(
        fmt::format(R"({{"testSwitches": ["TestWin"], "ads": false, "appVersion": "{}"}})", c.app));
    Launch();
    WaitUntil([&] { return IsTappable("buttonTestWin") || IsOpen("UpdateBonusDialog"); }, 20);
    // The table can be ready before the bonus opens, so the dialog gets another second before its
    // presence or absence is checked.
    Wait(1);
    EXPECT_EQ(IsOpen("UpdateBonusDialog"), c.bonus);
    // The version is stored whether or not a bonus is paid.
    EXPECT_EQ(Pref<std::string>("Task_2_LastVersion"), c.storedAfter);
    if (!c.bonus) continue;
    // The 10 coins planted above plus 150, before Claim is tapped.
    EXPECT_EQ(PrefInt("Player_coins"), 160) << "paid as it opens";
    EXPECT_EQ(TextOf("UpdateBonusDialog/rewardValueText"), "#coin# +150");
    TapWhenReady("UpdateBonusDialog/claimButton");
    WaitUntilClosed("UpdateBonusDialog");
    // The preferences are kept this time, so the stored version now equals the app's and no bonus
    // is due.
    Restart();
    Wait(3);
    EXPECT_FALSE(IsOpen("UpdateBonusDialog")) << "once";
  }
}

}  // namespace
