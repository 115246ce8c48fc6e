#include "game/game_mgr.h"

#include "cardgame/data/data_mgr.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "platform/bridge/kv_jni.h"
#include "profile/record.h"
#include "profile/settings.h"
#include "support/game_test.h"

namespace {

using CardGame::Spider::GameMode;

class GameMgrTest : public GameTest {
 protected:
  void LaunchToPage() {
    Launch();
    WaitUntil([&] { return IsOpen("GamePage") && GameMgr::S()->playingRound(); });
  }
};

// The set of the next deal follows the wins of the chosen suit count only.
TEST_F(GameMgrTest, GradedDealsComeFromTheSetOfTheSuitCountsWins) {
  struct Case {
    GameMode mode;
    int wins;
    const char* tag;
  };
  const Case cases[] = {
      {GameMode::OneSuit, 0, "NewPlayer_"}, {GameMode::OneSuit, 4, "NewPlayer_"},
      {GameMode::OneSuit, 5, "Easy_"},      {GameMode::TwoSuit, 3, "Easy_"},
      {GameMode::TwoSuit, 5, "Easy_"},      {GameMode::TwoSuit, 6, "Standard_"},
      {GameMode::TwoSuit, 7, "Standard_"},  {GameMode::FourSuit, 8, "Easy_"},
      {GameMode::FourSuit, 9, "Standard_"}, {GameMode::ThreeSuit, 10, "Standard_"},
  };
  LaunchToPage();
  GameMgr& game = *GameMgr::S();
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(test.mode) << " " << test.wins);
    const int suit = static_cast<int>(test.mode);
    DataMgr::S().settings().SetSuit(suit);
    DataMgr::S().record().GetTotalRecord(true, suit).winCount = test.wins;
    // Wins of another suit count change nothing.
    DataMgr::S().record().GetTotalRecord(true, (suit + 1) % 4).winCount = 100;
    const auto& round = game.StartGradedGame();
    EXPECT_THAT(game.GameID(), testing::StartsWith(test.tag));
    EXPECT_THAT(game.GameID(), testing::EndsWith("_" + std::to_string(test.wins)));
    EXPECT_EQ(round.gameMode(), test.mode);
    EXPECT_EQ(round.GetUserExtraInfo("game_type"),
              std::to_string(CardGame::Spider::SuitCount(test.mode)) + "suit");
    EXPECT_EQ(round.GetUserExtraInfo("stage_id"), "1")
        << "the stage counts every win of the player";
    DataMgr::S().record().GetTotalRecord(true, (suit + 1) % 4).winCount = 0;
  }
}

// A deal replaced before its first move books nothing but its end.
TEST_F(GameMgrTest, AnUntouchedDealGivenUpChangesNoCounter) {
  LaunchToPage();
  Calls();
  GameMgr::S()->StartGradedGame();
  EXPECT_EQ(Pref<int>("Player_totalPlayCount").value_or(0), 0);
  EXPECT_EQ(DataMgr::S().record().GetTotalRecord(true, 0).playCount, 0);
  const auto tracks = Calls("track");
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(std::get<std::string>(tracks[0].args.at(0)), "game_finish");
  EXPECT_THAT(std::get<std::string>(tracks[0].args.at(1)),
              testing::HasSubstr(R"("is_clear":false)"));
  EXPECT_EQ(std::get<std::string>(tracks[1].args.at(0)), "game_start");
}

// Every third win keeps a copy of the progress in the device's cloud.
TEST_F(GameMgrTest, EveryThirdWinBacksTheProgressUp) {
  PresetPref("Task_10_IsSelectedSave", 1);
  LaunchToPage();
  GameMgr& game = *GameMgr::S();
  for (int wins = 1; wins <= 6; ++wins) {
    game.StartGradedGame();
    Calls();
    game.Win();
    Wait(0.5);
    EXPECT_EQ(Calls("pushDeviceData").size(), wins % 3 == 0 ? 1u : 0u) << wins << " wins";
  }
}

// A return from the app's own call to the platform greets the player with nothing, though a long
// absence still counts as a launch; the next return from elsewhere shows the panel again.
TEST_F(GameMgrTest, AReturnFromTheAppsOwnCallSkipsThePausePanel) {
  PresetPref("Player_totalWinCount", 1);
  LaunchToPage();
  WaitUntil([&] { return IsTappable("buttonUndo"); });
  Calls();
  KVJni::SetIsPausedByApp(true);
  Away(130);
  RunFrames(2);
  EXPECT_FALSE(IsOpen("PausePanel"));
  EXPECT_FALSE(KVJni::IsPausedByApp());
  const auto tracks = Calls("track");
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(std::get<std::string>(tracks[0].args.at(0)), "app_launch");

  Away(2);
  RunFrames(2);
  EXPECT_TRUE(IsOpen("PausePanel"));
}

// The challenge deal is the one of the day that the task has bound, whatever the suit setting.
TEST_F(GameMgrTest, AChallengeDealsTheBoundDayOnOneSuit) {
  LaunchToPage();
  GameMgr& game = *GameMgr::S();
  const CardGame::Deal before = game.playingRound()->defaultDatas();
  EXPECT_EQ(game.StartChallengeGame(), nullptr) << "no challenge is being played";
  EXPECT_EQ(game.playingRound()->defaultDatas(), before);

  DataMgr::S().settings().SetSuit(static_cast<int>(GameMode::FourSuit));
  for (const int day : {5, 6}) {
    ASSERT_TRUE(TaskDailyChallenge::S()->PlayChallengeOf(engine::MakeDay(2026, 3, day)));
    const CardGame::BuiltinRound expected =
        CardGame::DataMgr::S().GetSpiderChallangeRound(2026, 3, day);
    const auto* round = game.StartChallengeGame();
    ASSERT_TRUE(round);
    EXPECT_EQ(round->defaultDatas(), expected.datas()) << day;
    EXPECT_EQ(round->gameMode(), GameMode::OneSuit);
    EXPECT_EQ(round->GetUserExtraInfo("game_id"), std::to_string(expected.randomSeed));
    EXPECT_EQ(game.GameID(), "challenge");
  }
}

}  // namespace
