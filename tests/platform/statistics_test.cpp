/*
 * Feeds payments, ads, level milestones and version strings through ZVSta and NyStaRecord, then
 * checks two traces: the calls that reach the fake host and the daily totals kept as JSON under
 * the ZVSta_Pay7D key. Preferences outlive a relaunch, so a series of launches at chosen local
 * times builds up several days of records. Host answers are set before the operation that reads
 * them, and TakeCalls is compared with the full list in order, so an extra call fails a test as
 * surely as a lost one.
 */
#include "engine/core/clock.h"
#include "engine/storage/prefs.h"
#include "framework/json/json_node.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/utils.h"
#include "platform/analytics/ny_sta_record.h"
#include "platform/platform_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ZVSta::IapType;

class StatisticsTest : public PlatformTest {
 protected:
  // Zone first, because the restart has to pick it up before the local time is turned into an
  // instant. Start comes last so that it runs under the new clock; a launch without a payment
  // still leaves a record of 0.00 for its day.
  void LaunchAt(engine::LocalTime time, const char* zone = "UTC") {
    m_options.timeZone = zone;
    Restart();
    StartPlatform();
    m_now = engine::Clock::ToInstant(time);
    ZVSta::Start("app");
  }

  // Renders each record as local day, time of day and total, such as "08 00:00 2.98". The time of
  // day is kept in the text to show that a record is stamped with local midnight.
  static std::vector<std::string> StoredDays() {
    std::vector<std::string> days;
    for (const JsonNode& day : JsonNode::Parse(engine::Prefs::GetString("ZVSta_Pay7D")).Items()) {
      const auto time =
          engine::Clock::ToLocal(Utils::ConvertFromUnixTimestamp(day["time"].AsDouble()));
      days.push_back(
          fmt::format("{} {:.2f}", engine::FormatTime(time, "%d %H:%M"), day["value"].AsFloat()));
    }
    return days;
  }
};

// Eight launches leave seven records, so 1 May drops out. The coins payment of 500 adds nothing,
// and 0.99 + 1.99 gives 2.98. The broken JSON put there first must not stop new records.
TEST_F(StatisticsTest, KeepsTheLastSevenDaysAndAddsUpDollars) {
  engine::Prefs::SetString("ZVSta_Pay7D", "[damaged");
  for (int day = 1; day <= 8; ++day) LaunchAt(engine::MakeDay(2026, 5, day) + 9h);
  ZVSta::OnPay(0.99f, 20, 1, Dollars, "");
  ZVSta::OnPay(500, 20, 1, Coins, "");
  ZVSta::OnPay(1.99f, 20, 1, Dollars, "");
  EXPECT_THAT(StoredDays(),
              ElementsAre("02 00:00 0.00", "03 00:00 0.00", "04 00:00 0.00", "05 00:00 0.00",
                          "06 00:00 0.00", "07 00:00 0.00", "08 00:00 2.98"));
}

TEST_F(StatisticsTest, ALocalDayIsOneRecordInAnyZoneAndAcrossDaylightSaving) {
  const std::pair<const char*, int> zonesAndMonths[] = {
      {"Asia/Tokyo", 3}, {"America/Los_Angeles", 3}, {"America/Los_Angeles", 11}};
  for (const auto& [zone, month] : zonesAndMonths) {
    // Los Angeles changes its clocks on 8 March and 1 November.
    const int first = month == 3 ? 8 : 1;
    engine::Prefs::DeleteKey("ZVSta_Pay7D");
    for (const int day : {first, first + 1}) {
      // Ten minutes after midnight, noon and ten minutes before midnight: three payments of 1 must
      // meet in one record of 3.00. On the days of the clock change a local day has 23 or 25
      // hours, so counting in steps of 24 hours would miss midnight.
      for (const auto time : {10min, 720min, 1430min}) {
        LaunchAt(engine::MakeDay(2026, month, day) + time, zone);
        ZVSta::OnPay(1, 20, 1, Dollars, "");
      }
    }
    EXPECT_THAT(StoredDays(), ElementsAre(fmt::format("{:02} 00:00 3.00", first),
                                          fmt::format("{:02} 00:00 3.00", first + 1)))
        << zone << " " << month;
  }
}

