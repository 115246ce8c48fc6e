/*
 * Checks the picture choice for trophies on its own, then the trophy, settings and feedback
 * screens in a launched game. The screen tests follow one pattern: preferences and options are set
 * first, since Launch reads them, then dialogs are opened by tapping and waited for before
 * anything in them is touched. Results are read from what the screen shows as well as from the
 * stored data, because the two can drift apart when a choice is declined.
 */
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "platform/share/ny_share.h"
#include "profile/player.h"
#include "profile/settings.h"
#include "profile/trophies/trophy_dialog.h"
#include "profile/trophies/trophy_look.h"
#include "store/store_game_test.h"

namespace {

TEST(TrophyLookTest, LevelsPickTheirPicturesAndLevelsBelowOneLookLikeTheFirst) {
  struct Case {
    int level;
    const char* base;
    const char* title;
    const char* star;
    int starPlace;
  };
  // Six levels share a base and fill the star places 0 to 5. Titles and stars repeat after 4
  // bases, bases after 36, which is 216 levels; later rounds add a suffix to the title. Level 2000
  // has 1999 levels before it: 333 full sixes and 1 over, so star place 1, base 333 % 36 + 1 = 10
  // and title 333 % 4 + 1 = 2. It lies in round 9, yet its suffix is 3, the same as for level 649.
  const Case cases[] = {
      {1, "Trophy_Base_1", "Trophy_dz_1", "Trophy_star_1", 0},
      {6, "Trophy_Base_1", "Trophy_dz_1", "Trophy_star_1", 5},
      {7, "Trophy_Base_2", "Trophy_dz_2", "Trophy_star_2", 0},
      {24, "Trophy_Base_4", "Trophy_dz_4", "Trophy_star_4", 5},
      {25, "Trophy_Base_5", "Trophy_dz_1", "Trophy_star_1", 0},
      {216, "Trophy_Base_36", "Trophy_dz_4", "Trophy_star_4", 5},
      {217, "Trophy_Base_1", "Trophy_dz_1_1", "Trophy_star_1", 0},
      {432, "Trophy_Base_36", "Trophy_dz_4_1", "Trophy_star_4", 5},
      {649, "Trophy_Base_1", "Trophy_dz_1_3", "Trophy_star_1", 0},
      {2000, "Trophy_Base_10", "Trophy_dz_2_3", "Trophy_star_2", 1},
      // There is no picture for level 0, which the button below level 1 would ask for.
      {0, "Trophy_Base_1", "Trophy_dz_1", "Trophy_star_1", 0},
      {-1, "Trophy_Base_1", "Trophy_dz_1", "Trophy_star_1", 0},
  };
  for (const Case& test : cases) {
    const TrophyLook look = TrophyLook::Of(test.level);
    EXPECT_EQ(look.base, test.base) << test.level;
    EXPECT_EQ(look.title, test.title) << test.level;
    EXPECT_EQ(look.star, test.star) << test.level;
    EXPECT_EQ(look.starPlace, test.starPlace) << test.level;
  }
}

class ProfileScreensTest : public StoreGameTest {};

TEST_F(ProfileScreensTest, ATrophyListOfAPlayerPastTheLastLevelStaysInRange) {
  Launch();
  Player& player = DataMgr::S().player();
  // Lies beyond the last trophy level, 2520, so a list that scrolled to the player's own level
  // would leave its range.
  player.SetTestLevel(3000);
  Open(TrophyDialog::Show, "TrophyDialog");
  UITableView& table = *ObjectAt("TrophyDialog").Get<TrophyDialog>()->m_tableView;
  // The last level is at the top, in sight.
  EXPECT_EQ(table.GetOffset().y, 0);
  EXPECT_THAT(TextsIn("TrophyDialog"), testing::Contains("Level  2520"));
}

TEST_F(ProfileScreensTest, ADeclinedSuitChangePutsTheTogglesBack) {
  Launch();
  Tap("buttonSetting");
  WaitUntilOpen("SettingDialog");
  Wait(2.5);  // The first opening rolls the list once.
  // Reads the toggle on screen, not the setting, so that the two can be compared.
  const auto isOn = [&](int suit) {
    return ObjectAt(fmt::format("SettingDialog/goCardOption/toggle{}", suit))
        .Get<engine::Toggle>()
        ->IsOn();
  };
  TapWhenReady("SettingDialog/goCardOption/toggle2");
  WaitUntilOpen("InGameModeDialog");
  Shot("suit_change_asked");
  Tap("InGameModeDialog/cancelButton");
  WaitUntilClosed("InGameModeDialog");
  // The tap came before the question, so declining has to leave the stored suit at 0 and also move
  // the toggle back from 2 to 0.
  EXPECT_EQ(DataMgr::S().settings().suit(), 0);
  EXPECT_TRUE(isOn(0));
  EXPECT_FALSE(isOn(2));

  // The same path accepted: the setting and the toggle both move to 1.
  TapWhenReady("SettingDialog/goCardOption/toggle1");
  WaitUntilOpen("InGameModeDialog");
  Tap("InGameModeDialog/okButton");
  WaitUntilClosed("InGameModeDialog");
  EXPECT_EQ(DataMgr::S().settings().suit(), 1);
  EXPECT_TRUE(isOn(1));
}

// A daily challenge is dealt with its day's suit count, which the settings may not change.
TEST_F(ProfileScreensTest, TheSuitChoiceHidesWhileADailyChallengeIsPlayed) {
  Launch();
  // Closes the dialog again, so that it can be used before and after the challenge starts.
  const auto suitsShown = [&] {
    TapWhenReady("buttonSetting");
    WaitUntilOpen("SettingDialog");
    Wait(2.5);
    const bool shown = Exists("SettingDialog/goCardOption");
    TapWhenReady("SettingDialog/buttonClose");
    WaitUntilClosed("SettingDialog");
    return shown;
  };
  // Proves that the option can be found at all; without this, a wrong object path would make the
  // second check pass for nothing.
  EXPECT_TRUE(suitsShown());
  ASSERT_TRUE(TaskDailyChallenge::S()->PlayChallengeOf(engine::MakeDay(2026, 3, 6)));
  EXPECT_FALSE(suitsShown());
}

// Support can find the player's cloud copy by the device id that the mail carries.
TEST_F(ProfileScreensTest, TheFeedbackMailCarriesTheCloudDeviceId) {
  Launch();
  WaitUntil([&] { return IsTappable("buttonSetting"); });
  const std::string deviceId = Pref<std::string>("Task_10_CachedDeviceId").value_or("");
  // With an empty id the search below would look for two line breaks in a row and prove nothing
  // about the device.
  ASSERT_FALSE(deviceId.empty()) << "the backup asks the cloud for it at start";
  // Throws away the calls recorded during launch, so that the mail is the one openUrl counted
  // below.
  Calls();
  NyShare::Feedback2Mail();
  Wait(0.5);
  const auto mails = Calls("openUrl");
  ASSERT_EQ(mails.size(), 1u);
  const std::string url = std::get<std::string>(mails[0].args.at(0));
  EXPECT_TRUE(url.starts_with("mailto:")) << url;
  // %0A is a line break in a URL, so the id must stand on a line of its own.
  EXPECT_NE(url.find("%0A" + deviceId + "%0A"), std::string::npos) << url;
}

// The language line is titled in the device's language and names the game's in its own words.
TEST_F(ProfileScreensTest, TheLanguageLineNamesTheLanguageInItsOwnWords) {
  // Game language and device language differ on purpose; if they were the same, the title and the
  // name could not be told apart by their source.
  PresetPref("Localization_Language", std::string("Spanish"));
  m_options.engine.locale = "de_DE.UTF-8";
  Launch();
  Tap("buttonSetting");
  WaitUntilOpen("SettingDialog");
  EXPECT_EQ(TextOf("SettingDialog/textLanguageName"), "Español");
  EXPECT_EQ(TextOf("SettingDialog/textLanguageTitle"),
            engine::Localization::Translate("Language", "German"));
  // Guards the check above: it would mean little if the word were the same in both languages.
  EXPECT_NE(TextOf("SettingDialog/textLanguageTitle"),
            engine::Localization::Translate("Language", "Spanish"));
}

// Picking a suit count is what the suit guide waits for.
TEST_F(ProfileScreensTest, PickingASuitCountFinishesTheSuitGuide) {
  // Presets the guide as waiting at step 0. The tap alone must end it with -1; the question about
  // changing the game mode is left unanswered.
  PresetPref("Task_18_Step", 0);
  Launch();
  Tap("buttonSetting");
  WaitUntilOpen("SettingDialog");
  Wait(2.5);  // The first opening rolls the list once.
  TapWhenReady("SettingDialog/goCardOption/toggle2");
  EXPECT_EQ(Pref<int>("Task_18_Step"), -1);
}

}  // namespace
