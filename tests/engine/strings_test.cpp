/*
 * Checks the text helpers, enum names and UTF-8 conversion by pairs of input and expected result,
 * with stress on malformed input.
 */
#include "engine/core/strings.h"

#include <gmock/gmock.h>

#include "engine/core/named_enum.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(StringsTest, FormatFillsPlaceholdersAndLeavesABadPatternAsItIs) {
  EXPECT_EQ(Format("{1} of {0}, {1}", 52, "two"), "two of 52, two");
  EXPECT_EQ(Format("{{0}} {{{0}}}", 5), "{0} {5}");
  // Inserted text isn't searched again, so the "{1}" from the first argument stays as it is.
  EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
  // One bad placeholder returns the whole pattern unchanged, numbers too large included.
  for (const char* bad : {"{", "}", "{}", "{0", "{1}", "{-1}", "{a}", "{0:>999999999}", "%s%n",
                          "{99999999999999999999999}"}) {
    EXPECT_EQ(Format(bad, 1), bad);
  }
}

TEST(StringsTest, NumbersParseOnlyWhenTheWholeTextIsOneThatFits) {
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseLong("2147483648"), 2147483648);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150);
  // The last one is a single step beyond INT32_MAX.
  for (const char* bad : {"", " 1", "1 ", "1.0", "+", "+-1", "0x10", "2147483648"}) {
    EXPECT_FALSE(ParseInt(bad)) << bad;
  }
  for (const char* bad : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(StringsTest, SplittingKeepsEmptyPiecesButNotALastEmptyLine) {
  EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  EXPECT_EQ(Join(Split(",a,,b,", ','), ";"), ";a;;b;");
  EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
  EXPECT_THAT(SplitLines(""), ElementsAre());
  EXPECT_EQ(Trim(" \t a b\r\n"), "a b");
  EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
}

NAMED_ENUM(Fruit, Apple, Pear = 10, Plum, Any = 2147483647);

TEST(NamedEnumTest, NamesFollowTheDeclaredValues) {
  EXPECT_THAT(ValuesOf<Fruit>(), ElementsAre(Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Any));
  EXPECT_EQ(NameOf(Fruit::Plum), "Plum");
  // 3 lies in the gap between Apple and Pear and has no name, so its number is given.
  EXPECT_EQ(NameOf(Fruit{3}), "3");
}

TEST(UnicodeTest, RoundTripsValidTextAndReplacesTheRest) {
  // The length is given because of the zero byte inside: 1 + 2 + 3 + 1 + 4 bytes make 11.
  const std::string text("aé日\0😀", 11);
  EXPECT_EQ(DecodeUtf8(text), std::u32string(U"aé日\0😀", 5));
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // Each stray or cut off byte gives its own replacement, so two bytes of a three-byte letter give
  // two.
  EXPECT_EQ(DecodeUtf8("\xff-\xe6\x97"), U"\ufffd-\ufffd\ufffd");
  EXPECT_EQ(EncodeUtf8(std::u32string(1, 0xd800)), "\ufffd");
}

}  // namespace
}  // namespace engine
