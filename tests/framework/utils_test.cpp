/*
 * Checks the helpers for encoding, weighted choice, versions, clocks and time stamps, then the
 * classes that load assets and keep files. The file tests work in the test's own folder, and some
 * call Restart to see what a later run finds or what a finished run leaves behind. Bad or extreme
 * input gets as much attention as the plain case, since most helpers answer it with a fixed value.
 */
#include "framework/utils.h"

#include "engine/core/files.h"
#include "framework/framework_test.h"
#include "framework/logging/debug_logger.h"
#include "framework/logging/log.h"
#include "framework/resources/file_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/resources/web_cache.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using UtilsTest = FrameworkTest;

TEST_F(UtilsTest, TheCompactEncodingKeepsItsStoredAlphabet) {
  std::string digits;
  // The last character holds the lowest six bits, so counting from 0 to 63 spells out the alphabet
  // in order. Moving a character would make text encoded earlier decode to other numbers.
  for (int digit = 0; digit < 64; ++digit) digits += Utils::Int30Encode(digit).back();
  EXPECT_EQ(digits, "s927umUMCN3FiWqjZf0OvLTBoJtecz=5QlrAnaRKgIy8Exhkd4pXD6bHP+1SYwVG");
  EXPECT_EQ(std::set(digits.begin(), digits.end()).size(), 64u);

  // A negative number encodes like 0, padded to five digits.
  EXPECT_EQ(Utils::Int30Encode(-7), std::string(5, digits[0]));
  EXPECT_EQ(Utils::Int30Encode(64), std::string(3, digits[0]) + digits[1] + digits[0]);
  // Five digits of six bits hold 30 bits, so 1 << 30 is the first number to need a sixth.
  EXPECT_EQ(Utils::Int30Encode(1 << 30).size(), 6u);
  for (const int number : {0, 63, 64, 123456789, (1 << 30) - 1, INT32_MAX}) {
    EXPECT_EQ(Utils::Int30Decode(Utils::Int30Encode(number)), number);
  }
  EXPECT_EQ(Utils::Int30Decode("\xff ~~~~~~~~~"), 0);
}

TEST_F(UtilsTest, RandomIndexFollowsThePositiveWeights) {
  std::array<int, 4> counts{};
  for (int i = 0; i < 4000; ++i) ++counts.at(Utils::RandomIndex({0, 1, 0, 3}));
  EXPECT_EQ(counts[0] + counts[2], 0);
  // Weight 1 of 4 gives 1000 of 4000 draws; 120 is over four standard deviations, so chance rarely
  // fails this.
  EXPECT_NEAR(counts[1], 1000, 120);
  EXPECT_EQ(Utils::RandomIndex({0, 0}), 0);
  EXPECT_EQ(Utils::RandomIndex({}), 0);
  // A negative weight counts as none instead of lowering the total.
  EXPECT_EQ(Utils::RandomIndex({-3, 5}), 1);
  // The two weights add up to more than an int holds, so the sum needs a wider type.
  EXPECT_GT(Utils::RandomIndex({0, INT32_MAX, INT32_MAX}), 0);
}

TEST_F(UtilsTest, OnlyThreeNumbersMakeAVersion) {
  // Each part takes two decimal digits: 1 * 10000 + 2 * 100 + 3.
  EXPECT_EQ(Utils::ConvertVersionStringToNumber("1.2.3"), 10203);
  for (const char* bad : {"", "1.2", "1.2.3.4", "1.x.3", "999999999.0.0"}) {
    EXPECT_EQ(Utils::ConvertVersionStringToNumber(bad), 0) << bad;
  }
}

TEST_F(UtilsTest, AClockKeepsTwoDigitsAndAllItsMinutes) {
  EXPECT_EQ(Utils::FormatClock(0), "00:00");
  EXPECT_EQ(Utils::FormatClock(65), "01:05");
  EXPECT_EQ(Utils::FormatClock(125), "02:05");
  EXPECT_EQ(Utils::FormatClock(600), "10:00");
  EXPECT_EQ(Utils::FormatClock(6000), "100:00");
}

