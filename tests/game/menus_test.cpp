#include "engine/app.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/daily_sign/daily_sign_dialog.h"
#include "features/flip_card/flip_card_dialog.h"
#include "features/star_chest/task_star_chest.h"
#include "framework/loc.h"
#include "game/dev/test_dialog.h"
#include "game/menus/button_challenge.h"
#include "game/menus/button_mode.h"
#include "game/menus/home_dialog.h"
#include "game/menus/in_game_mode_dialog.h"
#include "game/menus/pause_panel.h"
#include "game/menus/shuffle_dialog.h"
#include "game/screens_fixture.h"
#include "platform/records/ad_info.h"
#include "profile/player.h"
#include "store/iap/iap_mgr.h"
#include "store/offers/offers.h"
#include "store/themes/theme.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Player& ThePlayer() { return DataMgr::S().player(); }

class MenusTest : public ScreensTest {
 protected:
  // With enough wins for the pause interstitial.
  void OpenPausePanel() {
    ThePlayer().SetTotalWinCount(5);
    Calls();
    PausePanel::Show(PausePanel::PanelType::Pause);
    Wait(1);
  }
  // Full-screen ads asked of the platform since last asked: the ad network's or our own.
  size_t Interstitials() {
    size_t count = 0;
    for (const engine::BridgeCall& call : Calls()) {
      const std::string* placement =
          call.args.size() > 1 ? std::get_if<std::string>(&call.args[1]) : nullptr;
      const bool network = call.method == "showAdWithPlatforms" && placement &&
                           placement->find("fullscreen") != std::string::npos;
      count += network || call.method == "showZorviInterstitialOnly";
    }
    return count;
  }
};

TEST_F(MenusTest, ContinueAsksForThePauseInterstitial) {
  LaunchWithScreens();
  OpenPausePanel();
  TapWhenReady("PausePanel/buttonStart");
  Wait(1);
  EXPECT_EQ(Interstitials(), 1u);
}

TEST_F(MenusTest, AVideoInThePausePanelPaysAndSparesThePlayerTheInterstitial) {
  LaunchWithScreens();
  OpenPausePanel();
  const int coins = ThePlayer().coins();
  TapWhenReady("PausePanel/buttonWatchVideo");
  Wait(5);
  EXPECT_EQ(ThePlayer().coins(), coins + 100);
  EXPECT_EQ(TextOf("PausePanel/textTitle"), "Congratulations");
  TapWhenReady("PausePanel/buttonDone");
  EXPECT_FALSE(Exists("PausePanel/goWatchResultDialog"));
  TapWhenReady("PausePanel/buttonStart");
  Wait(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Interstitials(), 0u);
}

TEST_F(MenusTest, EachShowingOfThePausePanelHasOneSaleBannerInTheAdsPlace) {
  LaunchWithScreens();
  for (int showing = 0; showing < 2; ++showing) {
    OpenPausePanel();
    EXPECT_TRUE(Exists("PausePanel/IAPBundleBBanner"));
    EXPECT_FALSE(Exists("PausePanel/goAD"));
    EXPECT_EQ(ObjectAt("PausePanel").GetAllInChildren<IAPBundleBBanner>().size(), 1u);
    PausePanel::ForceClose();
    RunFrames();
  }
}

TEST_F(MenusTest, TheModeDialogAnswersOnceAndNewDealStartsAtOnce) {
  LaunchWithScreens();
  struct Case {
    const char* button;
    bool accepted;
  };
  for (const Case& c : {Case{"cancelButton", false}, Case{"okButton", true}}) {
    std::vector<bool> answers;
    InGameModeDialog::Show([&](bool accepted) { answers.push_back(accepted); });
    Wait(1);
    TapWhenReady(std::string("InGameModeDialog/") + c.button);
    EXPECT_THAT(answers, ElementsAre(c.accepted)) << c.button;
    EXPECT_FALSE(IsOpen("InGameModeDialog"));
  }
  const Object* page = &ObjectAt("GamePage");
  std::vector<bool> answers;
  InGameModeDialog::Show([&](bool accepted) { answers.push_back(accepted); });
  Wait(1);
  TapWhenReady("InGameModeDialog/newDealButton");
  Wait(1);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_NE(&ObjectAt("GamePage"), page) << "a new deal has a new page";
}

