/*
 * Drives the Klondike table in a scene with taps, drags and direct calls, and checks what the
 * player would see and what the host would hear. Most tests begin from ShowOpenPosition or a dealt
 * seed, let game time run for a set while or until everything settles, and then compare the
 * recorded events, the views and the model. TakeEvents hands over the events gathered since its
 * last call, so where it is called decides which part of a sequence a check covers. Several tests
 * cut an animation short on purpose, to see that nothing of it is left behind.
 */
#include "cardgame/klondike/view/solitaire_animations.h"
#include "cardgame/klondike/view/solitaire_table_fixture.h"

namespace CardGame::Solitaire {
namespace {

using namespace play;
using testing::HasSubstr;

// What a successful move raises, in this order: the model changes first, and success is reported
// afterwards.
constexpr char kMove[] = "moved, -UserOperationSucceed";

class SolitaireTableBehaviourTest : public SolitaireTableTest {
 protected:
  // The run of the black Seven fits on the red Eights of piles 1 and 2, not on the black one,
  // and the waste's Queen on the King. The Ace and Two of hearts wait at the bottom of the stock.
  void ShowOpenPosition() {
    ShowLayout(
        {.tableau = {{kDown + H(9), S(7), H(6)}, {D(8)}, {H(8)}, {C(8)}, {kDown + D(13), H(13)}},
         .stock = {H(2), H(1), D(2), C(11)},
         .waste = {S(12)},
         .foundations = {{S(1)}}});
    TakeEvents();
  }
  Pile& TableauPile(int index) const { return m_round->table().tableau.piles[index]; }
  // Measured on the game's clock, which moves in whole frames, so callers allow a few frames of
  // tolerance.
  double SecondsToSettle() {
    const double start = Time::Now();
    Settle();
    return Time::Now() - start;
  }
};

TEST_F(SolitaireTableBehaviourTest, OpeningFoldsTheCardsAndDealsThemOneAfterAnother) {
  Bind(DealOfSeed(4, Table::kCardCount), GameMode::Draw1Card);
  m_table->ShowGame(true);
  const double start = Time::Now();
  Wait(0.36f + 0.1f);
  EXPECT_EQ(TakeEvents(), "-StartedFold");
  // The last pile's top card is still on its way; the first has landed.
  const Object& first = View(TableauPile(0).Top()->index());
  EXPECT_LT(Distance(first.WorldPosition(), first.Get<CardUI>()->realUIStatus().worldPosition),
            1e-3);
  const Object& last = View(TableauPile(6).Top()->index());
  EXPECT_GT(Distance(last.WorldPosition(), last.Get<CardUI>()->realUIStatus().worldPosition), 1);
  // The 28 tableau cards account for 28 * 0.015 = 0.42 s, which makes the whole opening about 1.03
  // s.
  Settle();
  // The cards lay in the stock already, so the fold took no time.
  EXPECT_NEAR(Time::Now() - start, 0.01 + 28 * 0.015 + 0.3 + 0.3, 2 * kFrame);
  EXPECT_EQ(TakeEvents(), "-Licensing");
  ExpectViewsMatchModel();
  EXPECT_EQ(View(TableauPile(3).Top()->index()).Name(), TableauPile(3).Top()->description2());
}

TEST_F(SolitaireTableBehaviourTest, EachInputRaisesItsEventsInOrder) {
  // Each entry gives a name, the input, the expected events and the round's move count afterwards.
  // Drags raise "invalid" even when the drop then succeeds. A drop on a wrong pile still ends in
  // success with no move made, whereas a refused tap ends in "-UserOperationWrong". The undo
  // follows its tap without waiting, so the tap's own success event is missing, and the count is 2
  // because an undo is a move as well.
  const InputCase cases[] = {
      {"tap on a run", [&] { TapCard(S(7)); }, kMove, 1},
      {"drop", [&] { DragCard(S(7), TableauPile(2)); }, std::string("invalid, ") + kMove, 1},
      {"drop on a wrong pile", [&] { DragCard(S(7), TableauPile(3)); },
       "invalid, -UserOperationSucceed", 0},
      {"waste onto the King", [&] { DragCard(S(12), TableauPile(4)); },
       std::string("invalid, ") + kMove, 1},
      {"refused tap", [&] { TapCard(C(8)); }, "invalid, -UserOperationWrong", 0},
      {"tap on a face-down card", [&] { TapCard(H(9)); }, "", 0},
      {"draw", [&] { TapCard(C(11)); }, kMove, 1},
      {"undo", [&] { TapCard(S(7)), m_table->Undo(); }, "moved, moved, -Undo", 2},
      {"nothing to undo", [&] { m_table->Undo(); }, "", 0},
      {"shuffle", [&] { m_table->Shuffle(); }, "moved, -Shuffle", 1},
  };
  ExpectEachInput(
      cases, [&] { ShowOpenPosition(); }, [&] { return m_round->moves(); });
}

TEST_F(SolitaireTableBehaviourTest, DraggedRunFollowsTheFingerAndDropsOnTheNearerPile) {
  // The run is let go 0.4 or 0.6 of the way from the Eight on pile 1 to the Eight on pile 2. Both
  // would take it, so the distance alone decides.
  for (const auto& [share, pile] : {std::pair{0.4f, 1}, {0.6f, 2}}) {
    ShowOpenPosition();
    const Vec2 from = Strip(View(S(7)));
    const Vec2 to = Lerp(Strip(View(D(8))), Strip(View(H(8))), share) + Vec2{0, -40};
    // The Six lies on the dragged Seven and must be shifted by exactly as much as the finger.
    const Vec2 carried = Strip(View(H(6))) + (to - from);
    Hold(from, to);
    EXPECT_LT(Distance(Strip(View(H(6))), carried), 0.1f);
    // Hold keeps the finger down, which leaves time to look at the carried cards before this
    // release drops them.
    engine::Input::PostRelease(to);
    RunFrames();
    EXPECT_EQ(CardOf(H(6)).pile, &TableauPile(pile));
    EXPECT_TRUE(CardOf(H(9)).faceUp);
  }
}

TEST_F(SolitaireTableBehaviourTest, EmptyStockTurnsTheWasteBack) {
  ShowLayout({.tableau = {{kDown + H(9), S(12)}}, .waste = {D(2), C(11)}});
  TapStock();
  Settle();
  EXPECT_EQ(TakeEvents(), kMove);
  EXPECT_EQ(m_table->m_goHandPile->cardUIs().size(), 2u);
  // Turning the waste over puts its bottom card on top of the stock, so the Two is drawn first
  // again.
  EXPECT_EQ(m_round->table().hand.pile.Top()->index(), D(2));
  ExpectViewsMatchModel();
}

TEST_F(SolitaireTableBehaviourTest, LoneDrawHintBlinksTheStockUnderADimmedTable) {
  // The Queen has no King to go to, so the draw is the only hint left.
  ShowLayout({.tableau = {{kDown + H(9), S(12)}}, .stock = {D(8)}});
  m_table->Hint();
  Wait(0.3f);
  EXPECT_NEAR(Dimming(), 0.45f, 1e-3);
  EXPECT_TRUE(m_table->m_goHandPile->m_imagePileLight->object().IsActive());
  // The blinking lasts 3 s altogether, of which 0.3 s has been waited for above.
  EXPECT_NEAR(kFrame + SecondsToSettle(), 3 - 0.3, 2 * kFrame);
  EXPECT_EQ(TakeEvents(), "-Hint");
  EXPECT_EQ(Dimming(), 0);
  EXPECT_FALSE(m_table->m_goHandPile->m_imagePileLight->object().IsActive());
}

TEST_F(SolitaireTableBehaviourTest, CardHintsShowEachMoveWithGhostsAndLeaveTheCards) {
  ShowOpenPosition();
  const std::string before = m_round->table().Serialize();
  const size_t hints = m_round->nextHintSteps().size();
  // The run to either red Eight, the King to an empty pile, and the waste's Queen onto the King.
  ASSERT_EQ(hints, 4u);
  m_table->Hint();
  Wait(0.5f);
  // The first hint shows the Seven with the Six on it, hence two ghosts.
  EXPECT_EQ(m_table->m_goHintPile->cardUIs().size(), 2u);
  EXPECT_NEAR(Dimming(), 0.45f, 1e-3);
  Shot("hint");
  // Four hints of 1.3 s each take 5.2 s, less the 0.5 s already gone.
  EXPECT_NEAR(kFrame + SecondsToSettle(), 4 * 1.3 - 0.5, 4 * kFrame);
  EXPECT_EQ(TakeEvents(), "-Hint, -Hint, -Hint, -Hint");
  EXPECT_EQ(Dimming(), 0);
  EXPECT_TRUE(m_table->m_goHintPile->cardUIs().empty());
  // The ghosts belong to a pile of their own, so the model must read the same as before the hints.
  EXPECT_EQ(m_round->table().Serialize(), before);
  ExpectViewsMatchModel();
}

TEST_F(SolitaireTableBehaviourTest, WandEndsARunningHintAndHandsItsAnimationToTheHost) {
  ShowOpenPosition();
  std::vector<std::pair<std::string, Vec2>> asked;
  // The host is given the tag and, as the first entry of the info, the place where the card
  // starts. Returning false declines the animation, and the table goes on by itself.
  m_table->playExternalAnimationDelegate = [&](const std::string& tag, Action,
                                               const std::vector<std::any>& info) {
    asked.emplace_back(tag, std::any_cast<Vec2>(info.at(0)));
    return false;
  };
  // Taken before the wand moves the card, since afterwards the view is elsewhere.
  const Vec2 stock = View(H(1)).WorldPosition();
  m_table->Hint();
  Wait(0.5f);
  m_table->Magic();
  Settle();
  // No "-Hint" appears: the wand stops the hint instead of letting it finish.
  EXPECT_EQ(TakeEvents(), "moved, -Magic, -UserOperationSucceed");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, "Magic");
  EXPECT_EQ(asked[0].second, stock);
  // The Ace of spades holds foundation 0, so the Ace of hearts takes the next one.
  EXPECT_EQ(CardOf(H(1)).pile, &m_round->table().foundation.piles[1]);
  EXPECT_EQ(Dimming(), 0);
  EXPECT_TRUE(m_table->m_goHintPile->cardUIs().empty());
  ExpectViewsMatchModel();

