/*
 * Checks the settings that ad decisions rest on: which placements are on, from which level, how
 * long they rest and which fill policy they use. The tests read them through config(), first as
 * the tables have them and then with values laid over them in the host's remote map. A remote
 * value set in the middle of a test shows in the next read, so the order of the assignments
 * matters. The last test hands policy texts straight to the parsers.
 */
#include "ad_test.h"

namespace {

using enum AdId;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Optional;

class AdConfigTest : public AdTest {
 protected:
  static AdConfig& config() { return ads().adConfig; }

  // Turns a missing policy into the text "none", so that a lookup that finds nothing can be
  // compared like a name.
  static std::string FillName(AdId id) {
    const auto policy = config().GetAdFillPolicy(id);
    return policy ? policy->policyName : "none";
  }

  // Writes a cell as type:grade:count texts. The count is looked up by type and not by entry, so
  // two entries of one kind print the same count.
  static std::vector<std::string> Entries(const AdFillPolicyCell& cell) {
    std::vector<std::string> entries;
    for (const auto& [type, grade] : cell.entries) {
      entries.push_back(NameOf(type) + ":" + std::to_string(static_cast<int>(grade)) + ":" +
                        std::to_string(cell.adRequireNums.at(type)));
    }
    return entries;
  }
};

TEST_F(AdConfigTest, EveryPlacementHasTheRowsItsDecisionsRead) {
  for (const AdId id : engine::ValuesOf<AdId>()) {
    SCOPED_TRACE(NameOf(id));
    EXPECT_TRUE(config().GetAdSwitchConfig(id));
    EXPECT_LT(config().GetAdOpenLevelConfig(id), 10);
  }
  for (const AdId id : {WinInterstitial, GiveUpInterstitial, LuckySpinInterstitial,
                        PauseInterstitial, VideoSubstitute, HomeFlipCard, GameFlipCard}) {
    SCOPED_TRACE(NameOf(id));
    // The delay is an optional, and this asks only that it holds a value; the zero of
    // VideoSubstitute passes.
    EXPECT_TRUE(config().GetAdDelay(id));
    EXPECT_NE(FillName(id), "none");
  }
  EXPECT_EQ(config().GetAdDelay(VideoSubstitute), 0);
}

// The shipped tables spare a new player and make the high-value video the scarcer one.
TEST_F(AdConfigTest, TheTablesAreKindToThePlayer) {
  for (const AdId id :
       {WinInterstitial, GiveUpInterstitial, LuckySpinInterstitial, PauseInterstitial}) {
    SCOPED_TRACE(NameOf(id));
    EXPECT_GE(config().GetAdOpenLevelConfig(id), 4);
    const AdCoolDownPolicy rest = config().GetAdCoolDownPolicy(id);
    EXPECT_EQ(rest.cdType, AdCoolDownPolicy::Type::Times);
    EXPECT_GE(rest.cdValue, 120);
  }
  EXPECT_GT(config().GetAdOpenLevelConfig(ResultHighValueVideo),
            config().GetAdOpenLevelConfig(ResultVideo));
  // The high-value video must have some rest, of whatever type, while the ordinary one has none.
  EXPECT_NE(config().GetAdCoolDownPolicy(ResultHighValueVideo).cdType,
            AdCoolDownPolicy::Type::None);
  EXPECT_EQ(config().GetAdCoolDownPolicy(ResultVideo).cdType, AdCoolDownPolicy::Type::None);

  // Buying no ads ends the forced ones; videos, and what stands in for them, stay.
  const std::set<AdId> chosen{PauseVideo,          CoinShopVideo,  DailyGoalVideo, DailySignVideo,
                              VideoSubstitute,     ShuffleVideo,   MagicWandVideo, HomeWatchVideo,
                              HomeSpinVideo,       GameWatchVideo, GameSpinVideo,  ResultVideo,
                              ResultHighValueVideo};
  m_host->answers["isIAPNoAD"] = true;
  // Walks all the ids, so a placement that stays on after the purchase fails here until it is
  // added to the set above.
  for (const AdId id : engine::ValuesOf<AdId>()) {
    EXPECT_EQ(config().GetAdSwitchConfig(id), chosen.contains(id)) << NameOf(id);
  }
}

TEST_F(AdConfigTest, TheFillPolicyComesFromTheMostParticularKey) {
  // The three policies have the same content and differ only in name, so the name found tells
  // which key won.
  for (const char* name : {"country", "any_country", "kind_country"}) {
    m_host->remote[std::string("ad_policy_fill_") + name] = "[rv:1]";
  }
  struct Case {
    const char* remoteKey;
    const char* remoteName;
    AdId id;
    const char* expected;
  };
  // Each row adds its remote value to those of the rows above.
  const Case cases[] = {
      {nullptr, nullptr, ResultVideo, "video"},
      {nullptr, nullptr, ResultHighValueVideo, "video_high"},
      {"fill_video_common_NO", "kind_country", ResultVideo, "kind_country"},
      {nullptr, nullptr, ResultHighValueVideo, "video_high"},
      {"fill_video_result_ALL", "any_country", ResultVideo, "any_country"},
      {"fill_video_result_NO", "country", ResultVideo, "country"},
      {"fill_video_result_high_NO", "nowhere", ResultHighValueVideo, "none"},
  };
  // For ResultVideo the common key (row 2) gives way to the result key for ALL (row 4), and that
  // to the one for NO (row 5), though all three stay set. Row 3 shows that the common key leaves
  // the high-value video alone, and row 6 that a name without a policy yields none instead of the
  // table's policy.
  for (size_t row = 0; row < std::size(cases); ++row) {
    const Case& each = cases[row];
    if (each.remoteKey) m_host->remote[each.remoteKey] = each.remoteName;
    EXPECT_EQ(FillName(each.id), each.expected) << "row " << row;
  }
}

TEST_F(AdConfigTest, RemoteValuesOverrideTheTablesWhereTheyAreSet) {
  // Read as type 2, which is Deals, with the value 3. Both placements use the policy named forced,
  // so one remote value changes both.
  m_host->remote["ad_policy_cd_forced"] = "2:3";
  for (const AdId id : {WinInterstitial, PauseInterstitial}) {
    const AdCoolDownPolicy rest = config().GetAdCoolDownPolicy(id);
    EXPECT_EQ(rest.cdName, "forced");
    EXPECT_EQ(rest.cdType, AdCoolDownPolicy::Type::Deals);
    EXPECT_EQ(rest.cdValue, 3);
  }
  m_host->remote["cd_full_win"] = "unheard_of";
  // A remote name that has no policy means no rest at all; it does not fall back to the table.
  EXPECT_EQ(config().GetAdCoolDownPolicy(WinInterstitial).cdType, AdCoolDownPolicy::Type::None);

  // A remote mask of -1 means "as the table says", not "any network".
  m_host->remote["pf_full_win"] = -1.0f;
  EXPECT_EQ(config().GetAdPlatformFilter(WinInterstitial), -1);
  m_host->remote["pf_full_win"] = 6.0f;
  EXPECT_EQ(config().GetAdPlatformFilter(WinInterstitial), 6);
  // Far too large for an int, so it is treated like -1; converting it unchecked would be undefined
  // behaviour.
  m_host->remote["pf_full_win"] = 1e30f;
  EXPECT_EQ(config().GetAdPlatformFilter(WinInterstitial), -1);

  // Counts arrive as floats and are cut, not rounded: 3.9 gives 3 and, below, 4.7 gives 4. The
  // delay keeps its fraction.
  m_host->remote["rn_full_pause"] = 3.9f;
  EXPECT_EQ(config().GetAdRequireNums(PauseInterstitial), 3);
  EXPECT_EQ(config().GetAdRequireNums(CoinShopVideo), 1);
  m_host->remote["dt_full_win"] = 1.5f;
  EXPECT_THAT(config().GetAdDelay(WinInterstitial), Optional(1.5f));
  m_host->remote["OneDayMaxVideos"] = 4.7f;
  EXPECT_EQ(config().GetOneDayMaxVideoCount(), 4);
}

TEST_F(AdConfigTest, FillTextsKeepWhatCanBeRead) {
  struct Case {
    const char* text;
    std::vector<std::vector<std::string>> cells;
    std::vector<int> intervals;
  };
  // Unreadable entries are dropped and the rest of the cell is kept, with or without brackets. An
  // unreadable interval becomes 0 instead, so in "[rv:1]-2-[in:3,cp:0]-x-[]" three cells still
  // have two intervals, 2 and 0.
  const Case cases[] = {
      {"[rv:7]", {{"RewardedVideo:7:1"}}, {}},
      {"[rv:1:3,rv:2:2]", {{"RewardedVideo:1:2", "RewardedVideo:2:2"}}, {}},
      {"[rv:1]-2-[in:3,cp:0]-x-[]",
       {{"RewardedVideo:1:1"}, {"Interstitial:3:1", "CrossPromotion:0:1"}, {}},
       {2, 0}},
      {"rv:1,zz:1,in:a,in:2:b,in,ba:4", {{"RewardedVideo:1:1", "Banner:4:1"}}, {}},
      {"[]", {{}}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    const auto policy = config().ParseStrToAdFillPolicy(each.text);
    // Stops the test here on a missing policy, as the lines below dereference it.
    ASSERT_TRUE(policy);
    std::vector<std::vector<std::string>> cells;
    for (const AdFillPolicyCell& cell : policy->sortedAdPolicieCells)
      cells.push_back(Entries(cell));
    EXPECT_EQ(cells, each.cells);
    EXPECT_EQ(policy->policyIntervals, each.intervals);
  }
  // An empty text is no policy, whereas "[]" above is a policy with one empty cell.
  EXPECT_FALSE(config().ParseStrToAdFillPolicy(""));
  // A field too many, a type that is not accepted and a value that is no number all end as type
  // None.
  EXPECT_EQ(AdCoolDownPolicy::Parse("n", "1:60:2").cdType, AdCoolDownPolicy::Type::None);
  EXPECT_EQ(AdCoolDownPolicy::Parse("n", "3:60").cdType, AdCoolDownPolicy::Type::None);
  EXPECT_EQ(AdCoolDownPolicy::Parse("n", "1:x").cdType, AdCoolDownPolicy::Type::None);
}

}  // namespace