TEST_F(MenusTest, TheDeveloperMenuShowsOnlyTheActionsWhoseSwitchIsOn) {
  WriteSdkConfig(R"({"testSwitches": ["Test", "TestLevel"]})");
  LaunchWithScreens();
  const auto enter = [&](const char* text) {
    TestDialog::Show();
    Wait(1);
    Tap("TestDialog/inputExp");
    Type(text);
  };
  enter("");
  EXPECT_FALSE(Exists("TestDialog/buttonAddCoin"));
  EXPECT_TRUE(Exists("TestDialog/buttonChangeRank"));
  UIMgr::S().CloseUIDialog(UIDialogName::TestDialog);
  // The accepted levels are 2 to one below the last.
  for (const char* rank : {"1", "2520", "x"}) {
    enter(rank);
    Tap("TestDialog/buttonChangeRank");
    WaitUntilOpen("CommonAlert");
    EXPECT_EQ(TextOf("CommonAlert/textTitle"), "Error!") << rank;
    Tap("CommonAlert/buttonClose");
    WaitUntilClosed("CommonAlert");
  }
  enter("120fps");
  Tap("TestDialog/buttonExpConfirm");
  EXPECT_EQ(engine::App::settings().targetFrameRate, 120);
  EXPECT_TRUE(IsOpen("TestDialog"));
}

TEST_F(MenusTest, TheFirstShuffleIsFreeAndLaterOnesAreBought) {
  WriteSdkConfig(R"({"ads": false})");
  LaunchWithScreens();
  int used = 0;
  const auto open = [&] {
    ShuffleDialog::Show([&] { ++used; });
    Wait(1);
  };
  open();
  EXPECT_TRUE(Exists("ShuffleDialog/buttonUse"));
  EXPECT_FALSE(Exists("ShuffleDialog/buttonCoin"));
  TapWhenReady("ShuffleDialog/buttonUse");
  EXPECT_EQ(used, 1);
  EXPECT_FALSE(DataMgr::S().adInfo().firstOfShuffle());

  ThePlayer().SetCoins(99);
  open();
  EXPECT_FALSE(Exists("ShuffleDialog/buttonUse"));
  TapWhenReady("ShuffleDialog/buttonCoin");
  WaitUntilOpen("CoinShopDialog");
  EXPECT_EQ(ThePlayer().coins(), 99);
  UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialog);

  ThePlayer().SetCoins(100);
  TapWhenReady("ShuffleDialog/buttonCoin");
  EXPECT_EQ(ThePlayer().coins(), 0);
  EXPECT_FALSE(Exists("ShuffleDialog/buttonClose")) << "paid for: only Use is left";
  TapWhenReady("ShuffleDialog/buttonUse");
  EXPECT_EQ(used, 2);
}

// Every tile on offer leads to its screen with one opening sound and no other but the screen's
// own, and the menu steps aside.
TEST_F(MenusTest, EachTileOfTheHubOpensItsScreen) {
  LaunchWithScreens();
  const struct {
    const char* tile;
    UIDialogName dialog;
    std::vector<std::string> sounds;
  } tiles[] = {
      {"buttonBag", UIDialogName::BagDialog, {"basic/open_dialog"}},
      {"buttonCoinShop", UIDialogName::CoinShopDialog, {"basic/open_dialog"}},
      {"buttonTrophy", UIDialogName::TrophyDialog, {"basic/open_dialog"}},
      {"buttonStatistics", UIDialogName::StatisticsDialog, {"basic/open_dialog"}},
      {"buttonDailyGoals", UIDialogName::DailyGoalDialog, {"basic/open_dialog"}},
      {"buttonChallenge", UIDialogName::DailyChallenge, {"basic/open_dialog"}},
      // Today's reward, still to be claimed, is announced.
      {"buttonDailySign",
       UIDialogName::DailySignDialog,
       {"basic/open_dialog", "effect/show_daily_signed"}},
      // Still to be filled.
      {"buttonStarChest", UIDialogName::StarChestWarningDialog, {"basic/open_dialog"}},
  };
  engine::Owner listener;
  std::vector<std::string> heard;
  engine::Audio::OnPlay().Add(&listener, [&](const auto& clip) { heard.push_back(clip.name()); });
  for (const auto& [tile, dialog, sounds] : tiles) {
    HomeDialog::Show({}, {});
    Wait(2);
    heard.clear();
    TapWhenReady(std::string("HomeDialog/") + tile);
    WaitUntilOpen(NameOf(dialog));
    EXPECT_THAT(OpenElements(), ElementsAre("GamePage", NameOf(dialog))) << tile;
    EXPECT_THAT(heard, testing::ElementsAreArray(sounds)) << tile;
    UIMgr::S().CloseUIDialog(dialog);
    RunFrames();
  }
}

// The themes tile marks a won theme still to be used, as the bag button does.
TEST_F(MenusTest, TheThemesTileMarksAWonThemeLikeTheBagButton) {
  LaunchWithScreens();
  const auto marked = [&] {
    HomeDialog::Show({}, {});
    Wait(2);
    const bool tile = Exists("HomeDialog/buttonBag/imageNewtag");
    EXPECT_EQ(tile, Exists("GamePage/buttonTheme/ImageNewTag"));
    UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
    RunFrames();
    return tile;
  };
  EXPECT_FALSE(marked());
  ASSERT_TRUE(DataMgr::S().theme().GeneratorNewBagItem());
  EXPECT_TRUE(marked());
}

