/*
 * Checks how the player's saved data is counted, stored and read back: levels, win records,
 * difficulty tiers, the change of day and the settings. The fixture tests go through the one
 * DataMgr and compare either getters or the exact text left in the preferences. Where a test
 * plants a raw preference for a record, the day or the version, it calls Reset so that the data is
 * read again; the settings need no such step.
 */
#include "engine/core/files.h"
#include "framework/json/json_node.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "platform/records/s3_config.h"
#include "profile/data_mgr.h"
#include "profile/difficulty.h"
#include "profile/game_info.h"
#include "profile/level_table.h"
#include "profile/player.h"
#include "profile/record.h"
#include "profile/settings.h"
#include "sandbox/sandbox.h"
#include "support/engine_test.h"

namespace {

// GoogleTest builds a new fixture for each test, so the sandbox is installed before any test body
// touches the data.
class RecordsTest : public EngineTest {
 protected:
  RecordsTest() { sandbox::Install(); }

  static DataMgr& Data() { return DataMgr::S(); }
  static std::string Stored(std::string_view key) { return PlayerPrefsMgr::GetString(key); }
};

TEST(LevelTableTest, LevelsBeginAtTheirThresholdsAndGoOnInLastSteps) {
  const LevelTable table({100, 250, 450});
  // Past the last threshold a level costs as much as the last step, 450 - 250 = 200, so level 5
  // begins at 650, level 6 at 850 and level 7 at 1050. A threshold belongs to the level it opens:
  // 99 is still level 1, 100 is level 2.
  const std::pair<int, int> levels[] = {{0, 1},   {99, 1},  {100, 2}, {249, 2}, {250, 3},
                                        {450, 4}, {649, 4}, {650, 5}, {1050, 7}};
  for (const auto& [exp, level] : levels) EXPECT_EQ(table.LevelOf(exp), level) << exp;
  const std::pair<int, int> starts[] = {{1, 0}, {2, 100}, {4, 450}, {5, 650}, {7, 1050}};
  for (const auto& [level, exp] : starts) EXPECT_EQ(table.StartOf(level), exp) << level;
}

TEST_F(RecordsTest, AWinALossAndATieFillTheThreeRows) {
  Record& record = Data().record();
  // The arguments are the win flag, the row index, the score, the moves and the time. The index
  // becomes the end of the preference key. A first win beats an empty row, so its three flags are
  // set.
  record.AddNewRecord(true, 0, 1200, 95, 300);
  const Record::RoundRecord& last = record.GetRoundRecord(0);
  EXPECT_TRUE(last.scoreNew && last.movesNew && last.timeNew);
  EXPECT_EQ(Stored("Record_round_0"), "1200,1,95,1,300,1");
  EXPECT_EQ(Stored("Record_daily_0"), "1200,95,300,1,1,300");

  record.AddNewRecord(false, 0, 40, 10, 20);
  // A loss empties the round row. Moves and time rest at the largest 32-bit int, because fewer is
  // better there and a real count has to beat an empty row.
  EXPECT_EQ(Stored("Record_round_0"), "0,0,2147483647,0,2147483647,0");
  // The loss raises the games played from 1 to 2. Its time of 20 is not added, so the last field
  // stays at 300.
  EXPECT_EQ(Stored("Record_history_0"), "1200,95,300,1,2,300");

  // The score only equals the best one, and a tie does not count as new.
  record.AddNewRecord(true, 0, 1200, 100, 400);
  EXPECT_FALSE(record.GetRoundRecord(0).scoreNew);
  EXPECT_EQ(record.lastRound(), 0);
}

TEST_F(RecordsTest, ANewDayClearsTodayAndAnEraseClearsAll) {
  Record& record = Data().record();
  record.AddNewRecord(true, 2, 900, 120, 500);
  record.OnNewDay();
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("Record_daily_2"));
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("Record_round_2"));
  // The history row outlives the day; it goes with the Reset below.
  EXPECT_EQ(record.GetTotalRecord(true, 2).winCount, 1);
  record.Reset();
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("Record_history_2"));
  EXPECT_EQ(record.lastRound(), 0);
}

