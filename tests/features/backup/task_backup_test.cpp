/*
 * Checks when the copy stored for this device is offered, restored, replaced or refused, and when
 * a push may go out. Files under the data folder's sdk directory play the cloud, so a test writes
 * them before launching. The start then pulls the copy and either opens the choice or goes on to
 * the table. Two prefs carry the decision from run to run: Task_10_IsSelectedSave for a settled
 * question and Task_10_SkipThisVersion for a refused copy. Pushes are seen through the recorded
 * bridge calls and the file they leave.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/bridge/bridge.h"
#include "engine/core/files.h"
#include "engine/scene/time.h"
#include "features/backup/device_recover_dialogs.h"
#include "features/backup/task_backup.h"
#include "support/game_test.h"

namespace {

constexpr char kDeviceId[] = "0123456789abcdef0123456789abcdef";
constexpr char kSelect[] = "DeviceRecoverSelectDialog";
constexpr char kConfirm[] = "DeviceRecoverConfirmDialog";

// A copy as this game writes one: 500 coins at the experience of level 3 or so.
nlohmann::ordered_json GoodCopy() {
  // The last entry lists the other keys, each followed by a number: 1 for the two integers here
  // and 2 for the two texts.
  return {{"Player_coins", 500},
          {"Player_totalExp", 30},
          {"Public_Task_LastVersion", "1.0.0"},
          {"Theme_sample", "restored"},
          {"PlayerPrefsMgrCachedKeys",
           "Player_coins,1,Player_totalExp,1,Public_Task_LastVersion,2,Theme_sample,2,"}};
}

// Stands in front of the sandbox: the attribution service has no device id yet while `withheld`.
class LateDeviceId : public engine::BridgeHost {
 public:
  explicit LateDeviceId(std::shared_ptr<engine::BridgeHost> sandbox)
      : m_sandbox(std::move(sandbox)) {}

  engine::BridgeValue Call(const engine::BridgeCall& call) override {
    // Other calls pass straight through, so only the device id is late.
    if (call.method != "adjustGetAdid") return m_sandbox->Call(call);
    // Counts the calls that get an answer too, not just the ones put off.
    ++asked;
    // An empty string is how the service says that it has no id yet.
    return withheld ? std::string() : m_sandbox->Call(call);
  }

  bool withheld = true;
  int asked = 0;

 private:
  std::shared_ptr<engine::BridgeHost> m_sandbox;
};

class TaskBackupTest : public GameTest {
 protected:
  // Runs before any launch, so the first start already finds the id and the coins. The 40 differs
  // from the copy's 500, which tells the two sides apart.
  TaskBackupTest() {
    WriteSdkFile("attribution_id", kDeviceId);
    PresetPref("Player_coins", 40);
  }

  void WriteSdkFile(const std::string& name, std::string_view text) {
    ASSERT_TRUE(engine::WriteFile(DataFolder() / "sdk" / name, text));
  }
  void WriteDeviceCopy(std::string_view text) {
    WriteSdkFile(fmt::format("cloud/device-{}.json", kDeviceId), text);
  }
  std::string DeviceCopy() {
    // A missing file reads as empty text, which then fails to parse as JSON.
    return engine::ReadFile(DataFolder() / "sdk" / fmt::format("cloud/device-{}.json", kDeviceId))
        .value_or("");
  }
  void LosePrefs() {
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
      // Matches by prefix, so files kept beside the database under a longer name go as well.
      if (entry.path().filename().string().starts_with("prefs.db")) std::filesystem::remove(entry);
    }
  }
  LateDeviceId& WithholdDeviceId() {
    // Wraps whatever host is set at the time. Called in a loop, the wrappers nest, and an inner
    // one that still withheld the id would hide it from the outer one.
    const auto host = std::make_shared<LateDeviceId>(engine::GetBridgeHost());
    engine::SetBridgeHost(host);
    return *host;
  }
  // -1 stands for a pref that is not stored, which keeps it apart from a stored 0.
  int PrefInt(std::string_view key) { return Pref<int>(key).value_or(-1); }
  static TaskBackup& Backup() { return *TaskBackup::S(); }

  // Until the start's pull has had its answer.
  void LaunchAndSettle() {
    Launch();
    WaitUntilStarted();
  }
  void WaitUntilStarted() {
    // A start ends in one of two ways: at the table, or at the question that comes before it.
    WaitUntil([&] { return IsTappable("buttonUndo") || IsOpen(kSelect); });
    Wait(0.5);
  }
};

// There are three outcomes. An offered copy stores nothing until the player answers. A broken or
// missing one settles the question, with selectedSave 1. One whose version does not fit is marked
// as refused but not settled, so it can come up again later.
struct CopyCase {
  const char* what;
  std::string copy;
  bool offered;
  int selectedSave;  // -1: not stored.
  bool refused;
};

std::string Without(const char* key) {
  nlohmann::ordered_json copy = GoodCopy();
  copy.erase(key);
  return copy.dump();
}
// Takes any JSON value, so that a version can also be a number instead of text.
std::string WithVersion(nlohmann::ordered_json version) {
  nlohmann::ordered_json copy = GoodCopy();
  copy["Public_Task_LastVersion"] = std::move(version);
  return copy.dump();
}

// Only a whole copy of this version or an older one is offered; anything else leaves the
// device's progress as it is.
TEST_F(TaskBackupTest, TheStartOffersOnlyAUsableCopy) {
  const std::vector<CopyCase> cases = {
      {"a good copy", GoodCopy().dump(), true, -1, false},
      {"no copy", "", false, 1, false},
      {"an empty object", "{}", false, 1, false},
      {"malformed text", R"({"Player_coins": 5,)", false, 1, false},
      {"an array", "[1, 2, 3]", false, 1, false},
      {"no coins", Without("Player_coins"), false, 1, false},
      {"no experience", Without("Player_totalExp"), false, 1, false},
      {"coins as text",
       [] {
         nlohmann::ordered_json copy = GoodCopy();
         copy["Player_coins"] = "lots";
         return copy.dump();
       }(),
       false, 1, false},
      {"no version mark", Without("Public_Task_LastVersion"), false, -1, true},
      {"a newer version", WithVersion("1.0.1"), false, -1, true},
      {"a version with a word in it", WithVersion("1.x.0"), false, -1, true},
      {"a version with a sign", WithVersion("1.-1.0"), false, -1, true},
      {"a version of four parts", WithVersion("1.0.0.0"), false, -1, true},
      {"a version that is a number", WithVersion(100), false, -1, true},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has to look like a first start: the game closes, its prefs are removed, and the
    // coins are preset again because they went with them.
    Quit();
    LosePrefs();
    PresetPref("Player_coins", 40);
    WriteDeviceCopy(c.copy);
    LaunchAndSettle();
    EXPECT_EQ(IsOpen(kSelect), c.offered);
    // Holds for the good copy as well: offering it changes nothing yet.
    EXPECT_EQ(PrefInt("Player_coins"), 40);
    EXPECT_EQ(PrefInt("Task_10_IsSelectedSave"), c.selectedSave);
    EXPECT_EQ(PrefInt("Task_10_SkipThisVersion"), c.refused ? 1 : -1);
  }
}

TEST_F(TaskBackupTest, ChoosingTheCloudCopyRestoresItAndStartsOver) {
  WriteDeviceCopy(GoodCopy().dump());
  LaunchAndSettle();
  ASSERT_TRUE(IsOpen(kSelect));
  // The game stands still while the question is open.
  EXPECT_EQ(engine::Time::Scale(), 0);
  EXPECT_EQ(TextOf("DeviceRecoverSelectDialog/goCloud/textCoins"), "500");
  EXPECT_EQ(TextOf("DeviceRecoverSelectDialog/goLocal/textCoins"), "40");
  // The cloud's higher level marks it as the better side.
  EXPECT_TRUE(Exists("DeviceRecoverSelectDialog/goCloud/imageMark"));
  EXPECT_FALSE(Exists("DeviceRecoverSelectDialog/goLocal/imageMark"));

  // The confirmation's close goes back to the choice.
  Tap("DeviceRecoverSelectDialog/buttonCloudUse");
  WaitUntilOpen(kConfirm);
  EXPECT_EQ(TextOf("DeviceRecoverConfirmDialog/textCoins"), "500");
  Tap("DeviceRecoverConfirmDialog/buttonClose");
  WaitUntilClosed(kConfirm);
  EXPECT_TRUE(IsOpen(kSelect));

  Tap("DeviceRecoverSelectDialog/buttonCloudUse");
  WaitUntilOpen(kConfirm);
  Tap("DeviceRecoverConfirmDialog/buttonConfirm");
  // Confirming starts the game over, so the table appearing again is the sign that the restore is
  // through.
  WaitUntil([&] { return IsTappable("buttonUndo"); });
  EXPECT_FALSE(IsOpen(kSelect));
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_EQ(PrefInt("Player_coins"), 500);
  // A pref that only the copy had shows that all of it was restored, not just the summary in the
  // dialog.
  EXPECT_EQ(Pref<std::string>("Theme_sample"), "restored");
  EXPECT_EQ(PrefInt("Task_10_IsSelectedSave"), 1);
  // Settled: the next start asks nothing.
  Restart();
  WaitUntilStarted();
  EXPECT_FALSE(IsOpen(kSelect));
}

TEST_F(TaskBackupTest, KeepingTheLocalDataSettlesAndTheNextPushReplacesTheCopy) {
  WriteDeviceCopy(GoodCopy().dump());
  LaunchAndSettle();
  Tap("DeviceRecoverSelectDialog/buttonLocalUse");
  WaitUntilOpen(kConfirm);
  EXPECT_EQ(TextOf("DeviceRecoverConfirmDialog/textCoins"), "40");
  Tap("DeviceRecoverConfirmDialog/buttonConfirm");
  WaitUntilClosed(kSelect);
  EXPECT_EQ(PrefInt("Player_coins"), 40);
  EXPECT_EQ(PrefInt("Task_10_IsSelectedSave"), 1);

  // The file still holds the 500 coins of the old copy, so reading 40 from it proves that the push
  // overwrote it.
  Backup().BackupWithDeviceID();
  Wait(0.5);
  const auto pushed = nlohmann::json::parse(DeviceCopy());
  EXPECT_EQ(pushed.at("Player_coins"), 40);
}

// The control outlives its first choice, so every showing must bring its own numbers and freeze
// the game again.
TEST_F(TaskBackupTest, EveryShowingOfTheChoiceFillsItsNumbersAndFreezesTime) {
  // No copy has been written, so the start asks nothing and the showings below are the only ones.
  LaunchAndSettle();
  const auto show = [&](int cloudCoins, int localRank) {
    // The cloud's summary comes first and the device's second.
    DeviceRecoverSelectDialog::Show({.rank = 5, .coins = cloudCoins},
                                    {.rank = localRank, .coins = 100}, [](bool) {});
    RunFrames(2);
  };
  // The rank decides and the coins break a tie. With the cloud at rank 5: 100 against 100 coins
  // gives no mark, 101 gives one, a local rank of 4 gives one even at 0 coins, and a local rank of
  // 6 gives none even at 9999.
  for (const auto& [cloudCoins, localRank, cloudMarked] :
       {std::tuple{100, 5, false}, {101, 5, true}, {0, 4, true}, {9999, 6, false}}) {
    show(cloudCoins, localRank);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(TextOf("DeviceRecoverSelectDialog/goCloud/textCoins"), std::to_string(cloudCoins));
    EXPECT_EQ(Exists("DeviceRecoverSelectDialog/goCloud/imageMark"), cloudMarked);
    Tap("DeviceRecoverSelectDialog/buttonLocalUse");
    WaitUntilOpen(kConfirm);
    Tap("DeviceRecoverConfirmDialog/buttonConfirm");
    WaitUntilClosed(kSelect);
    // Has to return to 1 each time, or the next round could not tell a fresh freeze from one left
    // over.
    EXPECT_EQ(engine::Time::Scale(), 1);
  }
}

TEST_F(TaskBackupTest, ARefusedCopyIsAskedAboutAgainOnceTheAppIsUpdated) {
  WriteSdkConfig(R"({"appVersion": "1.0.0"})");
  WriteDeviceCopy(WithVersion("1.0.1"));
  LaunchAndSettle();
  EXPECT_FALSE(IsOpen(kSelect));
  // The copy comes from 1.0.1 and the app is 1.0.0, so the refusal is remembered.
  EXPECT_TRUE(Backup().skipThisVersion());

  Restart();
  WaitUntilStarted();
  // With the same app version the refusal still stands after a restart.
  EXPECT_FALSE(IsOpen(kSelect));

  Quit();
  // The app now matches the copy's version, so the stored refusal lapses and the question is
  // asked.
  WriteSdkConfig(R"({"appVersion": "1.0.1"})");
  LaunchAndSettle();
  EXPECT_TRUE(IsOpen(kSelect));
  EXPECT_FALSE(Backup().skipThisVersion());
}

TEST_F(TaskBackupTest, APushWaitsForTheQuestionAndAlwaysCarriesTheSummary) {
  WriteDeviceCopy(GoodCopy().dump());
  LaunchAndSettle();
  ASSERT_TRUE(IsOpen(kSelect));
  // Reading the calls also empties the record, so the ones made during the start do not count
  // below.
  Calls();
  Backup().BackupWithDeviceID();
  Wait(0.5);
  EXPECT_THAT(Calls("pushDeviceData"), testing::IsEmpty());

  // A player who bought before any win has written no experience yet.
  Backup().SetIsSelectedSave(true);
  // Makes sure that the pref is missing, so that the 0 found below was filled in by the push.
  ASSERT_FALSE(Pref<int>("Player_totalExp"));
  Backup().BackupWithDeviceID();
  Wait(0.5);
  ASSERT_THAT(Calls("pushDeviceData"), testing::SizeIs(1));
  const auto pushed = nlohmann::json::parse(DeviceCopy());
  EXPECT_EQ(pushed.at("Player_coins"), 40);
  // Without this entry the copy would count as unusable, as the "no experience" case shows.
  EXPECT_EQ(pushed.at("Player_totalExp"), 0);
  // And such a copy is offered, not thrown away.
  EXPECT_TRUE(TaskBackup::UsableSummary(JsonNode::Parse(DeviceCopy())));
  EXPECT_EQ(Pref<std::string>("Task_10_CachedDeviceId"), kDeviceId);
}

// Without a device id the push asks again about every 5 s of game time, 13 times at most, and
// goes on only if the player's answer still stands when the id comes.
TEST_F(TaskBackupTest, APushWaitingForTheDeviceIdAsksThirteenTimesAndChecksTheAnswerAgain) {
  // Answered beforehand, so the start asks nothing and pushes are allowed.
  PresetPref("Task_10_IsSelectedSave", 1);
  LaunchAndSettle();
  struct Case {
    const char* what;
    double idAfter;    // Seconds after the request.
    bool stillChosen;  // The answer when the id comes.
    bool pushed;
  };
  // Polls fall at about 5, 10 and so on up to 65 s. An id at 12 s is seen at 15, when the answer
  // no longer stands; one at 64 s is caught by the last poll; one at 70 s comes after it. The last
  // case shows that a new request gets all its polls again.
  const Case cases[] = {
      {"the answer undone meanwhile", 12, false, false},
      {"the id by the last poll", 64, true, true},
      {"the id too late", 70, true, false},
      {"the next request, counted anew", 20, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again in each round, because the first case takes the answer back.
    Backup().SetIsSelectedSave(true);
    LateDeviceId& host = WithholdDeviceId();
    Calls();
    Backup().BackupWithDeviceID();
    Wait(c.idAfter);
    host.withheld = false;
    Backup().SetIsSelectedSave(c.stillChosen);
    // Longer than one interval of 5 s, so a poll that is still due has run by then.
    Wait(6);
    EXPECT_EQ(Calls("pushDeviceData").size(), c.pushed ? 1u : 0u);
    // One question at the request itself and 13 polls after it. The count starts at 0, as each
    // round has a new host.
    EXPECT_LE(host.asked, 1 + 13);
    // Nothing is left waiting.
    Wait(30);
    // The push counted above has left the record, so anything found here would be a second one.
    EXPECT_THAT(Calls("pushDeviceData"), testing::IsEmpty());
  }
}

// A device push while the social download waits for its login must not turn that download into
// an upload of this device's progress over the account's copy.
TEST_F(TaskBackupTest, ADevicePushDuringASocialLoginLeavesTheDownloadADownload) {
  PresetPref("Task_10_IsSelectedSave", 1);
  WriteSdkFile("cloud/account.json", GoodCopy().dump());
  LaunchAndSettle();
  std::optional<bool> downloaded;
  Backup().FBDownload([&](bool ok) { downloaded = ok; });
  // The download is now held up by the login, which is when the device push has to come in.
  WaitUntilOpen("Sandbox");
  Backup().BackupWithDeviceID();
  Wait(0.5);
  // Drops the calls made so far, so that the check below sees what the login sets off.
  Calls();
  Tap("Sandbox/buttonLogin");
  WaitUntil([&] { return downloaded.has_value(); });
  EXPECT_TRUE(*downloaded);
  EXPECT_THAT(Calls("pushData"), testing::IsEmpty());
  // Compares the whole copy: the account must still hold what was written before the start.
  EXPECT_EQ(nlohmann::json::parse(*engine::ReadFile(DataFolder() / "sdk/cloud/account.json")),
            GoodCopy());
  ASSERT_TRUE(Backup().GetFBCloudData());
  // The pulled summary is kept for the dialogs and shows the account's 500 coins, not the device's
  // 40.
  EXPECT_EQ(Backup().GetFBCloudData()->coins, 500);
}

}  // namespace