// The star chest's tile counts the stars as the chest button does, warns until the chest is
// full and then opens it.
TEST_F(MenusTest, TheStarChestTileCountsTheStarsAndOpensAFullChest) {
  PresetPref("Task_8_openStarChestCount", 3);
  PresetPref("Task_8_RealStars", 4);
  PresetPref("Task_8_DisplayedStars", 4);
  LaunchWithScreens();
  HomeDialog::Show({}, {});
  Wait(2);
  EXPECT_EQ(TextOf("HomeDialog/buttonStarChest/textStarInfo"), "4/5");
  EXPECT_TRUE(Exists("HomeDialog/buttonStarChest/goCollectingInfo"));
  EXPECT_FALSE(Exists("HomeDialog/buttonStarChest/goFullInfo"));
  Tap("HomeDialog/buttonStarChest");
  WaitUntilOpen("StarChestWarningDialog");
  UIMgr::S().CloseUIDialog(UIDialogName::StarChestWarningDialog);
  RunFrames();

  TaskStarChest::S()->SetRealStars(5);
  TaskStarChest::S()->SetDisplayedStars(5);
  const int coins = ThePlayer().coins();
  HomeDialog::Show({}, {});
  Wait(2);
  EXPECT_EQ(TextOf("HomeDialog/buttonStarChest/textStarInfo"), "5/5");
  EXPECT_TRUE(Exists("HomeDialog/buttonStarChest/goFullInfo"));
  Shot("home_menu_chest_full");
  Tap("HomeDialog/buttonStarChest");
  WaitUntilOpen("StarChest");
  EXPECT_GE(ThePlayer().coins(), coins + 10) << "the chest paid";
  EXPECT_EQ(TaskStarChest::S()->realStars(), 0);
}

// The flip cards pay coins for an interstitial, a few times a day once the player has won a
// few deals: the menu's only way in is their own button, which keeps all of that.
TEST_F(MenusTest, TheMenuLetsAPlayerIntoTheFlipCardsOnlyByTheirButtonsRules) {
  struct Case {
    const char* what;
    int wins;
    int playedToday;
    const char* sdk;
    bool opens;
  };
  const Case cases[] = {
      {"below the opening level", 4, 0, "{}", false},
      {"at the daily maximum", 5, 3, "{}", false},
      {"without an interstitial", 5, 0, R"({"ads": false})", false},
      {"with an interstitial", 5, 0, "{}", true},
  };
  const char kButton[] = "HomeDialog/rtMainButton/offers/ButtonFlipCard/buttonContent";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSdkConfig(c.sdk);
    PresetPref("Player_totalWinCount", c.wins);
    PresetPref("AdInfo_todayFlipCardCount", c.playedToday);
    LaunchWithScreens();
    HomeDialog::Show({}, {});
    Wait(2);
    EXPECT_FALSE(Exists("HomeDialog/buttonFlipCard")) << "no tile around the button's rules";
    EXPECT_EQ(IsTappable(kButton), c.opens);
    if (c.opens) {
      Shot("home_menu_flip_cards");
      Tap(kButton);
      WaitUntilOpen("FlipCardDialog");
      EXPECT_EQ(ObjectAt("FlipCardDialog").Get<UIFlipCardDialog>()->interstitialADID,
                AdId::HomeFlipCard);
    }
    Quit();
  }
}

// Without an interstitial the button shows for the player who bought the ads away, and it stays
// through any purchase, the no-ads bundle too, as a menu opened afterwards would show it.
TEST_F(MenusTest, TheFlipCardButtonStaysThroughPurchasesWithoutAds) {
  WriteSdkConfig(R"({"ads": false})");
  ASSERT_TRUE(engine::WriteFile(DataFolder() / "sdk" / "no_ads", "1"));
  PresetPref("Player_totalWinCount", 5);
  LaunchWithScreens();
  HomeDialog::Show({}, {});
  Wait(2);
  const char kButton[] = "HomeDialog/rtMainButton/offers/ButtonFlipCard/buttonContent";
  ASSERT_TRUE(IsTappable(kButton));
  IAPMgr::S().eventPurchaseSuccessed(IAPDataNormal{});
  Wait(1);
  EXPECT_TRUE(IsTappable(kButton)) << "coins bought";
  IAPMgr::S().eventPurchaseSuccessed(IAPNoADBundle{});
  Wait(1);
  EXPECT_TRUE(IsTappable(kButton)) << "the no-ads bundle bought";
}

