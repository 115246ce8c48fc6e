#include <fmt/format.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/storage/database.h"
#include "framework/json/json_node.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "game/game_mgr.h"
#include "profile/stored_count.h"
#include "store/iap/all_iap_datas.h"
#include "store/store_catalog.h"
#include "support/table_journey.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

constexpr char kSave[] = "GameMgr_Save";

// For each key one damage is followed by a win, which reads and writes most records again.
enum class ThenWin { Never, IfText, IfNumber };
// Ways in which one stored value can go bad: as SQL, since some of them (64-bit integers, nulls,
// blobs) are more than the store itself would ever write.
struct Damage {
  const char* name;
  const char* sql;
  ThenWin thenWin = ThenWin::Never;
};
constexpr Damage kDamages[] = {
    {"junk text", "'}{ not a value \x7f'", ThenWin::IfText},
    {"empty text", "''"},
    {"JSON of another shape", R"('[null,{"m_gameMode":"x"},-1e999]')"},
    {"an integer", "7"},
    {"a real", "2.5"},
    {"the largest int", "2147483647", ThenWin::IfNumber},
    {"the smallest int", "-2147483648"},
    {"a 64-bit integer", "9223372036854775807"},
    {"a huge real", "1e300"},
    {"null", "NULL"},
    {"a blob", "x'00ff10'"},
};

void DamageKey(const fs::path& folder, const std::string& key, const Damage& damage) {
  engine::Database store = engine::Database::OpenFile(folder / "prefs.db");
  store.Prepare(fmt::format("UPDATE prefs SET value = {} WHERE key = ?", damage.sql).c_str())
      .Run({key});
}

// The player's progress, which must outlast damage to any other key.
bool IsProgress(std::string_view key) {
  return key == kSave || key.starts_with("Player_") || key.starts_with("Theme_") ||
         key.starts_with("Record_") || key.starts_with("Difficulty_") ||
         key.starts_with("Setting_");
}

// What counts for one day only: a damaged day mark cannot say that today is still the day it
// counted, so it may start a new one.
bool CountsToday(std::string_view key) {
  return key.starts_with("Player_daily") || key.starts_with("Record_daily_") ||
         key.starts_with("Record_round_");
}

bool MayReset(std::string_view key, std::string_view damagedKey) {
  return key == damagedKey || (damagedKey.ends_with("PreDay") && CountsToday(key));
}

// The sanitizer build, many times slower, runs a fixed sample of each table: every nth case.
bool InSample([[maybe_unused]] int index, [[maybe_unused]] int every) {
#if defined(__SANITIZE_ADDRESS__)
  return index % every == 0;
#else
  return true;
#endif
}

class DamageJourney : public TableJourney {
 protected:
  // A won deal, coins bought, themes bought, settings changed and two moves into the next deal,
  // so that every kind of progress is stored.
  void PlayALittle() {
    WriteSdkConfig(R"({"testSwitches": ["Theme"]})");
    LaunchToTable();
    PlayToWin();
    LeaveTheWin();
    BuyCoinsAndThemes();
    ChangeSettings();
    const seeds::Moves moves = SolvePlaying();
    for (size_t i = 0; i < 2; ++i) {
      Play(moves.at(i));
      WaitUntilSettled();
    }
    Quit();
  }

  void BuyCoinsAndThemes() {
    BuySmallestCoinPack();

    OpenFromMenu("buttonBag", "BagDialog");
    Tap("BagDialog/topToggles4");
    Wait(0.5);
    Tap("BagDialog/cell1/priceButton");
    Wait(0.5);
    Tap("BagDialog/buttonClose");
    WaitUntilClosed("BagDialog");

    // The developer's switch wins a felt, which is then laid.
    TapWhenReady("buttonTheme");
    WaitUntilOpen("InGameBagDialog");
    Wait(0.5);
    Tap("InGameBagDialog/testButton");
    Wait(0.2);
    Tap("InGameBagDialog/topToggles0");
    Wait(0.3);
    Tap("InGameBagDialog/cell1");
    Wait(0.2);
    Tap("InGameBagDialog/buttonClose");
    WaitUntilClosed("InGameBagDialog");
    WaitUntilTable();
  }

