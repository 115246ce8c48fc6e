/*
 * Drives the select and confirm dialogs of the social backup by tapping their buttons, with a
 * Sandbox screen as the login and account.json in the data folder as the account's copy. A test
 * prepares that file, opens the select dialog, logs in and picks download or upload. The outcome
 * is read from the alerts, the dialogs left open, the prefs and the file.
 */
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "features/backup/fb_recover_dialogs.h"
#include "framework/loc.h"
#include "support/game_test.h"

namespace {

constexpr char kSelect[] = "FBRecoverSelectDialog";
constexpr char kConfirm[] = "FBRecoverConfirmDialog";

// The social-login screens, opened as the settings open them.
class FBRecoverDialogsTest : public GameTest {
 protected:
  void LaunchToTable() {
    Launch();
    WaitUntil([&] { return IsTappable("buttonUndo"); });
    Wait(0.5);
  }
  void WriteAccountCopy(std::string_view text) {
    // ASSERT ends only this helper, not the test that called it.
    ASSERT_TRUE(engine::WriteFile(DataFolder() / "sdk" / "cloud" / "account.json", text));
  }
  void OpenSelect() {
    FBRecoverSelectDialog::Show();
    WaitUntilOpen(kSelect);
    Wait(0.6);
  }
  // Returns right after the tap, so the login and the pull behind it may still be running.
  void LogIn() {
    TapWhenReady("FBRecoverSelectDialog/buttonFBLogin");
    WaitUntilOpen("Sandbox");
    TapWhenReady("buttonLogin");
  }
  void ExpectWarning(const char* term) {
    WaitUntilOpen("CommonAlert");
    // Looked up by term, so the check holds whatever language the game runs in.
    EXPECT_EQ(TextOf("CommonAlert/textContent"), Loc::Get(term));
    // Dismissed here so that the alert does not cover the buttons the caller taps next.
    TapWhenReady("CommonAlert/buttonDone");
    WaitUntilClosed("CommonAlert");
  }
};

TEST_F(FBRecoverDialogsTest, ARefusedLoginWarnsAndKeepsOnlyTheLoginButton) {
  LaunchToTable();
  OpenSelect();
  // Upload has to stay hidden until a login has succeeded.
  EXPECT_FALSE(Exists("FBRecoverSelectDialog/buttonUpload"));
  TapWhenReady("FBRecoverSelectDialog/buttonFBLogin");
  WaitUntilOpen("Sandbox");
  TapWhenReady("buttonCancel");
  ExpectWarning("FBLoginError");
  EXPECT_TRUE(Exists("FBRecoverSelectDialog/buttonFBLogin"));
  EXPECT_FALSE(Exists("FBRecoverSelectDialog/buttonDownload"));
}

// The copy in the account comes from outside: one that cannot be applied is never offered.
TEST_F(FBRecoverDialogsTest, RestoringAnUnusableCopyWarnsAndChangesNothing) {
  LaunchToTable();
  // In turn: no text, no fields, missing experience and version, and a version that ends in a
  // word.
  for (const char* copy : {"", "{}", R"({"Player_coins": 9})",
                           R"({"Player_coins": 9, "Player_totalExp": 1,
                               "Public_Task_LastVersion": "1.0.zero"})"}) {
    SCOPED_TRACE(copy);
    WriteAccountCopy(copy);
    // Taken anew in each round, as the progress to be kept. Applying a copy would show as 9.
    const int coins = Pref<int>("Player_coins").value_or(0);
    OpenSelect();
    // A login can carry over from an earlier round; the screen then offers the download at once.
    if (Exists("FBRecoverSelectDialog/buttonFBLogin")) LogIn();
    WaitUntil([&] { return IsTappable("FBRecoverSelectDialog/buttonDownload"); });
    Tap("FBRecoverSelectDialog/buttonDownload");
    ExpectWarning("FBCloudDataIsNull");
    EXPECT_FALSE(IsOpen(kConfirm));
    EXPECT_EQ(Pref<int>("Player_coins").value_or(0), coins);
    // The warning leaves the screen open, and the next round needs it to open afresh.
    TapWhenReady("FBRecoverSelectDialog/buttonClose");
    WaitUntilClosed(kSelect);
  }
}

TEST_F(FBRecoverDialogsTest, RestorePressedDuringThePullGoesOnByItselfAndCloseKeepsTheScreen) {
  WriteAccountCopy(nlohmann::json{
      {"Player_coins", 321}, {"Player_totalExp", 0}, {"Public_Task_LastVersion", "1.0.0"}}
                       .dump());
  LaunchToTable();
  OpenSelect();
  LogIn();
  // Pressed as soon as it shows, before the pull has answered.
  WaitUntil([&] { return IsTappable("FBRecoverSelectDialog/buttonDownload"); }, 5);
  Tap("FBRecoverSelectDialog/buttonDownload");
  // No second tap: the first one is remembered and opens the confirmation once the copy has
  // arrived.
  WaitUntilOpen(kConfirm);
  Wait(0.6);
  // The 321 written above shows that the numbers come from the pulled copy.
  EXPECT_EQ(TextOf("FBRecoverConfirmDialog/goCloud/textCoins"), "321");
  TapWhenReady("FBRecoverConfirmDialog/buttonClose");
  WaitUntilClosed(kConfirm);
  EXPECT_TRUE(IsOpen(kSelect));

  // Again from the same screen, and this time upload: the account then holds this device's coins.
  TapWhenReady("FBRecoverSelectDialog/buttonUpload");
  WaitUntilOpen(kConfirm);
  TapWhenReady("FBRecoverConfirmDialog/buttonConfirm");
  WaitUntilOpen("CommonAlert");
  // A finished upload closes the select screen, whereas closing the confirmation left it open.
  WaitUntilClosed(kSelect);
  const auto account =
      nlohmann::json::parse(*engine::ReadFile(DataFolder() / "sdk/cloud/account.json"));
  // The default of -1 makes a missing coin count fail the comparison rather than pass as zero.
  EXPECT_EQ(account.at("Player_coins"), Pref<int>("Player_coins").value_or(-1));
}

}  // namespace
