// The platform's records over the player's data: ad counters, remote settings, analytics and
// notification bookkeeping.

#include "ads/ad_test.h"
#include "engine/storage/prefs.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "platform/analytics/ny_sta_record.h"
#include "platform/records/s3_config.h"
#include "platform/records/ta_data.h"
#include "platform/sdk/zv_ad.h"
#include "platform/services/ny_push.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::Pair;

// Adds a session time and a logged-out state to the host's answers. The helpers fetch the records
// from DataMgr on each call and keep no copies.
class RecordsTest : public AdTest {
 protected:
  RecordsTest() {
    // In milliseconds: 61,999 is reported as 61 whole seconds in current_session_time, cut off and
    // not rounded.
    m_host->answers["getSessionTime"] = int64_t{61'999};
    m_host->answers["isLogin"] = false;
  }

  static AdInfo& adInfo() { return DataMgr::S().adInfo(); }
  static S3Config& remote() { return DataMgr::S().s3Config(); }
  static TAData& analytics() { return DataMgr::S().taData(); }

  // Takes the analytics calls out of the host, so each use sees just what was sent since the last
  // one. "userSet" also lets userSetOnce through, which the first login relies on.
  std::vector<std::string> AnalyticsCalls() {
    return m_host->TakeCallsOf({"userSet", "track", "setSuperProperties"});
  }
};

TEST_F(RecordsTest, AdCountersStartFreshAndTheDayResetsOnlyTheDaysOwn) {
  EXPECT_TRUE(adInfo().todayFirstInGameSpin());
  EXPECT_TRUE(adInfo().firstOfMagicNormal());
  EXPECT_TRUE(adInfo().firstOfMagicDead());
  EXPECT_TRUE(adInfo().firstOfShuffle());
  EXPECT_EQ(adInfo().todayWatchVideoCount() + adInfo().todayLuckySpinCount() +
                adInfo().todayFlipCardCount(),
            0);
  // A stored 2 reads as false, so the flag is not simply "anything but zero".
  engine::Prefs::SetInt(AdInfo::Key("firstOfShuffle"), 2);
  EXPECT_FALSE(adInfo().firstOfShuffle());

  adInfo().SetTodayWatchVideoCount(4);
  adInfo().SetTodayLuckySpinCount(2);
  adInfo().SetTodayFirstInGameSpin(false);
  adInfo().SetTodayFlipCardCount(3);
  adInfo().SetTodayOpenedMoreGame(true);
  adInfo().SetFirstOfMagicNormal(false);
  // The setters above moved each daily value away from its default, so the checks below show a
  // real reset. firstOfMagicNormal is not a daily value and must stay false.
  adInfo().OnNewDay();
  EXPECT_EQ(adInfo().todayWatchVideoCount(), 0);
  EXPECT_EQ(adInfo().todayLuckySpinCount(), 0);
  EXPECT_TRUE(adInfo().todayFirstInGameSpin());
  EXPECT_EQ(adInfo().todayFlipCardCount(), 0);
  EXPECT_FALSE(adInfo().todayOpenedMoreGame());
  EXPECT_FALSE(adInfo().firstOfMagicNormal());
}

// An unset counter reads as its remote interval: 3.0 gives 3, 2.9 is cut to 2, and with no setting
// the result is 1. Once a value is stored, even 0, a later change of the interval no longer
// affects it.
TEST_F(RecordsTest, IntervalCountersBeginAtTheirIntervalSoTheFirstOfferComesAtOnce) {
  m_host->remote["resultBoxAppearInterval"] = 3.0f;
  m_host->remote["homeSpinButtonAppearInterval"] = 2.9f;
  EXPECT_EQ(adInfo().countTimesOfResultBox(), 3);
  EXPECT_EQ(adInfo().countTimesOfHomeSpinButton(), 2);
  EXPECT_EQ(adInfo().countTimesOfGameSpinButton(), 1);
  adInfo().SetCountTimesOfResultBox(0);
  m_host->remote["resultBoxAppearInterval"] = 9.0f;
  EXPECT_EQ(adInfo().countTimesOfResultBox(), 0);
}

// The cases run for a player in NO. A list hides the prompt if it holds NO or ALL; the match is
// case-sensitive, so "[no]" does not hide it, and neither does an empty text.
TEST_F(RecordsTest, CountryListsHideTheRatePromptAndChooseTheStoreChance) {
  struct Case {
    const char* hidden;
    bool autoShow;
  };
  for (const Case& each : {Case{"[]", true}, Case{"[ALL]", false}, Case{"[US,NO]", false},
                           Case{"[US,GB]", true}, Case{"[no]", true}, Case{"", true}}) {
    m_host->remote["69_RateHiddenCountries"] = each.hidden;
    EXPECT_EQ(remote().GetAutoShowRate(), each.autoShow) << each.hidden;
  }

  struct Chance {
    const char* countries;
    int chance;
  };
  m_host->remote["69_RateInStoreProb"] = 70.0f;
  // A chance listed for the country replaces the general 70. In "[NO,NO:20]" the entry without a
  // number is skipped and the next one gives 20; without any entry for NO the 70 stands.
  for (const Chance& each : {Chance{"[US:30,NO:50]", 50}, Chance{"[US:30,GB:50]", 70},
                             Chance{"[NO,NO:20]", 20}, Chance{"[]", 70}}) {
    m_host->remote["69_RateInStoreCountry"] = each.countries;
    EXPECT_EQ(remote().GetRateInStoreProb(), each.chance) << each.countries;
  }
}

TEST_F(RecordsTest, ABListsKeepWhatCanBeRead) {
  EXPECT_THAT(remote().GetABVersionOriginal(), ElementsAre(Pair("1.0.0.0", 1)));
  m_host->remote["08_ABVersionOriginal"] = "[1.0.0.0:3,1.0.0.1:x,1.0.0.2:1,1.0.0.0:5,odd]";
  EXPECT_THAT(remote().GetABVersionOriginal(), ElementsAre(Pair("1.0.0.0", 5), Pair("1.0.0.2", 1)));
  m_host->remote["08_ABVersionOriginal"] = "x";
  EXPECT_THAT(remote().GetABVersionOriginal(), IsEmpty());

  // Marks the length limit: a text of 20 characters counts as no list, while one digit more, 21,
  // is read. The ASSERT guards the example itself against edits.
  const std::string twenty = "[1.0.0.10:1.0.0.111]";
  ASSERT_EQ(twenty.size(), 20);
  m_host->remote["08_ABVersionChange"] = twenty;
  EXPECT_EQ(remote().GetABVersionChange(), std::nullopt);
  m_host->remote["08_ABVersionChange"] = "[1.0.0.10:1.0.0.1111]";
  EXPECT_THAT(remote().GetABVersionChange(), Optional(ElementsAre(Pair("1.0.0.10", "1.0.0.1111"))));
}

TEST_F(RecordsTest, TheRemoveAdsOfferNeedsBilling) {
  m_host->remote["RemoveAdsButtonIsActive"] = true;
  EXPECT_TRUE(remote().GetRemoveAdsButtonIsActive());
  // The remote setting is still on here, so the missing billing support alone hides the button.
  m_host->answers["isIAPSupported"] = false;
  EXPECT_FALSE(remote().GetRemoveAdsButtonIsActive());
}

// Each OnUpdateTime call is one tick. The first upload leaves with the login, later ones wait for
// their slot.
TEST_F(RecordsTest, TheFirstLoginSendsOnceAtOnceAndTheRestOnASchedule) {
  analytics().Login();
  const auto first = AnalyticsCalls();
  ASSERT_EQ(first.size(), 1);
  EXPECT_THAT(first[0], HasSubstr(R"("channel":"GooglePlay")"));
  EXPECT_THAT(first[0], testing::StartsWith("userSetOnce("));

  // A change made at the first tick of each pair goes out at the second, with its last value.
  const std::map<int, int> changedAt{{100, 121}, {200, 301}, {400, 601}, {700, 901}};
  std::vector<int> uploadedAt;
  for (int tick = 1; tick <= 1000; ++tick) {
    if (changedAt.contains(tick)) {
      // Two writes in one tick: the negative value must be overwritten before the upload and never
      // be seen in it.
      analytics().Users().Set().last_coin.SetValue(-tick);
      analytics().Users().Set().last_coin.SetValue(tick);
    }
    analytics().OnUpdateTime();
    for (const std::string& call : AnalyticsCalls()) {
      EXPECT_THAT(call, HasSubstr(R"("current_session_time":61)"));
      uploadedAt.push_back(tick);
      for (const auto& [changed, uploaded] : changedAt) {
        if (uploaded == tick) {
          EXPECT_THAT(call, HasSubstr(fmt::format(R"("last_coin":{})", changed)));
        }
      }
    }
  }
  // The exact list also rules out extra uploads, for instance one sent directly at a change.
  EXPECT_THAT(uploadedAt, ElementsAre(1, 121, 301, 601, 901));

  // A new day starts the schedule again, without waiting.
  analytics().Users().Set().last_coin.SetValue(5);
  // The last slot was at 901 and the next would still be far off; after the new day the very next
  // tick uploads.
  analytics().OnNewDay();
  analytics().OnUpdateTime();
  EXPECT_THAT(AnalyticsCalls(), ElementsAre(HasSubstr(R"("last_coin":5)")));

  // Later logins bring only what changes each time.
  analytics().Login();
  EXPECT_THAT(AnalyticsCalls(), IsEmpty());
  // The upload just before took the first slot, so the next is due 120 ticks later, on the last
  // round of this loop.
  for (int tick = 0; tick < 120; ++tick) analytics().OnUpdateTime();
  const auto later = AnalyticsCalls();
  ASSERT_EQ(later.size(), 1);
  EXPECT_THAT(later[0], HasSubstr("country_code"));
  EXPECT_THAT(later[0], Not(HasSubstr("current_level")));
}

// Button, panel, pile and coin events produce no analytics call, even with a field filled in. The
// others become a track call whose fields keep a fixed order.
TEST_F(RecordsTest, EventsGoOutFromTheirTablesAndTheChattyKindsNotAtAll) {
  TAData::Event::Send(TAData::Event::button(TAButtonId::lucky_spin));
  TAData::Event::Send(TAData::Event::panel(TAPanelId::x7_reward));
  TAData::Event::pile_collection piles;
  piles.piles = 3;
  TAData::Event::Send(piles);
  TAData::Event::Send(TAData::Event::coin_change());
  EXPECT_THAT(AnalyticsCalls(), IsEmpty());

  TAData::Event::Send(TAData::Event::app_launch(true));
  TAData::Event::game_finish finish;
  finish.stage_id = "4";
  finish.game_mode = "graded";
  finish.game_id = "17";
  finish.game_type = "2suit";
  finish.is_clear = true;
  TAData::Event::Send(finish);
  const auto calls = AnalyticsCalls();
  // Contains is used because other calls may be sent alongside these two. is_die was never set
  // above and is still reported, as false.
  EXPECT_THAT(calls, testing::Contains(R"(track('app_launch', '{"is_first_launch":true}'))"));
  EXPECT_THAT(calls,
              testing::Contains(
                  R"(track('game_finish', '{"stage_id":"4","game_mode":"graded","game_id":"17",)"
                  R"("game_type":"2suit","is_clear":true,"is_die":false}'))"));
  EXPECT_THAT(calls, testing::Contains(HasSubstr("avg_fps")));
}

TEST_F(RecordsTest, APlannedNotificationIsReportedOnceWhenThePlayerComesBack) {
  NyPush& push = *NyPush::S();
  EXPECT_TRUE(push.basePushIsOpen() && push.rewardPushIsOpen() && push.commonPushIsOpen());

  constexpr double kPlanned = 1'772'877'600;
  // Nothing has been planned for this id yet, so the check must say no and, as the next line
  // shows, leave no status behind in the prefs.
  EXPECT_FALSE(push.CheckRetain(11200, ZVSta::NoticeType::Wakeup, kPlanned + 60));
  EXPECT_FALSE(engine::Prefs::Get(std::string(NyPush::kAwakenStatus) + "11200"));

  struct Case {
    int id;
    ZVSta::NoticeType type;
    bool cancelled;
    double returnAfter;
    std::vector<std::string> reported;
  };
  // A return after 1800 seconds is reported with its time, 1772877600 + 1800 = 1772879400. After
  // 7200 seconds the report still goes out, but with 0 as that time. A cancelled notification, or
  // a return 60 seconds before the planned time, reports nothing.
  const Case cases[] = {
      {11500,
       ZVSta::NoticeType::NextDayNoon,
       false,
       1800,
       {"clientPushAwoke(5, 1772877600d, 1772879400d)"}},
      {11600, ZVSta::NoticeType::NormalNight, false, 7200, {"clientPushAwoke(6, 1772877600d, 0d)"}},
      {11700, ZVSta::NoticeType::SaturdayNoon, true, 1800, {}},
      {11300, ZVSta::NoticeType::DailyReward, false, -60, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    push.SetAwakenPushTime(each.id, kPlanned);
    if (each.cancelled) push.CancelAwakenPush(each.id);
    // The check runs twice before the calls are taken, so a repeated report would show up as a
    // second entry.
    for (int again = 0; again < 2; ++again) {
      push.CheckRetain(each.id, each.type, kPlanned + each.returnAfter);
    }
    EXPECT_EQ(m_host->TakeCallsOf({"clientPushAwoke"}), each.reported);
  }
}

// The key names are spelled out because values already saved by players sit under them; renaming
// one would lose that value. This holds for "NyPush_BashPushOpen" as well.
TEST_F(RecordsTest, KeepsItsValuesUnderTheirOwnKeysAndBacksUpOnlyWhatTravels) {
  adInfo().SetTodayWatchVideoCount(3);
  adInfo().SetFirstOfShuffle(false);
  NyPush::S()->SetBasePushIsOpen(false);
  NyPush::S()->SetRewardPushIsOpen(false);
  NyPush::S()->SetCommonPushIsOpen(false);
  NyPush::S()->SetAwakenPushTime(11200, 1'772'877'600);
  analytics().SetIsFirstLogin(false);
  NyStaRecord::SetFirstPayMaxLevel(7);
  ZVAd::OnAppUpdate();
  ZVSta::Start("app");

  struct Stored {
    const char* key;
    engine::Prefs::Value value;
    bool backedUp;
  };
  // Flags are stored as the integers 0 and 1, the planned time as text. The daily count, the
  // notification status and time, ad_gdpr and the payment list stay out of the backup. The list's
  // time, 1772841600, is 20519 × 86400, a whole number of days.
  const Stored stored[] = {
      {"AdInfo_todayWatchVideoCount", 3, false},
      {"AdInfo_firstOfShuffle", 0, true},
      {"NyPush_BashPushOpen", 0, true},
      {"NyPush_RewardPushOpen", 0, true},
      {"NyPush_CommonPushOpen", 0, true},
      {"NyPush_AwakenStatus11200", 0, false},
      {"NyPush_AwakenTime11200", std::string("1772877600"), false},
      {"TA_isFirstLogin", 0, true},
      {"NyStaRecord_1stPayLevel", 7, true},
      {"ad_gdpr", 1, false},
      {"ZVSta_Pay7D", std::string(R"([{"time":1772841600.0,"value":0.0}])"), false},
  };
  const JsonNode backup = JsonNode::Parse(PlayerPrefsMgr::Backup());
  for (const Stored& each : stored) {
    SCOPED_TRACE(each.key);
    EXPECT_EQ(engine::Prefs::Get(each.key), each.value);
    // The conversion to bool asks whether the key is present, not whether its value is true:
    // firstOfShuffle is stored as 0 and still has to count as backed up.
    EXPECT_EQ(bool(backup[each.key]), each.backedUp);
  }
}

}  // namespace
