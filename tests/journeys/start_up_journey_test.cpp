/*
 * Launches the game under the test driver and checks start-up, from the loading scene to the
 * table, and later passes through the loading scene. Stored preferences and the SDK config are
 * written before the launch that is to read them, and a test that launches twice quits in between.
 * Results are read from the open screens, the scene's components, the stored preferences and the
 * recorded calls to the platform. Several checks count those calls, so the record is emptied
 * before a step whose own calls matter.
 */
#include "engine/scene/scene.h"
#include "framework/defines/game_defines.h"
#include "framework/screen/frame_rate.h"
#include "game/game_mgr.h"
#include "game/loading_scene.h"
#include "platform/services/ny_i_server.h"
#include "support/game_test.h"
#include "ui/ui_mgr.h"

namespace {

class StartUpJourney : public GameTest {};

// A first run waits longer on the loading scene than any later one.
TEST_F(StartUpJourney, TheLoadingSceneWaitsLongerOnAFirstRun) {
  struct Case {
    bool firstRun;
    // Both times are seconds from the launch: the table must still be missing at the first and be
    // there by the second.
    double notYet;
    double by;
  };
  for (const Case& test : {Case{true, 1.8, 2.3}, Case{false, 0.2, 0.6}}) {
    SCOPED_TRACE(test.firstRun);
    // A stored ab_version is what makes this launch a later run.
    if (!test.firstRun) PresetPref("ab_version", std::string("1.0.0.0"));
    Launch();
    Wait(test.notYet);
    EXPECT_FALSE(IsOpen("GamePage"));
    // Waits just the remainder, so that the total is the upper bound: 1.8 + 0.5 = 2.3 s on a first
    // run.
    Wait(test.by - test.notYet);
    EXPECT_TRUE(IsOpen("GamePage"));
    Quit();
  }
}

// The parameter is the player's answer: true accepts, false declines.
class ConsentJourney : public StartUpJourney, public testing::WithParamInterface<bool> {};

TEST_P(ConsentJourney, TheGameLoadsOnlyOnceConsentIsGiven) {
  const bool agree = GetParam();
  WriteSdkConfig(R"({"consent": true})");
  Launch();
  WaitUntilOpen("Sandbox");
  Wait(2);
  EXPECT_FALSE(IsOpen("GamePage"));
  Tap(agree ? "buttonAccept" : "buttonCancel");
  Wait(2);
  EXPECT_EQ(IsOpen("GamePage"), agree);
  EXPECT_EQ(Exists("loading"), !agree) << "a refusal leaves the loading scene showing";
}

INSTANTIATE_TEST_SUITE_P(AgreedOrDeclined, ConsentJourney, testing::Bool());

// Statistics hear of the device only from a player with at most one win.
TEST_F(StartUpJourney, TheStatisticsStartCarriesTheDeviceForANewPlayer) {
  // The two sides of the limit: one win still counts as new, two no longer do.
  for (const auto& [wins, withDevice] : {std::pair{1, true}, std::pair{2, false}}) {
    SCOPED_TRACE(wins);
    PresetPref("Player_totalWinCount", wins);
    Launch();
    Wait(3);
    const auto starts = Calls("startV2");
    ASSERT_EQ(starts.size(), 1u);
    const std::string extra = std::get<std::string>(starts[0].args.at(4));
    EXPECT_EQ(extra.find(R"("os_info":)") != std::string::npos, withDevice) << extra;
    // For the player with two wins the whole argument must be empty, not merely lack the device.
    EXPECT_EQ(extra.empty(), !withDevice);
    Quit();
  }
}

// The first login describes the player from the tasks too: the language and the chests opened.
TEST_F(StartUpJourney, TheFirstLoginReportsTheLanguageAndTheStarChestsOpened) {
  PresetPref("Task_8_openStarChestCount", 4);
  Launch();
  Wait(3);
  // Joined over every userSet call, so it does not matter which of them carries which property.
  std::string properties;
  for (const engine::BridgeCall& call : Calls("userSet")) {
    properties += std::get<std::string>(call.args.at(0));
  }
  EXPECT_THAT(properties, testing::HasSubstr(R"("language":"English")"));
  EXPECT_THAT(properties, testing::HasSubstr(R"("total_treasure":4)"));
}

// The game scene places the game server's client once the platform side has started.
TEST_F(StartUpJourney, TheGameScenePlacesTheServerClients) {
  Launch();
  WaitUntilOpen("GamePage");
  Wait(0.5);
  const Ref<Object> global = Scene::Find("Global");
  ASSERT_TRUE(global);
  EXPECT_TRUE(global->Get<NyIServer>());
  EXPECT_EQ(TakeErrors(), Names{});
}

TEST_F(StartUpJourney, ALaunchReportsItsGameState) {
  Launch();
  Wait(3);
  const auto states = Calls("onGameEvent");
  // Stops here on a wrong count, because the next line reads the first entry.
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(std::get<std::string>(states[0].args.at(0)), "launch");
}

// Both scenes measure the frame rate, and show it only with the developer switch.
TEST_F(StartUpJourney, EachSceneMeasuresTheFrameRateAndShowsItOnlyWithItsSwitch) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    WriteSdkConfig(on ? R"({"testSwitches": ["Fps"]})" : "{}");
    Launch();
    // Two frames bring the loading scene up and are too few to leave it.
    RunFrames(2);
    ASSERT_EQ(Scene::CurrentName(), "loading");
    EXPECT_TRUE(Scene::FindComponent<CalculateFPS>());
    EXPECT_EQ(bool(Scene::FindComponent<FPSDisplay>()), on);
    WaitUntilOpen("GamePage");
    EXPECT_TRUE(Scene::FindComponent<CalculateFPS>());
    EXPECT_EQ(bool(Scene::FindComponent<FPSDisplay>()), on);
    Wait(7);
    EXPECT_EQ(Pref<float>("GameInfo_averageFps"), 60.0f) << "the steady rate of the driver";
    Quit();
  }
}

