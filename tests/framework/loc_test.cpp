/*
 * Checks how dates are written, first through each language's short form and then through the
 * pattern reader beneath it, FormatDate(). Both work on fixed days, so the results depend only on
 * the chosen language or pattern.
 */
#include "framework/loc.h"

#include "engine/text/localization.h"
#include "framework/framework_test.h"

namespace {

using LocTest = FrameworkTest;

// Day and month have one digit each and differ, so both a swapped order and a missing or surplus
// zero show up. The December day covers the fields with two digits.
constexpr engine::LocalDay kSeventhOfMarch = engine::MakeDay(2026, 3, 7);
constexpr engine::LocalDay kChristmas = engine::MakeDay(2026, 12, 25);

// The language must be spelled as FindLanguage() knows it.
struct ShortDates {
  const char* language;
  const char* march;
  const char* december;
};

// How a native reader writes these days in short: each language's common usage, by which a date of
// 7 March must not be read as 3 July.
constexpr ShortDates kShortDates[] = {
    {"English", "3/7/26", "12/25/26"},         {"Spanish", "7/3/26", "25/12/26"},
    {"French", "07/03/2026", "25/12/2026"},    {"Portuguese", "07/03/2026", "25/12/2026"},
    {"German", "07.03.26", "25.12.26"},        {"Russian", "07.03.2026", "25.12.2026"},
    {"Swedish", "2026-03-07", "2026-12-25"},   {"Italian", "07/03/26", "25/12/26"},
    {"Norwegian", "07.03.2026", "25.12.2026"}, {"Finnish", "7.3.2026", "25.12.2026"},
    {"Dutch", "07-03-2026", "25-12-2026"},     {"Vietnamese", "07/03/2026", "25/12/2026"},
    {"Korean", "26. 3. 7.", "26. 12. 25."},    {"Japanese", "2026/03/07", "2026/12/25"},
    {"Chinese", "2026/3/7", "2026/12/25"},     {"Chinese (Traditional)", "2026/3/7", "2026/12/25"},
    {"Turkish", "7.03.2026", "25.12.2026"},
};

TEST_F(LocTest, EveryLanguageWritesItsShortDateAsItsReadersDo) {
  // A language added to the engine without a row in the table fails here, where the loop alone
  // would pass it over.
  ASSERT_EQ(std::size(kShortDates), engine::Localization::Languages().size());
  for (const ShortDates& dates : kShortDates) {
    ASSERT_TRUE(engine::Localization::FindLanguage(dates.language)) << dates.language;
    // ShortDate() takes no language and goes by the current one, so it has to be switched before
    // each pair of checks.
    engine::Localization::SetLanguage(dates.language);
    EXPECT_EQ(Loc::ShortDate(kSeventhOfMarch), dates.march) << dates.language;
    EXPECT_EQ(Loc::ShortDate(kChristmas), dates.december) << dates.language;
  }
}

// The pattern is read by our own code alone, so the C library's conversions mean nothing in it.
TEST_F(LocTest, ADatePatternWritesItsFieldsAndQuotedTextAndLeavesTheRestAlone) {
  // One letter writes the bare number and two pad it to two digits. Text in quotes is copied, a
  // doubled quote stands for one quote, and a quote left open runs to the end. In "%x %d" only the
  // d is a field, which gives "%x %7".
  const std::pair<const char*, const char*> kWritten[] = {{"d.M.y", "7.3.2026"},
                                                          {"dd/MM/yy", "07/03/26"},
                                                          {"yyyy - MM", "2026 - 03"},
                                                          {"yyyy-MM-dd", "2026-03-07"},
                                                          {"'day' d 'of' M", "day 7 of 3"},
                                                          {"d 'o''clock'", "7 o'clock"},
                                                          {"''d''", "'7'"},
                                                          {"%x %d", "%x %7"},
                                                          {"d 'open", "7 open"},
                                                          {"", ""}};
  for (const auto& [pattern, written] : kWritten) {
    EXPECT_EQ(Loc::FormatDate(kSeventhOfMarch, pattern), written) << pattern;
  }
  // A year below 1000 tells the two forms apart: yy keeps the last two digits, 87, while yyyy
  // writes 987 without a leading zero.
  EXPECT_EQ(Loc::FormatDate(engine::MakeDay(987, 11, 30), "d.M.yy yyyy"), "30.11.87 987");
}

}  // namespace