TEST_F(RecordsTest, ADamagedRowReadsAsNew) {
  // Too few fields, no numbers, too many fields, nothing at all. A row is taken whole or not at
  // all: the first text gives a score of 0, not 1.
  for (const char* bad : {"1,2,3,4,5", "a,b,c,d,e,f", "1,2,3,4,5,6,7", ""}) {
    PlayerPrefsMgr::SetString("Record_history_1", bad, true);
    Data().Reset();
    const Record::TotalRecord& row = Data().record().GetTotalRecord(true, 1);
    EXPECT_EQ(row.score, 0) << bad;
    EXPECT_EQ(row.moves, Record::kNone) << bad;
    EXPECT_EQ(row.playCount, 0) << bad;
  }
}

TEST_F(RecordsTest, ATierGainsByWinsAndLosesALevelByALoss) {
  const JsonNode row = JsonNode::Parse(
      R"({"index": 9, "name": "T", "winExp": 10, "combExp": 15, "defaultExp": 20, "start": 4,
          "implicitDifficultyIds": "1,2,3,4,5", "randomConfig": "3:20;4:80"})");
  Difficulty::ExplicitDifficulty tier(row);
  // The exp values are hundredths of a level. The start is defaultExp, 0.20; the first win adds
  // combExp, 0.15, to reach 0.35; the win right after a loss adds winExp, 0.10, to reach 0.45.
  EXPECT_FLOAT_EQ(tier.progress(), 0.2f);
  tier.Win(false);
  EXPECT_FLOAT_EQ(tier.progress(), 0.35f);
  EXPECT_EQ(tier.level(), 4);  // At the top it stays there.
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Difficulty_EDNextDealRandom_9"), 1);
  tier.Lose();
  EXPECT_EQ(tier.level(), 3);
  tier.Win(false);
  EXPECT_FLOAT_EQ(tier.progress(), 0.45f);
  tier.SetProgress(0.95f);
  tier.Win(false);
  EXPECT_FLOAT_EQ(tier.progress(), 1);
  // Progress stops at 1, and the gain reported is what was really added: 1 - 0.95 = 0.05.
  EXPECT_NEAR(tier.increasedProgress, 0.05f, 1e-5);
}

TEST_F(RecordsTest, TheDayAndTheDataVersionAreCheckedOnReset) {
  Data().Reset();
  EXPECT_EQ(Stored("DataMgr_LastVersion"), "1.0.0");
  const int today = PlayerPrefsMgr::GetInt("DataMgr_PreDay");
  EXPECT_NE(today, 0);

  Data().player().SetDailyWinCount(3);
  Data().Reset();
  EXPECT_EQ(Data().player().dailyWinCount(), 3);  // The same day.
  // The fixture's clock moves on by one day. The stored day counts seconds, so it grows by 86400.
  m_now += std::chrono::hours(24);
  Data().Reset();
  EXPECT_EQ(Data().player().dailyWinCount(), 0);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("DataMgr_PreDay"), today + 24 * 3600);

  // A damaged version text is set right without an upgrade.
  PlayerPrefsMgr::SetString("DataMgr_LastVersion", "x.y", true);
  Data().Reset();
  EXPECT_EQ(Stored("DataMgr_LastVersion"), "1.0.0");
}

TEST_F(RecordsTest, ADamagedSuitCountOrSpeedReadsAsItsDefault) {
  for (const int stored : {-1, 4, 99}) {
    PlayerPrefsMgr::SetInt("Setting_suit", stored, true);
    PlayerPrefsMgr::SetInt("Setting_animationSpeed", stored, true);
    // The getters see the new value without a Reset, so they check the range on reading. For the
    // suit, 3 is still accepted and 4 is not.
    EXPECT_EQ(Data().settings().suit(), 0) << stored;
    EXPECT_EQ(Data().settings().animationSpeed(), 1) << stored;
  }
  PlayerPrefsMgr::SetInt("Setting_suit", 3, true);
  EXPECT_EQ(Data().settings().suit(), 3);
}

TEST_F(RecordsTest, AnEmptyRemoteABListGivesTheFirstVersion) {
  // The file has to be in place before the restart, so that the newly installed sandbox finds it.
  ASSERT_TRUE(engine::WriteFile(m_folder.Path() / "sdk" / "config.json",
                                R"({"remote": {"08_ABVersionOriginal": "[]"}})"));
  Restart();
  sandbox::Install();
  // Without an empty list the checks below would not test the fallback, so the test stops here.
  ASSERT_TRUE(Data().s3Config().GetABVersionOriginal().empty());
  EXPECT_EQ(Data().gameInfo().abVersion(), "1.0.0.0");
  EXPECT_EQ(Stored("ab_version"), "1.0.0.0");
}

}  // namespace
