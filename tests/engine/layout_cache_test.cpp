/*
 * Checks that LayoutCache shares laid-out texts and their artwork between equal requests, tells
 * different ones apart and forgets the longest unused. Comparing two shared pointers compares
 * addresses, so equality means that the same object came back and nothing was made anew. The last
 * test follows the same sharing through the renderer, by its count of bitmaps made.
 */
#include "engine/text/layout_cache.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

class LayoutCacheTest : public DrawingTest {
 protected:
  static constexpr std::string_view kText = "Win three games in a row to open the golden chest";
  const TextStyle m_style{.size = 48, .wrap = true};
  const TextLayout::Wrap m_wrap{.width = 400};
};

TEST_F(LayoutCacheTest, GivesWhatAFreshLayoutGivesAndTellsApartAllThatShapesIt) {
  const auto layout = LayoutCache::Layout(kText, m_style, "en", m_wrap);
  const TextLayout fresh(kText, m_style, "en", m_wrap);
  EXPECT_EQ(layout->Size(), fresh.Size());
  EXPECT_EQ(layout->Ink(), fresh.Ink());
  ASSERT_EQ(layout->Lines().size(), fresh.Lines().size());
  // The text must wrap, or the comparison of lines would say little about the width.
  EXPECT_GT(layout->Lines().size(), 1u);
  for (size_t line = 0; line < fresh.Lines().size(); ++line) {
    EXPECT_EQ(layout->Lines()[line].text, fresh.Lines()[line].text);
  }

  TextStyle coloured = m_style;
  // Colours do not change where glyphs go, so they must not lead to a second layout.
  coloured.outlineColor = kBlack;
  coloured.shadowColor = kBlack;
  EXPECT_EQ(LayoutCache::Layout(kText, coloured, "en", m_wrap), layout);

  TextStyle bigger = m_style;
  bigger.size = 50;
  TextStyle black = m_style;
  black.weight = Weight::Black;
  TextStyle spaced = m_style;
  spaced.letterSpacing = 2;
  // Each entry changes one thing that shapes the text. A key that left it out would return the
  // first layout.
  const struct {
    const char* what;
    std::shared_ptr<const TextLayout> other;
  } others[] = {
      {"text", LayoutCache::Layout("Win three games", m_style, "en", m_wrap)},
      {"language", LayoutCache::Layout(kText, m_style, "ja", m_wrap)},
      {"size", LayoutCache::Layout(kText, bigger, "en", m_wrap)},
      {"weight", LayoutCache::Layout(kText, black, "en", m_wrap)},
      {"letter spacing", LayoutCache::Layout(kText, spaced, "en", m_wrap)},
      {"width", LayoutCache::Layout(kText, m_style, "en", {.width = 300})},
      {"breaks inside words", LayoutCache::Layout(kText, m_style, "en", {400, true})},
  };
  for (const auto& [what, other] : others) EXPECT_NE(other, layout) << what;
}

TEST_F(LayoutCacheTest, ArtworkIsSharedByItsOptionsAlone) {
  const auto layout = LayoutCache::Layout(kText, m_style, "en", m_wrap);
  // The layout is part of the options, along with the values that change how the artwork is
  // painted.
  const TextArtwork::Options options{.layout = layout, .shrink = 0.8f};
  const auto artwork = LayoutCache::Artwork(options);
  EXPECT_EQ(LayoutCache::Artwork(options), artwork);
  EXPECT_NE(LayoutCache::Artwork({.layout = layout, .shrink = 0.7f}), artwork);
  EXPECT_NE(LayoutCache::Artwork({.layout = layout, .shrink = 0.8f, .outlineWidth = 3}), artwork);
}

TEST_F(LayoutCacheTest, ForgetsTheLongestUnusedBeyondItsBound) {
  // Holding the first layout keeps its address taken, so the new one made for the same text below
  // cannot compare equal by chance.
  const auto first = LayoutCache::Layout("0", m_style, "en", {});
  // With "0" these are kMostLayouts + 1 texts, one more than is kept, so "0" is forgotten.
  for (size_t text = 1; text <= LayoutCache::kMostLayouts; ++text) {
    LayoutCache::Layout(std::to_string(text), m_style, "en", {});
  }
  EXPECT_EQ(LayoutCache::LayoutCount(), LayoutCache::kMostLayouts);
  EXPECT_NE(LayoutCache::Layout("0", m_style, "en", {}), first);
  const auto recent =
      LayoutCache::Layout(std::to_string(LayoutCache::kMostLayouts), m_style, "en", {});
  EXPECT_EQ(LayoutCache::Layout(std::to_string(LayoutCache::kMostLayouts), m_style, "en", {}),
            recent);
}

TEST_F(LayoutCacheTest, ATextShownAgainIsNeitherLaidOutNorPaintedAgain) {
  const auto show = [&] {
    Object& box = AddBox(m_canvas, {}, {800, 300});
    box.Add<Text>(std::string(kText), m_style);
    m_renderer.Draw();
    return &box;
  };
  // The box is destroyed and a frame drawn without it before the count is read, so the second
  // showing starts from a new object and can only reuse what the caches kept.
  show()->Destroy();
  m_renderer.Draw();
  const int64_t made = m_renderer.Cache().made;
  show();
  EXPECT_EQ(m_renderer.Cache().made, made);
  // This rules out that nothing was made because nothing was drawn.
  EXPECT_GT(Drawn().count, 0);
}

}  // namespace
}  // namespace engine
