#include "framework/loc.h"

#include "engine/text/localization.h"
#include "framework/framework_test.h"

namespace {

using LocTest = FrameworkTest;

constexpr engine::LocalDay kSeventhOfMarch = engine::MakeDay(2026, 3, 7);
constexpr engine::LocalDay kChristmas = engine::MakeDay(2026, 12, 25);

struct WrittenDates {
  const char* language;
  const char* march[3];  // short, month and day, month and year
  const char* december[3];
};

// How a native reader writes these days: the short date of each language's common usage, which a
// date of 7 March must not let anyone read as 3 July.
constexpr WrittenDates kWrittenDates[] = {
    {"English", {"3/7/26", "March 7", "March 2026"}, {"12/25/26", "December 25", "December 2026"}},
    {"Spanish",
     {"7/3/26", "7 de marzo", "Marzo de 2026"},
     {"25/12/26", "25 de diciembre", "Diciembre de 2026"}},
    {"French",
     {"07/03/2026", "7 mars", "Mars 2026"},
     {"25/12/2026", "25 décembre", "Décembre 2026"}},
    {"Portuguese",
     {"07/03/2026", "7 de março", "Março de 2026"},
     {"25/12/2026", "25 de dezembro", "Dezembro de 2026"}},
    {"German", {"07.03.26", "7. März", "März 2026"}, {"25.12.26", "25. Dezember", "Dezember 2026"}},
    {"Russian",
     {"07.03.2026", "7 марта", "Март 2026"},
     {"25.12.2026", "25 декабря", "Декабрь 2026"}},
    {"Swedish",
     {"2026-03-07", "7 mars", "Mars 2026"},
     {"2026-12-25", "25 december", "December 2026"}},
    {"Italian",
     {"07/03/26", "7 marzo", "Marzo 2026"},
     {"25/12/26", "25 dicembre", "Dicembre 2026"}},
    {"Norwegian",
     {"07.03.2026", "7. mars", "Mars 2026"},
     {"25.12.2026", "25. desember", "Desember 2026"}},
    {"Finnish",
     {"7.3.2026", "7. maaliskuuta", "Maaliskuu 2026"},
     {"25.12.2026", "25. joulukuuta", "Joulukuu 2026"}},
    {"Dutch",
     {"07-03-2026", "7 maart", "Maart 2026"},
     {"25-12-2026", "25 december", "December 2026"}},
    {"Vietnamese",
     {"07/03/2026", "7 tháng 3", "Tháng 3 năm 2026"},
     {"25/12/2026", "25 tháng 12", "Tháng 12 năm 2026"}},
    {"Korean", {"26. 3. 7.", "3월 7일", "2026년 3월"}, {"26. 12. 25.", "12월 25일", "2026년 12월"}},
    {"Japanese", {"2026/03/07", "3月7日", "2026年3月"}, {"2026/12/25", "12月25日", "2026年12月"}},
    {"Chinese", {"2026/3/7", "3月7日", "2026年3月"}, {"2026/12/25", "12月25日", "2026年12月"}},
    {"Chinese (Traditional)",
     {"2026/3/7", "3月7日", "2026年3月"},
     {"2026/12/25", "12月25日", "2026年12月"}},
    {"Turkish", {"7.03.2026", "7 Mart", "Mart 2026"}, {"25.12.2026", "25 Aralık", "Aralık 2026"}},
};

TEST_F(LocTest, EveryLanguageWritesItsDatesAsItsReadersDo) {
  ASSERT_EQ(std::size(kWrittenDates), engine::Localization::Languages().size());
  for (const WrittenDates& dates : kWrittenDates) {
    ASSERT_TRUE(engine::Localization::FindLanguage(dates.language)) << dates.language;
    engine::Localization::SetLanguage(dates.language);
    for (const auto& [day, written] :
         {std::pair{kSeventhOfMarch, dates.march}, std::pair{kChristmas, dates.december}}) {
      EXPECT_EQ(Loc::ShortDate(day), written[0]) << dates.language;
      EXPECT_EQ(Loc::MonthAndDay(day), written[1]) << dates.language;
      EXPECT_EQ(Loc::MonthAndYear(day), written[2]) << dates.language;
    }
  }
}

// The pattern is read by our own code alone, so the C library's conversions mean nothing in it.
TEST_F(LocTest, ADatePatternWritesItsFieldsAndQuotedTextAndLeavesTheRestAlone) {
  engine::Localization::SetLanguage("English");
  const std::pair<const char*, const char*> kWritten[] = {{"d.M.y", "7.3.2026"},
                                                          {"dd/MM/yy", "07/03/26"},
                                                          {"yyyy-MM-dd", "2026-03-07"},
                                                          {"LLLL d, yyyy", "March 7, 2026"},
                                                          {"'day' d 'of' MMMM", "day 7 of March"},
                                                          {"d 'o''clock'", "7 o'clock"},
                                                          {"''d''", "'7'"},
                                                          {"%x %d", "%x %7"},
                                                          {"d 'open", "7 open"},
                                                          {"", ""}};
  for (const auto& [pattern, written] : kWritten) {
    EXPECT_EQ(Loc::FormatDate(kSeventhOfMarch, pattern), written) << pattern;
  }
  EXPECT_EQ(Loc::FormatDate(engine::MakeDay(987, 11, 30), "d.M.yy yyyy"), "30.11.87 987");
}

}  // namespace