TEST_F(UtilsTest, StampsRoundDownAndLocalOnesFollowTheWallClock) {
  // POSIX zone strings count westwards, so -2 means two hours ahead of UTC, the 7200 seconds
  // below.
  m_options.timeZone = "EAST-2";
  Restart();
  EXPECT_EQ(Utils::ConvertToUnixTimestamp(engine::Instant(1900ms)), 1);
  // Rounds towards the past; plain integer division would give 0.
  EXPECT_EQ(Utils::ConvertToUnixTimestamp(engine::Instant(-100ms)), -1);
  const engine::LocalDay day = engine::MakeDay(1970, 1, 2);
  EXPECT_EQ(Utils::ConvertToLocalTimestamp(day), 86400);
  EXPECT_EQ(Utils::ConvertToUnixTimestamp(day), 86400 - 7200);
  EXPECT_EQ(Utils::ConvertToLocalTimestamp(Utils::ConvertFromUnixTimestamp(0)), 7200);
  EXPECT_TRUE(Utils::ConvertFromLocalTimestamp(86400) == day);
}

TEST_F(UtilsTest, AssetsLoadFromTheirBundleOrNotAtAll) {
  EXPECT_EQ(ResMgr::S().LoadTable("translations", "languages").At(0)["code"].AsString(), "en");
  EXPECT_FALSE(ResMgr::S().LoadTable("datas/none", "languages"));
  EXPECT_FALSE(ResMgr::S().LoadAsset<std::string>("datas/game", "None"));
}

TEST_F(UtilsTest, TheWebCacheFindsAFileAgainInTheNextRun) {
  // The dots in the address must not lead the cached file out of the WebCache folder.
  const char* url = "https://example.invalid/../../face.jpg";
  WebCache::ShareInstance().CacheBytes(url, "bytes");
  Restart();
  WebCache& cache = WebCache::ShareInstance();
  const std::filesystem::path file = cache.GetFilePath(url);
  EXPECT_EQ(file.parent_path(), m_folder.Path() / "WebCache");
  EXPECT_EQ(engine::ReadFile(file), "bytes");
  EXPECT_FALSE(cache.IsCached("https://example.invalid/other.jpg"));
  cache.RemoveCached(url);
  EXPECT_FALSE(cache.IsCached(url));
}

TEST_F(UtilsTest, WinDataIsSortedByTheLastNumberOfEachLine) {
  const std::string folder = m_folder.Path();
  FileMgr::SortWinData(folder, "wins");
  // Sorting a missing file must not create one.
  EXPECT_FALSE(FileMgr::ReadFile(folder, "wins"));
  for (const char* line : {"[1,100]", "[2,9]", "[3,-1]"}) FileMgr::WriteFile(folder, "wins", line);
  FileMgr::SortWinData(folder, "wins");
  // Ordered as numbers: as text, 100 would come before 9.
  EXPECT_THAT(*FileMgr::ReadFile(folder, "wins"), ElementsAre("[3,-1]", "[2,9]", "[1,100]"));
}

TEST_F(UtilsTest, TheDebugLogHoldsThisRunsMessagesUpToTheQuit) {
  const auto file = m_folder.Path() / "outLog.txt";
  engine::WriteFile(file, "an earlier run\n");
  Korva::DebugLogger::S()->InitDebuggerLog("", true, false);
  engine::LogInfo("first");
  Korva::Log::w("silent");
  Korva::DebugLogger::DumpStack();
  RunFrames();
  Korva::Log::e("second of {0}", 2);
  Restart();
  // The new run replaces the earlier text and starts the file with a byte order mark; the warning
  // and the stack dump leave no line.
  EXPECT_EQ(engine::ReadFile(file), "\ufefffirst\nsecond of 2\n");
  EXPECT_THAT(TakeErrors(), ElementsAre("second of 2"));
}

TEST(NextCount, GoesUpByOneAndStopsAtTheLargest) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  EXPECT_EQ(Utils::NextCount(0), 1);
  EXPECT_EQ(Utils::NextCount(-5), -4);
  EXPECT_EQ(Utils::NextCount(kLargest - 1), kLargest);
  // One more would overflow a signed int, which is undefined in C++.
  EXPECT_EQ(Utils::NextCount(kLargest), kLargest);
}

}  // namespace