  void ChangeSettings() {
    TapWhenReady("buttonSetting");
    WaitUntilOpen("SettingDialog");
    Wait(0.6);
    for (const char* choice :
         {"SettingDialog/goAnimationSpeed/toggle2", "SettingDialog/goFontSize/Toggle2",
          "SettingDialog/buttonSound/buttonOn"}) {
      TapWhenReady(choice);
      Wait(0.2);
    }
    TapWhenReady("SettingDialog/buttonClose");
    WaitUntilClosed("SettingDialog");
    WaitUntilTable();
  }

  std::map<std::string, Prefs::Value> StoredValues(const fs::path& folder) {
    Prefs::Open(folder);
    std::map<std::string, Prefs::Value> values;
    for (const std::string& key : Prefs::Keys()) values.emplace(key, *Prefs::Get(key));
    engine::EndRun();
    return values;
  }

  // A player of some standing, who is spared the first run's longer wait.
  static void PresetCoinsIn(const fs::path& folder, int coins) {
    Prefs::Open(folder);
    Prefs::SetInt("Player_coins", coins);
    Prefs::SetString("ab_version", "1.0.0.0");
    engine::EndRun();
  }

  void ExpectProgressKept(const std::map<std::string, Prefs::Value>& before,
                          std::string_view damagedKey) {
    for (const auto& [key, kept] : before) {
      if (!IsProgress(key) || MayReset(key, damagedKey)) continue;
      EXPECT_EQ(Prefs::Get(key), kept) << key;
    }
  }

  // The first move that the hint would show.
  void MakeAMove() {
    const int moves = playing()->moves();
    const auto hints = playing()->HintMoves();
    ASSERT_FALSE(hints.empty());
    Tap(CardName(*hints.front()->FirstTransfer()->from()->Top()));
    WaitUntilSettled();
    EXPECT_EQ(playing()->moves(), moves + 1);
  }

  // Launches on the folder and fails the test unless the table can be played.
  void LaunchOn(const fs::path& folder, std::chrono::system_clock::time_point now) {
    m_options.engine.dataFolder = folder;
    m_options.now = now;
    LaunchToTable();
    for (const engine::LogMessage& logged : driver().TakeErrors()) {
      EXPECT_NE(logged.type, engine::LogType::Exception) << logged.text << '\n' << logged.trace;
    }
  }
};

TEST_F(DamageJourney, EachStoredKeyDamagedInTurnKeepsTheRestOfTheProgress) {
  PlayALittle();
  const fs::path played = DataFolder();
  const auto now = m_options.now;
  const std::map<std::string, Prefs::Value> before = StoredValues(played);
  ASSERT_TRUE(before.contains(kSave));
  ASSERT_TRUE(before.contains("Player_coins"));

  int index = 0;
  for (const auto& [damagedKey, original] : before) {
    const ThenWin winsAfter =
        std::holds_alternative<std::string>(original) ? ThenWin::IfText : ThenWin::IfNumber;
    for (const Damage& damage : kDamages) {
      if (!InSample(++index, 8)) continue;
      SCOPED_TRACE(fmt::format("{} as {}", damagedKey, damage.name));
      TempFolder copy;
      fs::copy(played, copy.Path(), fs::copy_options::recursive);
      DamageKey(copy.Path(), damagedKey, damage);
      LaunchOn(copy.Path(), now);
      ExpectProgressKept(before, damagedKey);
      if (damage.thenWin == winsAfter) {
        PlayToWin();
        LeaveTheWin();
      }
      MakeAMove();
      // What the game made of the damage must not stop the launch after.
      Restart();
      WaitUntilTable();
      Quit();
      if (HasFailure()) return;
    }
  }
}

// A balance or experience stored at the ends of its range, then earned on by a win: the sums
// must neither wrap around nor go below nothing.
TEST_F(DamageJourney, ABalanceAtTheEndsOfItsRangeSurvivesAWin) {
  for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(stored);
    PresetPref("Player_coins", stored);
    PresetPref("Player_totalExp", stored);
    LaunchToTable();
    PlayToWin();
    LeaveTheWin();
    EXPECT_GE(PrefInt("Player_coins"), ClampCount(stored));
    EXPECT_GE(PrefInt("Player_totalExp"), 0);
    Quit();
  }
}

