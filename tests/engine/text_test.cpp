/*
 * Checks markup parsing, line breaking and the drawn look of text. Markup and layout are tested on
 * their results alone, while the rest puts one text in the middle of a frame of 270 by 480 pixels,
 * four units to a pixel, and measures its ink or its reported size. The expected numbers leave
 * some room where they depend on the font's shapes.
 */
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

class TextTest : public DrawingTest {
 protected:
  Text& AddText(std::string text, Vec2 size, TextStyle style) {
    // Only the latest text stays on the canvas, so a measurement of the drawing covers it alone.
    m_canvas.DestroyChildren();
    return AddBox(m_canvas, {}, size).Add<Text>(std::move(text), std::move(style));
  }
};

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
  const auto spans = ParseMarkup("a<color=#ff000080><b>b<size=9>c</size></b></color>d", 40, true);
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[2].text, "c");
  EXPECT_EQ(spans[2].size, 9);
  EXPECT_TRUE(spans[2].bold);
  EXPECT_EQ(spans[2].color, Color::Bytes(255, 0, 0, 128));
  // Behind the closing tags the outer style is back: the given size, not bold, and no colour of
  // its own.
  EXPECT_TRUE(spans[3].size == 40 && !spans[3].bold && !spans[3].color);

  // Unknown, unclosed or invalid tags must come out letter by letter as they were written.
  for (const char* text : {"1 < 2 > 0", "<", "<>", "<b", "</b>", "<size=-1>", "<color=#12>", "&"}) {
    EXPECT_EQ(ParseMarkup(text, 40, true).at(0).text, text);
  }
  EXPECT_EQ(ParseMarkup("<b>Bo</b>", 40, false).at(0).text, "<b>Bo</b>");
  EXPECT_EQ(ParseMarkup("a\xff", 40, true).at(0).text, "a\uFFFD");
}

TEST_F(TextTest, WrapsAndShrinksUntilItFitsItsRectangle) {
  const std::string sentence = "Win three games in a row to open the golden chest";
  const struct {
    std::string text;
    bool wrap;
    int leastHeight;
  } cases[] = {{"Congratulations", false, 10},
               {sentence, true, 40},
               {"Benachrichtigungen an", true, 25},
               {"애플리케이션을 업데이트하세요", true, 25},
               {"连续赢得三局游戏即可打开黄金宝箱", true, 30}};
  // The rectangle in pixels: 600 by 240 units are 150 by 60 around the middle at (135, 240).
  const PixelRect room{60, 210, 210, 270};
  for (const auto& [content, wrap, leastHeight] : cases) {
    const Text& text = AddText(content, {600, 240}, {.size = 120, .wrap = wrap});
    const PixelRect ink = Drawn().bounds;
    EXPECT_FALSE(text.IsCut()) << content;
    EXPECT_EQ(ink.Intersection(room), ink) << content;
    EXPECT_GT(ink.Width(), 110) << content;
    // For the wrapping cases, a text shrunk onto a single line would be too low, so this checks
    // that it wrapped.
    EXPECT_GE(ink.Height(), leastHeight) << content;
  }
  // Without wrapping the same sentence is too long even when shrunk, so it is cut.
  EXPECT_TRUE(AddText(sentence, {600, 240}, {.size = 120}).IsCut());
}

std::vector<std::string> LinesOf(const char* text, const char* language, float width) {
  const TextLayout layout(text, {.size = 100}, language, {.width = width});
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : layout.Lines()) lines.push_back(line.text);
  return lines;
}

TEST_F(TextTest, WrapsBetweenWordsAndNeverInsideOne) {
  // Room for four letters a line. Japanese writes a word of katakana without spaces, and a line
  // may still break where it meets the next word, or between ideographs. Korean breaks only at a
  // space, and a word too long for its line runs past its end, to be shrunk.
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {{"デイリーチャレンジ", {"デイリーチャレンジ"}},
               {"デイリー目標", {"デイリー", "目標"}},
               {"統計目標", {"統計目標"}},
               {"統計目標の達成", {"統計目標", "の達成"}},
               {"gold chest", {"gold ", "chest"}},
               {"카드를 놓으세요.", {"카드를 ", "놓으세요."}},
               {"이겼을 50개를 받습니다", {"이겼을 ", "50개를 ", "받습니다"}},
               {"대체합니다", {"대체합니다"}}};
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(LinesOf(text, "ja", 450), lines) << text;
    EXPECT_EQ(LinesOf(text, "ko", 450), lines) << text;
  }
}

TEST_F(TextTest, JapaneseKeepsANumberWithItsCounterAndNoKanaAloneOnTheLastLine) {
  // Room for about four letters a line. Chinese breaks as Unicode lets it.
  const struct {
    const char* language;
    float width;
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"ja", 500, "得点は120点。", {"得点は", "120点。"}},
      {"ja", 450, "動画を1本見る", {"動画を", "1本見る"}},
      {"ja", 450, "今日は1,000枚。", {"今日は", "1,000枚。"}},
      {"ja", 450, "ありません。", {"ありま", "せん。"}},
      {"ja", 450, "さあ行くぞ！", {"さあ行", "くぞ！"}},
      // Each paragraph ends so; a line of one letter and its stop is the whole text.
      {"ja", 450, "ありません。\nはい。", {"ありま", "せん。", "はい。"}},
      {"ja", 300, "あ。", {"あ。"}},
      {"zh", 500, "得点は120点。", {"得点は120", "点。"}},
      {"zh", 450, "ありません。", {"ありませ", "ん。"}},
  };
  // With 450 units, four of the six letters in "ありません。" fit. Chinese fills the line and leaves
  // "ん。", while Japanese breaks one letter earlier so that two kana go with the stop.
  for (const auto& [language, width, text, lines] : cases) {
    EXPECT_EQ(LinesOf(text, language, width), lines) << language << ' ' << text;
  }
}