TEST_F(StatisticsTest, ReportsPaymentsWithTheirPageExceptDollarsInOneCountry) {
  m_host->answers["getCountryCode"] = "cn";
  NyStaRecord::OnPay(1.5f, 20, Dollars, NyStaIapPageId::Game, 4);
  NyStaRecord::OnPay(2.5f, 20, Coins, NyStaIapPageId::None, 4);
  // The dollar payment is dropped because of the country and the coins one is no dollar amount, so
  // no day is stored.
  EXPECT_THAT(StoredDays(), IsEmpty());
  m_host->answers["getCountryCode"] = "NO";
  NyStaRecord::OnPay(3.5f, 21, Dollars, NyStaIapPageId::Game, 4);
  EXPECT_THAT(m_host->TakeCalls(), ElementsAre("onPay(2.5f, 20, 4, 1, '')",
                                               R"(onPay(3.5f, 21, 4, 0, '{"page_id":2}'))"));
}

TEST_F(StatisticsTest, TheFirstPaymentsLevelStaysAndIsBackedUp) {
  m_host->answers["getDeviceId"] = "device";
  // Level 1 is passed over, 7 sticks and 9 no longer replaces it.
  for (const int level : {1, 7, 9}) NyStaRecord::SetFirstPayMaxLevel(level);
  EXPECT_THAT(PlayerPrefsMgr::Backup(), HasSubstr(R"("NyStaRecord_1stPayLevel":7)"));
}

TEST_F(StatisticsTest, ReportsMilestonesToThreeServices) {
  NyStaRecord::OnEventLevelPassed(4);
  NyStaRecord::OnEventLevelPassed(20);
  EXPECT_THAT(m_host->TakeCalls(),
              ElementsAre("logEvent('level20', '')", "analyticsLogEvent('level20', '')",
                          "adjustTrackEvent('w7eun3')"));
}

TEST_F(StatisticsTest, ReportsAdsOnlyOnceThePlayerIsKnownToComeFromTheSocialNetwork) {
  NyStaRecord::OnEventAdPresent(ZVSta::AdType::Banner);
  // The banner shown before this answer sends nothing. Once the network has been recognised the
  // result is kept, so the different answer below does not stop the later events.
  m_host->answers["adjustGetAttrNetwork"] = "Some Unattributed Source";
  NyStaRecord::OnEventAdPresent(ZVSta::AdType::Interstitial);
  m_host->answers["adjustGetAttrNetwork"] = "not asked again";
  NyStaRecord::OnEventAdPresent(ZVSta::AdType::Rewardedvideo);
  NyStaRecord::OnEventAdRewarded(ZVSta::AdType::Rewardedvideo);
  EXPECT_THAT(m_host->TakeCalls(),
              ElementsAre("adjustTrackEvent('m5tyw1')", "adjustTrackEvent('zeb6hx')"));
}

TEST_F(StatisticsTest, SplitsABVersionsOfAnyLength) {
  const std::tuple<const char*, const char*, bool> versions[] = {{"1.0.0.1", "1.0.0", true},
                                                                 {"1.0.0.0", "1.0.0", false},
                                                                 {"1.0.0", "1.0.0", false},
                                                                 {"2", "2..", false},
                                                                 {"", "..", false}};
  for (const auto& [version, app, isOn] : versions) {
    ZVSta::SetABVersionByCloud(version);
    EXPECT_EQ(ZVSta::GetAppVersionOfABVersion(), app);
    EXPECT_EQ(ZVSta::IsABVersionOn(3), isOn) << version;
    EXPECT_FALSE(ZVSta::IsABVersionOn(-1));
  }
}

}  // namespace