// The pending purchases: a file cut short at every length, each byte flipped in turn, a pack whose
// coins are out of all measure, and a folder where the file should be. The launch goes on without
// them, and a purchase answer that then comes never takes coins away.
TEST_F(DamageJourney, DamagedPendingPurchasesNeitherStopTheGameNorTakeCoins) {
  constexpr int kCoins = 25;
  IAPDataNormal pack = store::CoinPacks().front();
  AllIAPDatas pending;
  pending.datas.push_back(CopyOf(pack));
  const std::string valid = pending.Encode();
  pack.coinNum = std::numeric_limits<int>::max();
  AllIAPDatas greedy;
  greedy.datas.push_back(CopyOf(pack));

  std::vector<std::pair<std::string, std::string>> files{
      {"a pack of the most coins", greedy.Encode()}, {"a folder", ""}};
  for (size_t length = 0; length < valid.size(); ++length) {
    files.emplace_back(fmt::format("cut to {} bytes", length), valid.substr(0, length));
  }
  for (size_t at = 0; at < valid.size(); ++at) {
    std::string flipped = valid;
    flipped[at] = static_cast<char>(~flipped[at]);
    files.emplace_back(fmt::format("byte {} flipped", at), flipped);
  }

  const std::string answer =
      fmt::format(R"({{"productId":"{}","purchaseTime":1}})", pack.googlePlayIapId);
  int index = 0;
  for (const auto& [name, bytes] : files) {
    if (++index > 2 && !InSample(index, 6)) continue;
    SCOPED_TRACE(name);
    TempFolder folder;
    const fs::path file = folder.Path() / "iap.dat";
    if (name == "a folder") {
      fs::create_directories(file / "inside");
    } else {
      ASSERT_TRUE(engine::WriteFile(file, bytes));
    }
    PresetCoinsIn(folder.Path(), kCoins);
    LaunchOn(folder.Path(), m_options.now);
    Send("productPurchaseSucceeded", answer);
    RunFrames(2);
    // Without a check on the file, a flipped byte may credit another number of coins, but never
    // take any away.
    EXPECT_GE(PrefInt("Player_coins"), kCoins);
    Restart();
    WaitUntilTable();
    Quit();
    if (HasFailure()) return;
  }
}

// What the phone and the server keep: each of their files replaced by junk, emptied or cut short.
TEST_F(DamageJourney, DamagedPlatformFilesLeaveTheProgressAlone) {
  PlayALittle();
  const fs::path played = DataFolder();
  const auto now = m_options.now;
  const std::map<std::string, Prefs::Value> before = StoredValues(played);
  // Files that the first launches may not have made yet.
  for (const char* name : {"sdk/login_token", "sdk/cloud/account.json", "sdk/cloud/device-x.json",
                           "sdk/config.json"}) {
    if (!fs::exists(played / name)) {
      ASSERT_TRUE(engine::WriteFile(played / name, "{}"));
    }
  }
  std::vector<fs::path> sdkFiles;
  for (const auto& entry : fs::recursive_directory_iterator(played / "sdk")) {
    if (entry.is_regular_file()) sdkFiles.push_back(fs::relative(entry.path(), played));
  }
  ASSERT_GE(sdkFiles.size(), 4u);

  const std::pair<const char*, std::string> kJunk[] = {
      {"junk", "}{\x7f\xff\xfe not what it was"},
      {"nothing", ""},
      {"another shape", R"([null, {"remote": 7, "ads": "no", "testSwitches": {}}])"},
      {"much", std::string(1 << 20, '[')},
  };
  for (const fs::path& name : sdkFiles) {
    for (const auto& [kind, bytes] : kJunk) {
      SCOPED_TRACE(fmt::format("{} as {}", name.string(), kind));
      TempFolder copy;
      fs::copy(played, copy.Path(), fs::copy_options::recursive);
      ASSERT_TRUE(engine::WriteFile(copy.Path() / name, bytes));
      LaunchOn(copy.Path(), now);
      ExpectProgressKept(before, {});
      Quit();
      if (HasFailure()) return;
    }
  }
}

// A backup from the cloud with one value in turn of a wrong kind: what it restores must not stop
// the game from starting again.
TEST_F(DamageJourney, ARestoredBackupWithDamagedValuesStillStarts) {
  PlayALittle();
  Restart();
  WaitUntilTable();
  const std::string backup = PlayerPrefsMgr::Backup();
  const JsonNode original = JsonNode::Parse(backup);
  std::vector<std::string> keys;
  for (const auto& [key, value] : original.Members()) keys.push_back(key);
  ASSERT_GE(keys.size(), 10u);
  Quit();

  const char* kValues[] = {R"("}{ junk")", "1e300", "-2147483648", "null",
                           R"({"a":[]})",  "[1,2]", "true"};
  int index = 0;
  for (const std::string& key : keys) {
    for (const char* value : kValues) {
      if (!InSample(++index, 4)) continue;
      SCOPED_TRACE(fmt::format("{} as {}", key, value));
      nlohmann::json payload = nlohmann::json::parse(backup);
      payload[key] = nlohmann::json::parse(value);
      Launch();
      WaitUntilTable();
      PlayerPrefsMgr::Recover(JsonNode::Parse(payload.dump()));
      Restart();
      WaitUntilTable();
      for (const engine::LogMessage& logged : driver().TakeErrors()) {
        EXPECT_NE(logged.type, engine::LogType::Exception) << logged.text << '\n' << logged.trace;
      }
      Quit();
      if (HasFailure()) return;
    }
  }
}