TEST_F(TextTest, TellsTheSizeItIsDrawnAtAgainstItsOwn) {
  Text& text = AddText("one two three", {}, {.size = 100, .wrap = true});
  const float width = text.PreferredWidth();
  const float line = text.PreferredHeight();
  // Room for two lines: the text wraps at its own size.
  EXPECT_EQ(text.DrawnScale({{}, {width * 0.6f, line * 3}}), 1);
  // Room for one line of half its width: the text shrinks to half.
  Text& unwrapped = AddText("one two three", {}, {.size = 100});
  EXPECT_NEAR(unwrapped.DrawnScale({{}, {width / 2, line * 3}}), 0.5f, 0.01f);
  // An empty rectangle sets no limit, so nothing shrinks.
  EXPECT_EQ(unwrapped.DrawnScale({}), 1);
}

TEST_F(TextTest, ARectangleOfThePreferredSizeHoldsTheTextUnshrunk) {
  Text& text = AddText("one two three", {}, {.size = 100, .wrap = true});
  const Patch unlimited = Drawn();
  const float line = text.PreferredHeight();
  text.object().SetSize({text.PreferredWidth(), line});
  EXPECT_EQ(Drawn().bounds, unlimited.bounds);
  // Ten units too narrow, the text wraps and needs a second line.
  text.object().SetSize({text.PreferredWidth() - 10, line});
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * line);
}

TEST_F(TextTest, AlignsInItsRectangle) {
  AddText("H", {800, 400}, {.size = 100});
  const PixelRect middle = Drawn().bounds;
  EXPECT_NEAR(middle.left + middle.right, kWidth, 2);
  EXPECT_NEAR(middle.top + middle.bottom, kHeight, 2);
  AddText("H", {800, 400},
          {.size = 100, .align = Align::Right, .verticalAlign = VerticalAlign::Top});
  // The rectangle is 200 by 100 pixels, so it ends at 135 + 100 = 235 and begins at 240 - 50 =
  // 190. The ink starts about 6 lower, as a line has room above its capitals.
  EXPECT_NEAR(Drawn().bounds.right, 235, 3);
  EXPECT_NEAR(Drawn().bounds.top, 196, 2);
}

TEST_F(TextTest, OutlineShadowAndPicturesKeepTheirOwnColours) {
  Text::RegisterInlinePicture("#gem#", MakeSprite(8, 8, [](int, int) { return 0x00ffff; }));
  const TextStyle style{.size = 200,
                        .outlineColor = Color::Hex(kGreen),
                        .outlineWidth = 12,
                        .shadowColor = Color::Hex(kBlue),
                        .shadowOffset = {0, -20}};
  Text& text = AddText("H#gem#<color=#ff00ff00>H</color>", {}, style);
  text.SetColor(Color::Hex(kRed));
  const PixelRect letter = Find(kRed).bounds;
  const PixelRect outline = Find(kGreen).bounds;
  const PixelRect picture = Find(0x00ffff).bounds;
  // An outline of 12 units adds 3 pixels on either side, and the shadow's offset of 20 units puts
  // it 5 pixels lower.
  EXPECT_NEAR(outline.Width(), letter.Width() + 6, 1);
  EXPECT_EQ(Find(kBlue).bounds.bottom, outline.bottom + 5);
  EXPECT_GT(picture.left, letter.right);
  EXPECT_EQ(Drawn().bounds.right, picture.right) << "the transparent letter leaves no trace";

  const int solid = Find(kRed).count;
  text.SetAlpha(0.5f);
  // Half transparent red over black is 0x800000. Outline or shadow showing through would give
  // other colours and lower the count.
  EXPECT_GE(Find(0x800000).count, solid) << "nothing shows through fading letters";
}

TEST_F(TextTest, TheLanguagePicksTheFontAndTheDirection) {
  for (const char* content : {"Żółć Привет", "蜘蛛紙牌", "スパイダー", "스파이더"}) {
    EXPECT_FALSE(AddText(content, {}, {}).HasMissingGlyphs()) << content;
  }
  // A private use code point, for which no glyph is expected.
  EXPECT_TRUE(AddText("\U000F1234", {}, {}).HasMissingGlyphs());

  std::set<int> forms;
  for (const char* language : {"ja", "zh-CN", "zh-TW"}) {
    AddText("骨直", {}, {.size = 400, .language = language});
    forms.insert(Drawn().count);
  }
  // The three languages write the same code points with different shapes, so the ink counts must
  // differ.
  EXPECT_EQ(forms.size(), 3u);

  AddText("<color=#ff0000>א</color><color=#00ff00>ב</color>", {}, {.size = 400});
  // Matches any pixel with some of the colour, so the soft edges count too.
  const auto has = [](uint32_t color) { return [color](uint32_t rgb) { return rgb & color; }; };
  // Hebrew runs from right to left, so the first letter, red, stands on the right.
  EXPECT_GT(Find(has(kRed)).bounds.left, Find(has(kGreen)).bounds.left);
}

}  // namespace
}  // namespace engine
