#include <fmt/format.h>

#include <map>

#include "engine/core/files.h"
#include "engine/storage/prefs.h"
#include "features/feature_journey.h"
#include "game/game_mgr.h"

namespace {

using Progress = std::map<std::string, engine::Prefs::Value>;

// A player's progress outlives the loss of the preferences: through the device cloud, and through
// the social login on a new phone.
class BackupJourney : public FeatureJourney {
 protected:
  // The offer of two suits after the third win is none of these journeys' concern.
  BackupJourney() { PresetPref("Task_18_Step", -1); }

  void WinADeal() {
    WinDeal();
    CollectGoalChests();
    LeaveTheWin();
  }

  void BuyAWinAnimation() {
    OpenFromMenu("buttonBag", "BagDialog");
    Tap("BagDialog/topToggles4");
    Wait(0.5);
    Tap("BagDialog/cell1/priceButton");
    Wait(0.5);
    Tap("BagDialog/buttonClose");
    WaitUntilClosed("BagDialog");
  }

  // Three wins, a deal in play, coins bought twice and a theme in between; the second purchase
  // pushes the copy that holds all of it.
  void MakeProgress() {
    LaunchToTable();
    for (int win = 0; win < 3; ++win) WinADeal();
    Tap("C_" +
        std::to_string(GameMgr::S()->playingRound()->table().tableau.piles[0].Top()->cardID));
    Wait(0.5);
    BuySmallestCoinPack();
    BuyAWinAnimation();
    BuySmallestCoinPack();
    Wait(1);
    m_dealName = TextOf("gameControlBar/gameID");
  }

  // What a restore must bring back: the player, the themes and the deal in play.
  Progress ProgressNow() {
    Progress progress;
    for (const char* key : {"Player_coins", "Player_totalExp", "Player_totalWinCount",
                            "Theme_forcedWinAnimation", "GameMgr_Save"}) {
      if (auto value = engine::Prefs::Get(key)) progress[key] = *value;
    }
    return progress;
  }

  void LosePrefs() {
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
      if (entry.path().filename().string().starts_with("prefs.db")) std::filesystem::remove(entry);
    }
  }

  void ExpectRestored(const Progress& before) {
    EXPECT_EQ(ProgressNow(), before);
    const auto* round = GameMgr::S()->playingRound();
    ASSERT_TRUE(round);
    EXPECT_TRUE(GameMgr::S()->isResumedRound());
    EXPECT_EQ(TextOf("gameControlBar/gameID"), m_dealName) << "the bar names the restored deal";
  }

  std::string m_dealName;  // As the control bar named the deal in play.
};

TEST_F(BackupJourney, TheDeviceCloudBringsTheProgressBackAfterThePreferencesAreLost) {
  MakeProgress();
  const Progress before = ProgressNow();
  ASSERT_EQ(before.size(), 5u);
  EXPECT_EQ(std::get<int>(before.at("Player_totalWinCount")), 3);

  LosePrefs();
  Launch();
  WaitUntilOpen("DeviceRecoverSelectDialog", 20);
  Wait(0.6);
  Shot("backup_device_choice");
  TapWhenReady("DeviceRecoverSelectDialog/buttonCloudUse");
  WaitUntilOpen("DeviceRecoverConfirmDialog");
  Wait(0.6);
  Shot("backup_device_confirm");
  TapWhenReady("DeviceRecoverConfirmDialog/buttonConfirm");
  WaitUntilClosed("DeviceRecoverSelectDialog");
  WaitUntilTable();
  ExpectRestored(before);
}

TEST_F(BackupJourney, TheSocialLoginTakesTheProgressToANewPhone) {
  MakeProgress();
  TapWhenReady("buttonSetting");
  WaitUntilOpen("SettingDialog");
  TapWhenReady("SettingDialog/buttonDataMigration");
  WaitUntilOpen("FBRecoverSelectDialog");
  Wait(0.6);
  Shot("backup_social_logged_out");
  TapWhenReady("FBRecoverSelectDialog/buttonFBLogin");
  WaitUntilOpen("Sandbox");
  TapWhenReady("buttonLogin");
  WaitUntil([&] { return IsTappable("FBRecoverSelectDialog/buttonUpload"); });
  Wait(0.6);
  Shot("backup_social_logged_in");
  Tap("FBRecoverSelectDialog/buttonUpload");
  WaitUntilOpen("FBRecoverConfirmDialog");
  Wait(0.6);
  Shot("backup_social_upload_confirm");
  // Nothing was in the account yet.
  EXPECT_EQ(TextOf("FBRecoverConfirmDialog/goCloud/textCoins"), "0");
  TapWhenReady("FBRecoverConfirmDialog/buttonConfirm");
  WaitUntilOpen("CommonAlert");
  EXPECT_FALSE(IsOpen("FBRecoverSelectDialog"));
  const Progress before = ProgressNow();

  // A new phone: no preferences, no ids, no device copy; the account and its login stay.
  LosePrefs();
  for (const char* name : {"attribution_id", "device_id", "login_token"}) {
    std::filesystem::remove(DataFolder() / "sdk" / name);
  }
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "sdk" / "cloud")) {
    if (entry.path().filename().string().starts_with("device-")) std::filesystem::remove(entry);
  }
  Launch();
  WaitUntilTable();
  EXPECT_FALSE(IsOpen("DeviceRecoverSelectDialog"));
  TapWhenReady("buttonSetting");
  WaitUntilOpen("SettingDialog");
  TapWhenReady("SettingDialog/buttonDataMigration");
  WaitUntilOpen("FBRecoverSelectDialog");
  TapWhenReady("FBRecoverSelectDialog/buttonFBLogin");
  WaitUntilOpen("Sandbox");
  TapWhenReady("buttonLogin");
  WaitUntil([&] { return IsTappable("FBRecoverSelectDialog/buttonDownload"); });
  Tap("FBRecoverSelectDialog/buttonDownload");
  WaitUntilOpen("FBRecoverConfirmDialog");
  Wait(0.6);
  Shot("backup_social_restore_confirm");
  EXPECT_EQ(TextOf("FBRecoverConfirmDialog/goCloud/textCoins"),
            std::to_string(std::get<int>(before.at("Player_coins"))));
  TapWhenReady("FBRecoverConfirmDialog/buttonConfirm");
  WaitUntilClosed("FBRecoverSelectDialog");
  WaitUntilTable();
  ExpectRestored(before);
}

}  // namespace
