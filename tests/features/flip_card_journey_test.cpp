#include <fmt/format.h>

#include "engine/core/files.h"
#include "features/feature_journey.h"
#include "features/flip_card/flip_card_dialog.h"
#include "framework/screen/orientation.h"
#include "platform/records/ad_info.h"
#include "profile/data_mgr.h"

namespace {

using Cards = UIFlipCardDialog;

// The flip cards' interstitials come at most once in so many seconds; the button waits for one.
constexpr double kInterstitialCoolDown = 600;
constexpr char kTableButton[] = "GamePage/ButtonFlipCard/buttonContent";

class FlipCardJourney : public FeatureJourney {
 protected:
  // Past the opening level of the flip cards' interstitials, and signed in today already, so
  // that the launch shows nothing over the table.
  FlipCardJourney() {
    PresetPref("Player_totalWinCount", 5);
    PresetPref(
        "Task_4_DailyAwardTime",
        std::to_string(
            std::chrono::floor<std::chrono::seconds>(m_options.now).time_since_epoch().count()));
    PresetPref("Task_4_DailyAwardDay", 1);
  }
  // Through the menu's flip-card button, which opens the game over the menu and then stays
  // folded away until the menu is opened anew.
  void OpenFlipCards() {
    if (IsOpen("HomeDialog")) {
      TapWhenReady("HomeDialog/buttonClose");
      WaitUntilClosed("HomeDialog");
    }
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    Wait(1);
    TapWhenInteractable("HomeDialog/rtMainButton/offers/ButtonFlipCard/buttonContent");
    WaitUntilOpen("FlipCardDialog");
  }
  // Picks a card once they take taps, sits through the interstitial and claims the prize.
  void PickAndClaim() {
    TapWhenInteractable("FlipCardDialog/card0/buttonMain");
    Wait(1.5);
    if (IsOpen("Sandbox")) Tap("540,960");
    TapWhenReady("FlipCardDialog/claimButton");
    WaitUntilClosed("FlipCardDialog");
  }
  void CloseMenuIfOpen() {
    if (!IsOpen("HomeDialog")) return;
    TapWhenReady("HomeDialog/buttonClose");
    WaitUntilClosed("HomeDialog");
  }
  Cards& cards() { return *ObjectAt("FlipCardDialog").Get<Cards>(); }
};

TEST(FlipCardPrizes, EachGameOfTheDayHasItsRow) {
  using P = std::array<int, 5>;
  EXPECT_EQ(Cards::PrizesFor(0), (P{125, 25, 75, 50, 100}));
  EXPECT_EQ(Cards::PrizesFor(1), (P{75, 25, 50, 25, 50}));
  EXPECT_EQ(Cards::PrizesFor(2), (P{75, 25, 25, 25, 50}));
  EXPECT_EQ(Cards::PrizesFor(3), Cards::PrizesFor(0)) << "a raised maximum starts over";
  EXPECT_EQ(Cards::PrizesFor(4), Cards::PrizesFor(1));
}

TEST_F(FlipCardJourney, ThePickedCardPaysItsPrizeAndTheNextGameHasTheNextPrizes) {
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  OpenFlipCards();
  Wait(2.5);
  Shot("flip_cards_dealt");
  // Before the shuffle ends the cards take no tap.
  Tap("FlipCardDialog/card0/buttonMain");
  EXPECT_FALSE(IsTappable("FlipCardDialog/claimButton"));
  Wait(3.5);
  Shot("flip_cards_shuffled");
  Tap("FlipCardDialog/card2/buttonMain");
  Wait(1.5);
  if (IsOpen("Sandbox")) Tap("540,960");  // The interstitial that pays for the game.
  WaitUntil([&] { return IsTappable("FlipCardDialog/claimButton"); }, 10);
  Shot("flip_cards_picked");
  EXPECT_FALSE(Exists("FlipCardDialog/closeButton")) << "only Claim leaves now";
  const int prize = cards().reward();
  EXPECT_EQ(prize, 75) << "card 2 of the first game";
  Tap("FlipCardDialog/claimButton");
  WaitUntilClosed("FlipCardDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + prize);
  EXPECT_EQ(PrefInt("AdInfo_todayFlipCardCount"), 1);

  Wait(kInterstitialCoolDown);
  OpenFlipCards();
  Wait(0.2);
  EXPECT_EQ(ObjectAt("FlipCardDialog/card0").Get<UIAdRewardCard>()->coins(), 75);
}

// A turned screen lays the spread cards out in a row; turned back, in the two rows again.
TEST_F(FlipCardJourney, TheCardsFollowTheOrientation) {
  const auto laidOut = [&] {
    std::vector<std::pair<float, float>> places;
    for (int i = 0; i < Cards::kCards; ++i) {
      const Vec2 at = ObjectAt(fmt::format("FlipCardDialog/card{}", i)).AnchoredPosition();
      places.emplace_back(at.x, at.y);
    }
    std::sort(places.begin(), places.end());
    return places;
  };
  using Places = std::vector<std::pair<float, float>>;
  LaunchToTable();
  OpenFlipCards();
  Wait(7);
  const Places portrait{{-300, -230}, {-300, 230}, {0, 0}, {300, -230}, {300, 230}};
  EXPECT_EQ(laidOut(), portrait);
  OrientationMgr::S()->onOrientationChanged(false);
  EXPECT_EQ(laidOut(), (Places{{-600, -130}, {-300, -50}, {0, 0}, {300, -50}, {600, -130}}));
  OrientationMgr::S()->onOrientationChanged(true);
  EXPECT_EQ(laidOut(), portrait);
  TapWhenReady("FlipCardDialog/closeButton");
  WaitUntilClosed("FlipCardDialog");
  RunFrames(2);
  OrientationMgr::S()->onOrientationChanged(false);
  EXPECT_TRUE(TakeErrors().empty()) << "the closed dialog no longer listens";
}

// A card turns about the line at its flip position, which stays in place while the card
// narrows towards it.
TEST_F(FlipCardJourney, ACardTurnsAboutTheLineAtItsFlipPosition) {
  LaunchToTable();
  OpenFlipCards();
  Wait(Cards::kTappableAt + 2);
  auto& card = *ObjectAt("FlipCardDialog/card0").Get<UIAdRewardCard>();
  tween::Kill(card.DriftId());
  RunFrames();
  for (const float flipPosition : {0.9f, 0.1f, 0.5f}) {
    const Rect before = card.m_rtContent->ScreenRect();
    // The flip position counts from the card's foot, as the rect's rows do.
    const auto line = [flipPosition](const Rect& r) { return r.min.y + flipPosition * r.size.y; };
    card.Filp(flipPosition, 0);
    Wait(UIAdRewardCard::kFlipHalfSeconds);
    const Rect narrowed = card.m_rtContent->ScreenRect();
    EXPECT_LT(narrowed.size.y, before.size.y * 0.5f) << flipPosition;
    EXPECT_NEAR(line(narrowed), line(before), 1.0f) << flipPosition;
    Wait(UIAdRewardCard::kFlipHalfSeconds + 0.1);
    EXPECT_NEAR(card.m_rtContent->ScreenRect().min.y, before.min.y, 1.0f) << "back in place";
  }
}

TEST_F(FlipCardJourney, ClosingBeforeAPickCountsNothing) {
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  OpenFlipCards();
  Wait(3);
  TapWhenReady("FlipCardDialog/closeButton");
  WaitUntilClosed("FlipCardDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start);
  EXPECT_EQ(PrefInt("AdInfo_todayFlipCardCount"), 0);
}

// Three games a day, whichever button opens them: the day's last game played through the menu
// takes the table's button away too, and an interstitial that comes in later does not bring it
// back, whether ads pay for the games or the player bought the ads away.
TEST_F(FlipCardJourney, TheDaysLastGameThroughTheMenuEndsTheTablesOfferToo) {
  struct Case {
    const char* what;
    bool noAds;
  };
  for (const Case c : {Case{"paid by interstitials", false}, Case{"without ads", true}}) {
    SCOPED_TRACE(c.what);
    if (c.noAds) {
      WriteSdkConfig(R"({"testSwitches": ["TestWin"], "ads": false})");
      ASSERT_TRUE(engine::WriteFile(DataFolder() / "sdk" / "no_ads", "1"));
    }
    PresetPref("AdInfo_todayFlipCardCount", 2);
    LaunchToTable();
    EXPECT_TRUE(IsTappable(kTableButton)) << "one game left today";
    OpenFlipCards();
    PickAndClaim();
    ASSERT_EQ(PrefInt("AdInfo_todayFlipCardCount"), 3);
    TapWhenReady("HomeDialog/buttonClose");
    WaitUntilClosed("HomeDialog");
    Wait(1);
    EXPECT_FALSE(Exists(kTableButton)) << "the day's games are used up";

    Wait(kInterstitialCoolDown + 10);
    Send("onInterstitialLoaded", R"({"token":"","platform":"sandbox"})");
    Wait(1);
    EXPECT_FALSE(Exists(kTableButton)) << "an interstitial is no fourth game";
    Quit();
  }
}

// The table's button, folded with the day's games used up or while the interstitials cool
// down, comes back the moment that ends, with the game open or on coming back to it.
struct FoldedButton {
  const char* name;
  std::chrono::hours hour;
  int playedToday;
  double away;  // Or else waits that long in play.
  double wait;
};

class FlipCardFoldJourney : public FlipCardJourney,
                            public testing::WithParamInterface<FoldedButton> {};

TEST_P(FlipCardFoldJourney, TheTablesButtonComesBackWhenTheFoldEnds) {
  const FoldedButton& c = GetParam();
  m_options.now =
      std::chrono::sys_days{std::chrono::March / 7 / 2026} + c.hour + std::chrono::minutes(58);
  PresetPref("AdInfo_todayFlipCardCount", c.playedToday);
  LaunchToTable();
  if (c.playedToday == 0) {
    OpenFlipCards();
    PickAndClaim();
    CloseMenuIfOpen();
  }
  Wait(1);
  ASSERT_FALSE(IsTappable(kTableButton));
  if (c.away > 0) AwayAndBack(c.away);
  Wait(c.wait);
  if (IsOpen("Sandbox")) Tap("540,960");  // An interstitial that the return brought.
  Wait(1);
  EXPECT_TRUE(IsTappable(kTableButton));
}

// A game played through the menu starts the cool-down of every flip-card interstitial.
INSTANTIATE_TEST_SUITE_P(
    Folds, FlipCardFoldJourney,
    testing::Values(FoldedButton{"midnight_in_play", std::chrono::hours(23), 3, 0, 150},
                    FoldedButton{"midnight_away", std::chrono::hours(23), 3, 150, 2},
                    FoldedButton{"cool_down_end", std::chrono::hours(10), 0, 0,
                                 kInterstitialCoolDown + 5}),
    [](const auto& info) { return std::string(info.param.name); });

// A button still showing when the day's games have gone another way folds at a tap and opens
// nothing.
TEST_F(FlipCardJourney, ATapAfterTheDaysGamesAreUsedUpOpensNothing) {
  LaunchToTable();
  ASSERT_TRUE(IsTappable(kTableButton));
  DataMgr::S().adInfo().SetTodayFlipCardCount(3);
  Tap(kTableButton);
  Wait(1);
  EXPECT_FALSE(IsOpen("FlipCardDialog"));
  EXPECT_FALSE(Exists(kTableButton));
}

TEST_F(FlipCardJourney, TheGamePageButtonWaitsForTheOpeningLevel) {
  PresetPref("Player_totalWinCount", 4);
  LaunchToTable();
  Wait(1);
  EXPECT_FALSE(Exists("GamePage/ButtonFlipCard/buttonContent"));
  Quit();
  PresetPref("Player_totalWinCount", 5);
  LaunchToTable();
  Wait(1);
  EXPECT_TRUE(Exists("GamePage/ButtonFlipCard/buttonContent"));
  TapWhenReady("GamePage/ButtonFlipCard/buttonContent");
  WaitUntilOpen("FlipCardDialog");
}

}  // namespace
