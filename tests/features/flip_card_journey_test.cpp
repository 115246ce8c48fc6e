#include <fmt/format.h>

#include "features/feature_journey.h"
#include "features/flip_card/flip_card_dialog.h"
#include "framework/screen/orientation.h"

namespace {

using Cards = UIFlipCardDialog;

class FlipCardJourney : public FeatureJourney {
 protected:
  void OpenFlipCards() {
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    Wait(1);
    TapWhenReady("HomeDialog/buttonFlipCard");
    WaitUntilOpen("FlipCardDialog");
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

TEST_F(FlipCardJourney, TheGamePageButtonWaitsForTheOpeningLevel) {
  LaunchToTable();
  Wait(1);
  EXPECT_FALSE(Exists("GamePage/ButtonFlipCard/buttonContent"));
  Quit();
  PresetPref("Player_totalWinCount", 5);
  // Signed in today already, so that the launch shows nothing over the table.
  PresetPref(
      "Task_4_DailyAwardTime",
      std::to_string(
          std::chrono::floor<std::chrono::seconds>(m_options.now).time_since_epoch().count()));
  LaunchToTable();
  Wait(1);
  EXPECT_TRUE(Exists("GamePage/ButtonFlipCard/buttonContent"));
  TapWhenReady("GamePage/ButtonFlipCard/buttonContent");
  WaitUntilOpen("FlipCardDialog");
}

}  // namespace
