#include "ui/text_checks.h"

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "features/star_chest/button_star_chest.h"
#include "ui/kit/kit.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextChecksTest : public UIFixture {
 protected:
  Object& Screen() { return kit::Overlay(Named("Canvas")); }
  // A line of text in a box far wider than its letters, centred in it.
  Text& Line(Object& parent, std::string name, std::string text) {
    return kit::Label(parent, std::move(name), {.size = {900, 80}, .text = std::move(text)});
  }
  Text& Shown(Object& parent, std::string name, kit::LabelOptions options) {
    options.size = {900, 80};
    return kit::Label(parent, std::move(name), options);
  }
};

TEST_F(TextChecksTest, FindLettersThatRunUnderAPictureDrawnAfterThem) {
  Object& screen = Screen();
  // The pictures sit towards the boxes' right ends, clear of the short text's letters.
  Line(screen, "short", "OK").object().SetLocalPosition({0, 300});
  kit::Picture(screen, "coin", {.at = {330, 300}, .size = {80, 80}, .name = "besideShort"});
  Text& longText = Line(screen, "long", "Win to fill the chest with stars and coins");
  kit::Picture(screen, "chest_closed", {.at = {330, 0}, .size = {80, 80}, .name = "chest"});
  // A backdrop is drawn first, so the letters lie on it.
  kit::Panel(screen, "backdrop", {.at = {0, -300}, .size = {960, 120}});
  Line(screen, "onBackdrop", "Win to fill the chest with stars and coins")
      .object()
      .SetLocalPosition({0, -300});
  RunFrames();
  ASSERT_EQ(longText.DrawnLines(longText.object().LocalRect()).size(), 1u);
  EXPECT_THAT(text_checks::TextsUnderPictures(screen),
              ElementsAre(testing::MatchesRegex(
                  "Canvas/overlay/long \"Win to fill the chest.*\" runs [0-9]+ units under "
                  "Canvas/overlay/chest")));
}

TEST_F(TextChecksTest, JudgeEachLineByItsLettersAndLookThroughWhatIsClear) {
  Object& screen = Screen();
  // The first line is short and the second long; a tag beside the first line's end is clear of
  // it though it lies within the text's ink as a whole.
  Text& twoLines = kit::Label(
      screen, "twoLines", {.at = {0, 500}, .size = {600, 200}, .text = "Win\nto fill the chest"});
  kit::Panel(screen, "tag", {.at = {200, 550}, .size = {120, 40}});
  // A frame drawn round a text is clear in its middle.
  Line(screen, "framed", "Deutsch").object().SetLocalPosition({0, 200});
  kit::Panel(screen, "frame",
             {.at = {0, 200}, .size = {900, 100}, .surface = kit::Surface::Outline});
  // A see-through mask drawn over a text puts it in the background, and what comes over the
  // mask is meant to be over the text.
  Line(screen, "veiled", "Day 6").object().SetLocalPosition({0, -200});
  Object& mask = kit::Overlay(screen);
  kit::Picture(mask, "coin", {.at = {0, -200}, .size = {120, 120}});
  // A figure that an animation moves about, such as a guide's tapping finger, passes over texts.
  Line(screen, "tapped", "Use").object().SetLocalPosition({0, 0});
  Object& finger = kit::Box(screen, "finger", {.size = {0, 0}});
  finger.Add<engine::Animator>();
  kit::Picture(finger, "coin", {.size = {120, 120}});
  RunFrames();
  ASSERT_EQ(twoLines.DrawnLines(twoLines.object().LocalRect()).size(), 2u);
  EXPECT_THAT(text_checks::TextsUnderPictures(screen), IsEmpty());
}