// A clock set before the last sign-in has no streak day: the tile counts none, marks nothing,
// and its tap warns without opening the bonus, so nothing is paid or signed.
TEST_F(MenusTest, TheDailyBonusTileOnAClockSetBackWarnsAndOpensNothing) {
  const auto tomorrow =
      std::chrono::floor<std::chrono::seconds>(m_options.now) + std::chrono::days{1};
  PresetPref("Task_4_DailyAwardTime", std::to_string(tomorrow.time_since_epoch().count()));
  PresetPref("Task_4_DailyAwardDay", 3);
  PresetPref("Task_4_DailyAwardMultipleList", "1,1,1,0,0,0,0");
  LaunchWithScreens();
  const int coins = ThePlayer().coins();
  HomeDialog::Show({}, {});
  Wait(2);
  EXPECT_EQ(TextOf("HomeDialog/buttonDailySign/textCout"), "0/7");
  EXPECT_FALSE(ButtonDailySign::S()->m_imageNewtag->IsActiveInHierarchy());
  Tap("HomeDialog/buttonDailySign");
  WaitUntilOpen("CommonAlert");
  Wait(1);
  EXPECT_FALSE(IsOpen("DailySignDialog"));
  EXPECT_THAT(TextsIn("CommonAlert"), testing::Contains(Loc::Get("Local Time Error!")));
  EXPECT_EQ(ThePlayer().coins(), coins);
  EXPECT_EQ(Pref<std::string>("Task_4_DailyAwardTime"),
            std::to_string(tomorrow.time_since_epoch().count()));
  // Day 0 is outside the week, which the sign-in task reports.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("GetDailyAwardMultiple Error")));
}

// The challenge's tile marks a day still open to play, and leads to the calendar.
TEST_F(MenusTest, TheChallengeTileMarksAnOpenDayAndOpensTheCalendar) {
  LaunchWithScreens();
  constexpr double kTilesIn = 2;  // The tiles pop in one after another.
  HomeDialog::Show({}, {});
  Wait(kTilesIn);
  const auto marked = [] { return ButtonChallenge::S()->m_imageNewtag->IsActiveInHierarchy(); };
  EXPECT_TRUE(marked()) << "today is still to play";
  TapWhenReady("HomeDialog/buttonChallenge");
  WaitUntilOpen("DailyChallenge");
  EXPECT_THAT(OpenElements(), ElementsAre("GamePage", "DailyChallenge"));
  TapWhenReady("DailyChallenge/buttonClose");
  WaitUntilClosed("DailyChallenge");

  for (const auto& [month, record] : TaskDailyChallenge::S()->monthlyRecords()) {
    for (const auto& day : record->dailyRecords) {
      if (day->challenges) day->challenges->isDone = true;
    }
  }
  HomeDialog::Show({}, {});
  Wait(kTilesIn);
  EXPECT_FALSE(marked()) << "every day is won";
}

// The spin decides a few seconds after the menu opens and the video and messenger offers beside
// it may be away: it must still show, and the sheet make room for it only then.
TEST_F(MenusTest, TheMenuSpinShowsWhenItsRowHasNothingElseToOffer) {
  // Short of the opening level of the menu's coin video, with none of the messenger's wins.
  WriteSdkConfig(R"({"remote": {"st_video_home_coins": 99}})");
  PresetPref("Player_totalWinCount", 3);
  LaunchWithScreens();
  HomeDialog::Show({}, {});
  Wait(1);
  const char kSpin[] = "HomeDialog/rtMainButton/offers/ButtonSpin/buttonContent";
  const Object& sheet = ObjectAt("HomeDialog/rtMainButton");
  const float sheetAlone = sheet.Size().y;
  EXPECT_FALSE(Exists(kSpin));
  EXPECT_FALSE(Exists("HomeDialog/rtMainButton/offers/ButtonWatchVideo/buttonContent"));
  Wait(4);
  EXPECT_TRUE(IsTappable(kSpin));
  Shot("home_menu_spin_alone");
  EXPECT_FLOAT_EQ(sheet.Size().y - sheetAlone, ObjectAt("HomeDialog/rtMainButton/offers").Size().y);
}

TEST(ButtonModeTest, TheFlightCurvesUpwardsAndEndsOnItsTarget) {
  const std::vector<Vec2> curve = ButtonMode::CurveTo({0, 0}, {100, 0}, 10);
  ASSERT_EQ(curve.size(), 10u);
  EXPECT_FLOAT_EQ(curve.back().x, 100);
  EXPECT_FLOAT_EQ(curve.back().y, 0);
  EXPECT_NEAR(curve[4].y, 25, 0.01f) << "half way, half the bend of 50";
  const std::vector<Vec2> upright = ButtonMode::CurveTo({0, 0}, {0, 100}, 2);
  EXPECT_NEAR(upright[0].x, 25, 0.01f) << "an upright line bends sideways";
}

}  // namespace