// Every message that the receiver knows, with payloads that no platform should send.
TEST_F(DamageJourney, MalformedPlatformMessagesAreShrugged) {
  constexpr const char* kNames[] = {
      "systemAlertDidDismiss",
      "onQueryNotificatonSetting",
      "videoDismiss",
      "moreDidRefresh",
      "onDataDidChange",
      "onIabSetupFinished",
      "productRestoreSucceeded",
      "productPurchaseSucceeded",
      "productPurchaseFailed",
      "onSubscriptions",
      "addTapjoyCurrency",
      "onFirebaseDynamicLink",
      "onEcpmLaunched",
      "onConsentDismissWithResult",
      "willPresentNotification",
      "didReceiveNotification",
      "startInterstitialDidClose",
      "startInterstitialDidShow",
      "startInterstitialDidClick",
      "interstitialDidShow",
      "interstitialDidClick",
      "interstitialDidClose",
      "stickeeDidShow",
      "stickeeDidClick",
      "moreDidShow",
      "moreDidClick",
      "productRestoreFailed",
      "productValidateSucceeded",
      "onCloudAuth",
      "onCloudPullData",
      "onCloudPushData",
      "onCloudPullDeviceData",
      "onCloudPushDeviceData",
      "onNetworkInfo",
      "tapjoyContentIsReady",
      "tapjoyContentDidAppear",
      "tapjoyContentDidDisappear",
      "onFBLogin",
      "onFBFriends",
      "onFBShare",
      "onFBAppInvite",
      "onFBGameRequest",
      "onFBGraphRequest",
      "onFBPromotionCode",
      "onOlmoShareResult",
      "onRequestPermissionsResult",
      "onNativeXDismissed",
      "adDidLoad",
      "onFirebaseShortUrl",
      "onBannerLoaded",
      "onBbannerLoaded",
      "onNativeAdLoaded",
      "onInterstitialLoaded",
      "onRewardedVideoLoaded",
      "onSplashAdDidLoad",
      "onBannerShown",
      "onBannerClicked",
      "onBbannerShown",
      "onBbannerClicked",
      "onNativeAdShown",
      "onNativeAdClicked",
      "onInterstitialShown",
      "onInterstitialClicked",
      "onInterstitialDismissed",
      "onRewardedVideoShown",
      "onRewardedVideoClicked",
      "onRewardedVideoCompleted",
      "onRewardedVideoDismissed",
      "onSplashAdDidShown",
      "onSplashAdDidClicked",
      "onSplashAdDidDismissed",
  };
  const std::string kPayloads[] = {
      "",
      "{",
      "null",
      "[]",
      "true",
      "-99999999999999999999",
      "\xff\xfe\x00",
      R"({"productId":7,"purchaseTime":"x","key":[],"matchType":1e300,"url":{},"tag":null})",
      R"({"key":"ab_code","ab_code":{},"attribution":[],"data":12})",
  };
  PresetPref("Player_coins", 25);
  LaunchToTable();
  int complaints = 0;
  for (const char* name : kNames) {
    for (const std::string& payload : kPayloads) {
      SCOPED_TRACE(fmt::format("{} with {}", name, payload));
      Send(name, payload);
      RunFrames(1);
      ASSERT_FALSE(HasQuit());
      for (const engine::LogMessage& logged : driver().TakeErrors()) {
        ASSERT_NE(logged.type, engine::LogType::Exception) << logged.text << '\n' << logged.trace;
        ++complaints;
      }
    }
  }
  EXPECT_GT(complaints, 0) << "no message reached the receiver";
  Wait(5);
  driver().TakeErrors();
  EXPECT_EQ(PrefInt("Player_coins"), 25);
  Restart();
  WaitUntilTable();
}

}  // namespace