TEST_F(TextChecksTest, FindEnglishWhereTheLanguageHasItsOwnText) {
  engine::Localization::SetLanguage("German");
  Object& screen = Screen();
  const float rowHeight = 100;
  float row = 0;
  const auto add = [&](const char* name, kit::LabelOptions options) {
    Shown(screen, name, options).object().SetLocalPosition({0, 400 - rowHeight * row++});
  };
  add("raw", {.text = "SALE"});
  add("filled", {.text = "Win 3 games"});
  add("marked", {.text = "<color=#ff0000>New</color>"});
  add("translated", {.term = "SALE"});
  add("translatedFilled",
      {.text = fmt::format(fmt::runtime(engine::Localization::Translate("DailyGoalWin")), 3)});
  add("number", {.text = "1 275"});
  // The same in both languages.
  add("same", {.text = "Spider Solitaire"});
  RunFrames();
  EXPECT_THAT(text_checks::EnglishTexts(screen),
              ElementsAre("Canvas/overlay/raw shows \"SALE\" in English",
                          "Canvas/overlay/filled shows \"Win 3 games\" in English",
                          "Canvas/overlay/marked shows \"<color=#ff0000>New</color>\" in English"));

  // English itself is never foreign.
  engine::Localization::SetLanguage("English");
  RunFrames();
  EXPECT_THAT(text_checks::EnglishTexts(screen), IsEmpty());
}

TEST_F(TextChecksTest, FindTextsDrawnFarBelowTheirOwnSize) {
  engine::Localization::SetLanguage("German");
  Object& screen = Screen();
  // A badge widens for a long word, and a text with room to wrap takes a second line.
  Object& sale =
      kit::Badge(kit::Box(screen, "gift", {.at = {0, 600}, .size = {104, 104}}), "badge", "SALE");
  kit::Label(screen, "twoLines",
             {.at = {0, 300},
              .size = {420, 120},
              .text = "Gewinne, um die Truhe zu füllen",
              .wrap = true});
  // Wider, the star chest's button holds its note at a size that reads.
  const auto chestButton = [&](float width) -> Object& {
    return BuildButtonStarChest(screen, {.size = {width, 150}}).object();
  };
  Object& wide = chestButton(720);
  RunFrames();
  EXPECT_THAT(text_checks::SqueezedTexts(screen), IsEmpty());

  // Taken back, the badge's widening and the button's width squeeze their words.
  sale.Find("text")->SetSize({76, 38});
  wide.Destroy();
  chestButton(560);
  RunFrames();
  EXPECT_THAT(text_checks::SqueezedTexts(screen),
              testing::UnorderedElementsAre(
                  testing::MatchesRegex("Canvas/overlay/.*/goCollectingInfo \"Gewinne, um die "
                                        "Truhe zu füllen\" is drawn at [0-9]+ % of its size in de"),
                  testing::MatchesRegex("Canvas/overlay/gift/badge/text \"ANGEBOT\" is drawn at "
                                        "[0-9]+ % of its size in de")));
}

TEST_F(TextChecksTest, FindKoreanWordsThatWrappingBreaks) {
  engine::Localization::SetLanguage("Korean");
  Object& screen = Screen();
  const auto add = [&](const char* name, Vec2 at, Vec2 size, const char* text) {
    kit::Label(screen, name, {.at = at, .size = size, .text = text, .fontSize = 80, .wrap = true});
  };
  // Each word on a line of its own, broken at the space between them.
  add("atSpaces", {0, 500}, {520, 260}, "대체합니다 붙습니다");
  // Broken where the text itself breaks.
  add("ownBreak", {0, 200}, {900, 260}, "대체합\n니다");
  // Japanese and a word in Latin letters may break where a line is too narrow for them.
  add("japanese", {-300, -200}, {110, 400}, "デイリーチャレンジ");
  add("latin", {0, -200}, {110, 400}, "Benachrichtigungen");
  // A word too long for its line even at the smallest size is broken rather than cut.
  add("tooLong", {300, -200}, {110, 400}, "대체합니다");
  RunFrames();
  EXPECT_THAT(text_checks::KoreanWordsBrokenAcrossLines(screen),
              ElementsAre(testing::MatchesRegex(
                  "Canvas/overlay/tooLong in ko breaks a word between lines: \"[^ ]+\" \\| "
                  "\"[^ ]+\"")));
}

}  // namespace