TEST_F(StartUpJourney, TheLogIsCopiedToAFileOnlyWithItsSwitch) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    WriteSdkConfig(on ? R"({"testSwitches": ["DebuggerLog"]})" : "{}");
    // A log left by an earlier launch would make the pass without the switch fail.
    std::filesystem::remove(DataFolder() / "outLog.txt");
    Launch();
    WaitUntilOpen("GamePage");
    engine::LogInfo("on the table");
    Quit();
    EXPECT_EQ(std::filesystem::exists(DataFolder() / "outLog.txt"), on);
  }
}

// As after a language change: the platform is not started again, the defines stay, the game
// starts afresh and resumes the deal that was in play.
TEST_F(StartUpJourney, ALaterPassThroughTheLoadingSceneRepeatsOnlyWhatEveryPassDoes) {
  Launch();
  // The undo button within reach marks a table ready for play, so the tap below is not made too
  // early.
  WaitUntil([&] { return IsTappable("buttonUndo"); });
  const Ref<GameDefines> defines = GameDefines::S();
  const auto deal = GameMgr::S()->playingRound()->defaultDatas();
  const auto hints = GameMgr::S()->playingRound()->HintMoves();
  // Card objects are named by their ID, so card 17 would be C_17. The tapped card is the top one
  // of the pile that the first hint moves from, which makes the tap count as exactly one move.
  Tap("C_" + std::to_string(hints.front()->FirstTransfer()->from()->Top()->cardID));
  Wait(1);
  ASSERT_EQ(GameMgr::S()->playingRound()->moves(), 1);
  // Drops the calls of the launch, so that the check for doInitSdk sees only the second pass.
  Calls();

  Scene::LoadAsync("loading");
  RunFrames(2);
  EXPECT_TRUE(Exists("loading"));
  // The same upper bound as for a later run in the first test.
  Wait(0.6);
  EXPECT_TRUE(IsOpen("GamePage"));
  EXPECT_TRUE(Calls("doInitSdk").empty());
  EXPECT_EQ(GameDefines::S(), defines);
  WaitUntil([&] { return IsTappable("buttonUndo"); });
  // The deal alone would also match if it were dealt anew; the one move made shows that play was
  // resumed.
  EXPECT_EQ(GameMgr::S()->playingRound()->defaultDatas(), deal);
  EXPECT_EQ(GameMgr::S()->playingRound()->moves(), 1);
  EXPECT_TRUE(GameMgr::S()->isResumedRound());
}

TEST_F(StartUpJourney, ASceneChangeBehindTheCoverIsAskedForOnlyOnceAtATime) {
  Launch();
  WaitUntil([&] { return IsTappable("buttonUndo"); });
  Calls();
  LoadingTransition::LoadSceneAsync("loading");
  // Asked again while the first change is under way. A second load would show as a second
  // onGameEvent below, since each pass through the loading scene reports one.
  LoadingTransition::LoadSceneAsync("loading");
  EXPECT_TRUE(IsOpen("SceneTransition"));
  Wait(1);
  EXPECT_EQ(Calls("onGameEvent").size(), 1u) << "one pass through the loading scene";
  EXPECT_FALSE(IsOpen("SceneTransition"));
  WaitUntil([&] { return IsTappable("buttonUndo"); });
}

// The fading cover pauses, loads once however often it is asked, fades away and can be used again.
TEST_F(StartUpJourney, TheFadingCoverLoadsOnceFadesAwayAndCoversAgainNextTime) {
  Launch();
  WaitUntil([&] { return IsTappable("buttonUndo"); });
  UIMgr::S().OpenGlobalControl(UIGlobalControlName::SceneTransition);
  // The component and its image are used across both passes, so the cover has to outlive the scene
  // changes.
  auto& transition = *Scene::FindComponent<LoadingTransition>();
  Image& cover = *transition.m_imageBackground;
  // The colour before any fade. On the second pass the comparison shows that the first fade did
  // not leave the cover transparent.
  const Color coverColor = cover.GetColor();
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    Calls();
    transition.LoadSceneWithFade("loading");
    transition.LoadSceneWithFade("loading");
    EXPECT_EQ(cover.GetColor(), coverColor);
    EXPECT_TRUE(cover.object().IsActiveInHierarchy());
    for (const Ref<Image>& icon : transition.m_icons) EXPECT_TRUE(icon->object().IsActive());
    Wait(0.1);
    EXPECT_EQ(Scene::CurrentName(), "game") << "a moment's pause before the load";
    WaitUntil([&] { return Scene::CurrentName() == "loading"; });
    EXPECT_TRUE(transition.isLoading());
    Wait(0.1);
    if (pass == 0) Shot("scene_cover_fading");
    // With the wait above, 0.3 s after the loading scene came, by when the fade must be over.
    Wait(0.2);
    EXPECT_FALSE(transition.isLoading());
    EXPECT_FALSE(IsOpen("SceneTransition"));
    EXPECT_FALSE(cover.object().IsActive());
    for (const Ref<Image>& icon : transition.m_icons) EXPECT_FALSE(icon->object().IsActive());
    EXPECT_EQ(Calls("onGameEvent").size(), 1u) << "one pass through the loading scene";
    WaitUntil([&] { return IsTappable("buttonUndo"); });
    // The finished fade closed the control, so it is opened again for the next pass.
    UIMgr::S().OpenGlobalControl(UIGlobalControlName::SceneTransition);
  }
}

}  // namespace