  // A host that plays the wand itself hears when a tap cuts it short.
  std::vector<std::string> stopped;
  // Returning true takes the animation over. This host never calls the Action it was given, so the
  // table stays animating until the tap below ends it.
  m_table->playExternalAnimationDelegate = [](const std::string&, Action,
                                              const std::vector<std::any>&) { return true; };
  m_table->stopExternalAnimationDelegate = [&](const std::string& tag) { stopped.push_back(tag); };
  m_table->Magic();
  EXPECT_TRUE(m_table->IsAnimating());
  TapCard(C(11));
  Settle();
  EXPECT_EQ(stopped, std::vector<std::string>{"Magic"});
  // Only the draw from the tap is reported, with no "-Magic" for the wand that was cut short.
  EXPECT_EQ(TakeEvents(), kMove);
}

TEST_F(SolitaireTableBehaviourTest, CardsHaveNoShadeAndReadAsUnshaded) {
  ShowOpenPosition();
  for (const auto& card : m_table->realCardUIs()) {
    // These cards have no such image to read a shade from, so their status has to report 0 by
    // itself.
    ASSERT_FALSE(card->m_imageDisable);
    ASSERT_EQ(card->GetCurrentUIStatus().alphaDisable, 0);
  }
}

TEST_F(SolitaireTableBehaviourTest, PileAreasWearTheTableThemeAndHideWithTheGame) {
  ShowDeal(DealOfSeed(7, Table::kCardCount));
  DataMgr& data = DataMgr::S();
  // The choice is stored in the shared data first, and ReloadTheme then makes the table take it
  // up.
  data.SetUsingTableThemeIndex(std::ssize(data.cardGameDefines().tableThemes) - 1);
  m_table->ReloadTheme(Theme::Type::TableBg);
  const auto& sprites = data.GetUsingTableTheme().tableBg;
  const auto& foundation = *m_table->m_goFoundationPiles[2];
  EXPECT_EQ(foundation.m_imageAreaBg->GetSprite(), sprites.areaBgResource());
  EXPECT_EQ(foundation.m_imageAreaIcon->GetSprite(), sprites.areaIconFoundationResource());
  EXPECT_EQ(m_table->m_goHandPile->m_imageAreaIcon->GetSprite(), sprites.areaIconHandResource());
  EXPECT_EQ(m_table->m_goTableauPiles[6]->m_imageAreaBg->GetSprite(), sprites.areaBgResource());
  EXPECT_EQ(m_table->m_imageBackground->GetSprite(), sprites.bgResource());

  m_table->HideGame();
  EXPECT_FALSE(foundation.m_imageAreaBg->object().IsActive());
  EXPECT_FALSE(m_table->m_goHandPile->m_imageAreaIcon->object().IsActive());
  // Hiding also gathers all the cards in the stock's view, switched off one by one.
  EXPECT_EQ(m_table->m_goHandPile->cardUIs().size(), 52u);
  for (const auto& card : m_table->realCardUIs()) ASSERT_FALSE(card->object().IsActive());
  // The shuffle area exists in the model only, so a lookup for its view gives null.
  EXPECT_EQ(m_table->GetPileUI(SolitaireRegion::Type::Shuffle, 0), nullptr);
}

TEST_F(SolitaireTableBehaviourTest, WinAnimationDropsEveryCardAndGathersThemInTheStock) {
  ShowOpenPosition();
  m_table->TestWinDirectly();
  Wait(0.3f);
  // All 52 cards take part, including those that the layout had left in no pile and out of sight.
  EXPECT_EQ(m_table->m_goAnimationPile->cardUIs().size(), 52u);
  Shot("win_falling");
  Settle();
  // There are two moves here: the direct win, and the cards going back to the stock, which waits
  // until "-Win" has been raised.
  EXPECT_EQ(TakeEvents(),
            "moved, -UserOperationSucceed, -Win, moved, -EndWin, -UserOperationSucceed");
  EXPECT_FALSE(m_table->gameRound());
  EXPECT_EQ(m_table->m_goHandPile->cardUIs().size(), 52u);
}

TEST_F(SolitaireTableBehaviourTest, EveryWinAnimationKeepsTheCardsOnScreenForItsTime) {
  const Rect screen{{}, m_options.screenSize};
  const auto& themes = DataMgr::S().cardGameDefines().winAnimationThemes;
  for (int index = 0; index < std::ssize(themes); ++index) {
    SCOPED_TRACE(index);
    DataMgr::S().SetSpecifiedAnimationIndex(index);
    const auto& clip = themes[index].resource;
    // Without a clip the cards fall: the last Ace sets off at 1.08 s and falls for 2 s.
    const double seconds = clip ? clip->length + 0.31 : 0.84 + 0.24 + 2;
    ShowDeal(DealOfSeed(8, Table::kCardCount));
    m_table->TestWinDirectly();
    while (TakeEvents().find("-UserOperationSucceed") == std::string::npos) RunFrames();
    // The event was found after a frame had already run, so the start is set back by that frame.
    const double start = Time::Now() - kFrame;
    std::string events;
    // Looks at the cards before each new frame until "-Win" arrives, so a card that leaves the
    // screen only briefly is caught too.
    for (int frame = 0; events.find("-Win") == std::string::npos; ++frame, RunFrames()) {
      for (const auto& card : m_table->realCardUIs()) {
        // Only the centre has to be inside, so a card may stick out over the edge.
        ASSERT_TRUE(screen.Contains(card->object().ScreenRect().Center())) << card->object().Name();
      }
      if (frame == 60) Shot(fmt::format("win_{}", index));
      events += TakeEvents();
    }
    // A clip ends by a delayed call, which is looked at once a frame.
    EXPECT_NEAR(Time::Now() - start, seconds, 3 * kFrame);
    Settle();
    EXPECT_EQ(m_table->m_goHandPile->cardUIs().size(), 52u);
  }
}

TEST_F(SolitaireTableBehaviourTest, NewDealDuringTheWinFoldsEveryCard) {
  ShowOpenPosition();
  m_table->TestWinDirectly();
  Wait(0.5f);
  ASSERT_EQ(m_table->m_goAnimationPile->cardUIs().size(), 52u);
  // The won round is forgotten, so nothing takes the cards out of the animation pile but the fold.
  const auto won = std::move(m_round);
  Bind(DealOfSeed(5, Table::kCardCount), GameMode::Draw3Cards);
  m_table->ShowGame(true);
  Wait(0.1f);
  EXPECT_EQ(m_table->m_goHandPile->cardUIs().size(), 52u);
  Settle();
  // The win that was cut off may have raised events before these, so only the opening's pair is
  // looked for.
  EXPECT_THAT(TakeEvents(), HasSubstr("-StartedFold, -Licensing"));
  ExpectViewsMatchModel();
}

TEST_F(SolitaireTableBehaviourTest, TableThatGoesDuringTheWinStartsNothingMore) {
  ShowOpenPosition();
  m_table->TestWinDirectly();
  Wait(0.5f);
  TakeEvents();
  m_table->object().Destroy();
  // Gives anything still scheduled by the destroyed table a chance to run, which would show up as
  // an event.
  RunFrames(2);
  EXPECT_EQ(TakeEvents(), "");
  // The round outlives its table and stays where the win had got to: EndWinAnimation was not
  // reached, so the cards are still in the animation area.
  EXPECT_EQ(m_round->status(), Round::Status::Win);
  EXPECT_EQ(m_round->table().animationArea.pile.Count(), 52);
}

TEST_F(SolitaireTableBehaviourTest, TableFitsOnceForEachOrientationAndHand) {
  // False means that nothing had to change. The table took up its orientation when it was built.
  EXPECT_FALSE(m_table->CheckOrientation(false));
  for (const Vec2 screen : {Vec2{1080, 1920}, Vec2{1920, 1080}}) {
    const bool portrait = screen.x < screen.y;
    m_options.screenSize = screen;
    // The screen size is an option read at the start, so the scene is started again and the table
    // built anew for each shape.
    Restart();
    BuildTable();
    ShowDeal(DealOfSeed(6, Table::kCardCount));
    EXPECT_FALSE(m_table->CheckOrientation(false));
    EXPECT_EQ(m_table->m_goPortraitLayout->IsActive(), portrait);
    EXPECT_EQ(m_table->m_goTableauPiles[0]->object().Parent(),
              (portrait ? m_table->m_goPortraitTableau : m_table->m_goLandscapeTableau).Get());
    EXPECT_EQ(m_table->m_imageBackground->object().Rotation().z, portrait ? 0 : 90);

    for (const auto hand : {Setting::Hand::Right, Setting::Hand::Left}) {
      DataMgr::S().settings().hand = hand;
      m_table->ReloadSetting(Setting::Type::Hand);
      const bool right = hand == Setting::Hand::Right;
      const float stock = m_table->m_goHandPile->object().ScreenRect().Center().x;
      // For the right hand the stock lies in the right half of the screen and the foundations in
      // the left, and for the left hand the two sides swap.
      EXPECT_EQ(stock > screen.x / 2, right);
      const float foundation = m_table->m_goFoundationPiles[0]->object().ScreenRect().Center().x;
      EXPECT_EQ(foundation < screen.x / 2, right);
      // Every card lies on the screen, and the tableau between the stock and the foundations.
      const Rect seen{{}, screen};
      for (const auto& card : m_table->realCardUIs()) {
        // Both opposite corners are tested, so the whole card must be on the screen, not just its
        // centre.
        ASSERT_TRUE(seen.Contains(card->object().ScreenRect().min)) << card->object().Name();
        ASSERT_TRUE(seen.Contains(card->object().ScreenRect().Max())) << card->object().Name();
      }
      Shot(fmt::format("{}_{}", portrait ? "portrait" : "landscape", right ? "right" : "left"));
    }
    // The settings are shared and outlast the table, so the next pass would otherwise start
    // left-handed.
    DataMgr::S().settings().hand = Setting::Hand::Right;
  }
}

TEST(SolitaireTableauPile, IntervalsCloseUpEvenlyToFitTheRoom) {
  using Intervals = SolitaireTableauPile::Intervals;
  // At full spacing the pile needs 200 + 6 * 30 + 9 * 70 = 1010, which is 210 more than the room
  // of 800. Only the 810 of spacing can shrink, so both intervals are scaled by 600 / 810, to
  // about 22.2 and 51.9.
  const Intervals fitted = SolitaireTableauPile::FitIntervals(6, 9, 200, 800);
  EXPECT_NEAR(fitted.back, 30 * (1 - 210.0f / 810), 1e-4);
  EXPECT_NEAR(fitted.face, 70 * (1 - 210.0f / 810), 1e-4);
  EXPECT_NEAR(200 + 6 * fitted.back + 9 * fitted.face, 800, 1e-3);
  // With room for exactly 1010 nothing closes up, so the limit itself still counts as fitting.
  const Intervals kept = SolitaireTableauPile::FitIntervals(6, 9, 200, 1010);
  EXPECT_EQ(kept.back, 30);
  EXPECT_EQ(kept.face, 70);
}

TEST_F(SolitaireTableBehaviourTest, WasteShowsItsThreeNewestCardsSideBySide) {
  // The newest card lies at 54, and the two before it at 0 and -54. Older ones stay at -54 beneath
  // the third, as the row of four shows, and a single card takes the newest card's place, not the
  // middle.
  for (const auto& [waste, spots] :
       {std::pair{std::vector{D(2)}, std::vector{54.0f}},
        {std::vector{D(2), C(11)}, std::vector{0.0f, 54.0f}},
        {std::vector{D(2), C(11), D(8), S(12)}, std::vector{-54.0f, -54.0f, 0.0f, 54.0f}}}) {
    ShowLayout({.tableau = {{kDown + H(9), H(12)}}, .waste = waste});
    for (size_t i = 0; i < waste.size(); ++i) {
      EXPECT_EQ(View(waste[i]).AnchoredPosition(), (Vec2{spots[i], 0})) << i;
    }
  }
}

}  // namespace
}  // namespace CardGame::Solitaire
