/*
 * Checks the JSON helper in both directions: lenient reading with defaults, strict parsing, and
 * writing that parses back to the same text.
 */
#include <gmock/gmock.h>

#include "framework/json/json_helper.h"

namespace {

// Takes raw JSON, so a string value must bring its own quotes.
JsonNode Holding(const std::string& value) { return JsonHelper::ToObject("{\"v\":" + value + "}"); }

TEST(JsonTest, NumbersConvertAndOtherKindsGiveTheDefault) {
  constexpr int kDefault = 77;
  // Fractions are cut towards zero. 4294967298 is 2^32 + 2 and wraps to 2, while 1e30 stops at the
  // largest int. A number inside quotes is no number and gives the default.
  const std::pair<const char*, int> kInts[] = {
      {"3.9", 3},          {"-3.9", -3},       {"4294967298", 2},  {"1e30", INT32_MAX},
      {"\"5\"", kDefault}, {"true", kDefault}, {"null", kDefault}, {"[1]", kDefault}};
  for (const auto& [text, expected] : kInts) {
    EXPECT_EQ(JsonHelper::GetInt(Holding(text), "v", kDefault), expected) << text;
  }
  for (const char* text : {"1", "1.5", "true"})
    EXPECT_TRUE(JsonHelper::GetBool(Holding(text), "v"));
  for (const char* text : {"0", "0.0", "false"}) {
    EXPECT_FALSE(JsonHelper::GetBool(Holding(text), "v", true));
  }
  // A string is no bool, so the default true wins over the text "false".
  EXPECT_TRUE(JsonHelper::GetBool(Holding("\"false\""), "v", true));
  EXPECT_EQ(JsonHelper::GetLong(Holding("4294967298"), "v"), 4294967298);
  EXPECT_EQ(JsonHelper::GetString(Holding("5"), "v", "default"), "default");
  EXPECT_TRUE(JsonHelper::ContainsKey(Holding("null"), "v"));
  // Each step that misses yields an empty node, so a long path needs no checks between its steps.
  EXPECT_EQ(Holding("[1]")["v"].At(1)["deeper"].At(-1).AsInt(kDefault), kDefault);
}

TEST(JsonTest, OnlyAWellFormedObjectOrArrayParses) {
  EXPECT_TRUE(JsonHelper::ToObject(" {} \n").IsObject());
  // The rough check lets blanks through that ToObject() refuses below.
  EXPECT_TRUE(JsonHelper::RoughValidation("  "));
  for (const char* bad : {"", "a", "  ", "{]", "12", "\"text\"", "{a}", "[1,]", "[1e999]"}) {
    EXPECT_FALSE(JsonHelper::ToObject(bad)) << bad;
  }
}

TEST(JsonTest, WritingKeepsOrderAndKindsAndSurvivesBadText) {
  JsonObject object{
      {"z", 1}, {"a\n", 2.0f}, {"list", JsonArray::Of(std::vector{1, 2}).Add(nullptr)}};
  // Setting "z" again changes its value but keeps its first place. The byte \xff is not valid
  // UTF-8 and is written as U+FFFD, and the float keeps its ".0", so it reads back as a real
  // number.
  object.Set("z", true).Set("bad", "\xff").Set("inner", JsonObject{{"long", int64_t{1} << 40}});
  const std::string text = object.ToJson();
  EXPECT_EQ(text,
            "{\"z\":true,\"a\\n\":2.0,\"list\":[1,2,null],\"bad\":\"\ufffd\","
            "\"inner\":{\"long\":1099511627776}}");
  EXPECT_EQ(JsonHelper::ToObject(text).ToJson(), text);
}

}  // namespace
