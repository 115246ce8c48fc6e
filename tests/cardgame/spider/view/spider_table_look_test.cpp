/*
 * Checks how the Spider table looks: the spacing of long piles, the fit on several screens, the
 * side of the stock, the faces and shades of cards, and the themes and win animations. Most tests
 * show a position, change a setting or theme, tell the table to reload it and then measure the
 * views. FitSpacings is tested alone, as plain arithmetic.
 */
#include "cardgame/spider/view/spider_table_fixture.h"
#include "cardgame/view/card_template.h"

namespace CardGame::Spider {
namespace {

using SpiderLookTest = SpiderTableTest;

TEST(SpiderTableauPile, SpacingsGiveWayInOrderAndFillTheRoomExactly) {
  using PerKind = SpiderTableauPile::PerKind;
  // The counts are 5 backs, 10 covered cards and 6 in the run, whose last card needs no gap. At
  // 800 that gives 5 * 15 + 10 * 43.5 + 5 * 58 = 800. Backs shrink first, then covered cards, and
  // the run last. At 1000 the full spacings need only 970, so some room stays free.
  const std::pair<float, PerKind> cases[] = {{1000, {20, 58, 58}},
                                             {800, {15, 43.5f, 58}},
                                             {600, {10, 26, 58}},
                                             {450, {10, 20, 40}},
                                             {175, {5, 10, 10}}};
  for (const auto& [room, expected] : cases) {
    const PerKind spacings = SpiderTableauPile::FitSpacings({5, 10, 6}, 58, room);
    EXPECT_NEAR(spacings.back, expected.back, 1e-3) << room;
    EXPECT_NEAR(spacings.covered, expected.covered, 1e-3) << room;
    EXPECT_NEAR(spacings.run, expected.run, 1e-3) << room;
  }
}

TEST_F(SpiderLookTest, LongPileStaysBetweenTheBarsOnEveryScreen) {
  for (const Vec2 screen : {Vec2{1536, 2048}, {1080, 1920}, {720, 1680}}) {
    m_options.screenSize = screen;
    Restart();
    BuildTable();
    DataMgr::S().settings().cardSize = Setting::CardSize::Large;
    // 35 cards in one pile, 4 in another and 13 in the stock use up IDs 0 to 51, so the rest form
    // four whole runs for the foundations, as ShowPosition requires.
    ShowPosition({Falling(34, 0), {}, {}, {}, {}, {}, {}, {}, {}, Falling(38, 35)},
                 Falling(51, 39));

    // Screen pixels per unit of the table. The bars are measured in table units, 330 at the bottom
    // and 165 at the top, and so scale with the screen's width.
    const float unit = screen.x / m_table->object().Size().x;
    const Rect room{{0, 330 * unit}, {screen.x, screen.y - (330 + 165) * unit}};
    for (const auto& card : m_table->realCardUIs()) {
      const Rect rect = card->object().ScreenRect();
      EXPECT_TRUE(room.Contains(rect.min) && room.Contains(rect.Max())) << card->object().Name();
    }
    const Rect background = m_table->m_imageBackground->object().ScreenRect();
    // Half a pixel of slack at the corners allows for rounding.
    EXPECT_TRUE(background.Contains({0.5f, 0.5f}) &&
                background.Contains(screen - Vec2{0.5f, 0.5f}));
  }
}

TEST_F(SpiderLookTest, StockChangesSidesWithTheHandAndDealsFromAnyOfItsPiles) {
  ShowDeal(1);
  const auto stockRect = [&] { return m_table->m_goHandPile.back()->object().ScreenRect(); };
  EXPECT_GT(stockRect().min.x, 900);
  DataMgr::S().settings().hand = Setting::Hand::Left;
  m_table->ReloadSetting(Setting::Type::Hand);
  EXPECT_LT(stockRect().Max().x, 180);

  // The tap lands on the last stock pile, yet the cards come from the first: that one is emptied
  // and hidden, while the last keeps its ten.
  TapAt(stockRect().min + Vec2{5, 5});
  Settle();
  EXPECT_FALSE(m_table->m_goHandPile.front()->object().IsActive());
  EXPECT_EQ(m_table->m_goHandPile.back()->cardUIs().size(), 10u);
}

TEST_F(SpiderLookTest, CardShowsItsThemeSizeAndShade) {
  ShowPosition({{12, 1, 0}, Falling(11, 2)});
  const CardUI& king = m_table->GetCardUI(12);
  // The King is covered by cards that don't continue it, so it is shaded; the two belongs to the
  // playable run and is not.
  EXPECT_FLOAT_EQ(king.m_imageDisable->Alpha(), 0.3f);
  EXPECT_EQ(m_table->GetCardUI(1).m_imageDisable->Alpha(), 0);

  // The theme is set for card 12 alone, so the two keeps its classic face and shows just the
  // larger rank.
  DataMgr::S().SetUsingCardFaceThemeIndex(12, 1);
  DataMgr::S().settings().cardSize = Setting::CardSize::Large;
  m_table->ReloadSetting(Setting::Type::CardSize);
  EXPECT_EQ(king.m_imageCardMainSuit->GetSprite().Name(), "cards/faces/royal/king_black");
  EXPECT_EQ(m_table->GetCardUI(1).m_imageCardNum->GetSprite().Name(),
            "cards/faces/classic/rank_large_1");
  EXPECT_NEAR(View(12).LocalPosition().y - View(1).LocalPosition().y, 80, 0.01);

  // Works on a copy, because the defines are shared through DataMgr. Card 25 is the King of hearts
  // (13 + 12), which falls back to its suit picture here.
  CardFaceTheme noCourts = DataMgr::S().cardGameDefines().cardFaces[2];
  noCourts.cardSuit.headBlackResources.clear();
  Card heartKing(25);
  heartKing.faceUp = true;
  CardUI& preview = AddCardPreview(m_table->object(), "preview", {}, 204);
  preview.PresentSpecifiedThemeAndInfo(&noCourts, heartKing);
  RunFrames();
  EXPECT_EQ(preview.m_imageCardMainSuit->GetSprite().Name(), "cards/faces/meadow/suit_heart");
}

TEST_F(SpiderLookTest, EveryTableAndEffectLoads) {
  DataMgr& data = DataMgr::S();
  for (const TableTheme& table : data.cardGameDefines().tableThemes) {
    const auto& pictures = table.tableBg;
    EXPECT_TRUE(pictures.bgResource() && pictures.areaBgResource() &&
                pictures.areaIconFoundationResource() && pictures.areaIconHandResource())
        << table.id;
  }
  // Runs down to index 0, the theme without an effect, so the last step shows that the previous
  // effect is taken away. A count of 1 before that shows that effects don't pile up.
  for (int index = std::ssize(data.cardGameDefines().effectThemes) - 1; index >= 0; --index) {
    data.SetUsingEffectThemeIndex(index);
    m_table->ReloadTheme(Theme::Type::TableEffect);
    EXPECT_EQ(m_table->m_tfEffectContainer->ChildCount(), index == 0 ? 0 : 1);
  }
}

TEST_F(SpiderLookTest, EveryWinAnimationMovesAllCardsAndKeepsThemOnScreen) {
  const Rect screen{{}, m_options.screenSize};
  Time::SetScale(6);
  for (int index = 0; index < std::ssize(DataMgr::S().cardGameDefines().winAnimationThemes);
       ++index) {
    SCOPED_TRACE(index);
    DataMgr::S().SetSpecifiedAnimationIndex(index);
    ShowDeal(1);
    m_table->TestWinDirectly();
    std::vector<bool> hasDanced(kCardCount);
    // Events are collected over all frames, so "+Win" stays found once it has been raised. The
    // signs keep "+EndWin" and "-EndWin" from matching.
    for (std::string events; events.find("-Win") == std::string::npos; events += TakeEvents()) {
      for (int id = 0; id < kCardCount && events.find("+Win") != std::string::npos; ++id) {
        const Vec2 centre = View(id).ScreenRect().Center();
        ASSERT_TRUE(screen.Contains(centre)) << id;
        // A card counts as moved once its centre has been below this height in some frame.
        if (centre.y < 1500) hasDanced[id] = true;
      }
      RunFrames();
    }
    EXPECT_THAT(hasDanced, testing::Each(true));
    Settle();
    // The animations may scale and turn the cards, so afterwards each must be back at full size
    // and face down, ready for the next deal.
    for (const auto& card : m_table->realCardUIs()) {
      ASSERT_EQ(card->object().Scale(), (Vec2{1, 1}));
      ASSERT_FALSE(card->GetCurrentUIStatus().faceUp);
    }
  }
}

}  // namespace
}  // namespace CardGame::Spider
