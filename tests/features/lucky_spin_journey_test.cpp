/*
 * Plays the lucky wheel in its menu, in-game and welcome-back dialogs and checks that the slot it
 * rests on, the coins paid and the stored counts agree. A journey launches the game, opens a wheel
 * by taps or through UIMgr, follows wheelStatus to Stop and compares Player_coins with the balance
 * read beforehand. Preferences a case depends on are preset before the launch, and loops that
 * launch a game per round quit it before the next one. The draw of a slot and the angle of the
 * stop are also tested directly, without a game.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/text/markup.h"
#include "features/feature_journey.h"
#include "features/lucky_spin/lucky_spin_dialog.h"
#include "framework/loc.h"
#include "platform/records/ad_info.h"
#include "profile/data_mgr.h"
#include "ui/kit/pictures.h"
#include "ui/ui_mgr.h"

namespace {

using Spin = LuckySpinDialog;

class LuckySpinJourney : public FeatureJourney {
 protected:
  // The same component runs all three dialogs, so the name says which one is meant. The dialog
  // must be open, as the component is looked up on its object at each call.
  Spin& spin(std::string_view name) { return *ObjectAt(name).Get<Spin>(); }
  // Goes the way a player does, through the home page and the coin shop, so the table must be
  // ready first.
  void OpenMenuSpin() {
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    Wait(1);
    TapWhenReady("HomeDialog/buttonCoinShop");
    TapWhenReady("CoinShopDialog/buttonLuckySpin");
    WaitUntilOpen("FullScreenLuckySpinDialog");
    Wait(0.6);
  }
  // The slot that the pointer, straight above the wheel's centre, points at.
  int SlotUnderThePointer(std::string_view dialog) {
    int best = -1;
    // Starts far below any slot, so slot 0 is taken first. The strict comparison keeps the lower
    // number if two slots are equally high.
    float highest = -1e9f;
    for (int i = 0; i < Spin::kSlots; ++i) {
      const Object& slot = ObjectAt(fmt::format("{}/wheelObject/slot{}", dialog, i));
      if (slot.WorldPosition().y > highest) {
        highest = slot.WorldPosition().y;
        best = i;
      }
    }
    return best;
  }
};

TEST_F(LuckySpinJourney, TheMenuWheelStopsOnThePrizeItPaysAndCountsTheSpin) {
  LaunchToTable();
  OpenMenuSpin();
  EXPECT_EQ(TextOf("FullScreenLuckySpinDialog/remainTimesText"), "(3/3)");
  Shot("lucky_spin_menu");
  // Read before the first tap, so the difference at the end is this spin's prize.
  const int start = PrefInt("Player_coins");
  // One button does three jobs in turn: this tap starts the wheel, the next stops it, and the last
  // one, after the stop, collects and closes.
  TapWhenReady("FullScreenLuckySpinDialog/mainButton");
  // The stop is tapped once the wheel has reached its steady turning, not while it is still
  // starting.
  WaitUntil([&] {
    return spin("FullScreenLuckySpinDialog").wheelStatus() == Spin::WheelStatus::LoopRoating;
  });
  Wait(1);
  TapWhenReady("FullScreenLuckySpinDialog/mainButton");
  WaitUntil(
      [&] { return spin("FullScreenLuckySpinDialog").wheelStatus() == Spin::WheelStatus::Stop; },
      15);
  Spin& wheel = spin("FullScreenLuckySpinDialog");
  const int index = wheel.bonusIndex();
  const int prize = wheel.bonusNum()[index];
  // Slot i rests at i times kSlotDegrees plus any number of whole turns, which the remainder
  // removes. With slots of 72 degrees, slot 2 at -576 gives -576 - 144 = -720, so 0.
  // std::remainder rounds to the nearest turn, so a wheel a hair short of a full turn gives a
  // small negative number and not almost 360.
  const float rest = std::remainder(ObjectAt("FullScreenLuckySpinDialog/wheelObject").Rotation().z -
                                        Spin::kSlotDegrees * static_cast<float>(index),
                                    360.0f);
  EXPECT_NEAR(rest, 0, 0.01f);
  Wait(1);
  Shot("lucky_spin_stopped");
  if (IsOpen("Sandbox")) Tap("540,960");  // The interstitial that a stop shows.
  WaitUntil([&] { return IsTappable("FullScreenLuckySpinDialog/mainButton"); }, 10);
  Tap("FullScreenLuckySpinDialog/mainButton");
  WaitUntilClosed("FullScreenLuckySpinDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + prize);
  EXPECT_EQ(PrefInt("AdInfo_todayLuckySpinCount"), 1);
}

TEST_F(LuckySpinJourney, TheWheelsSlotsLieUnderThePointerAtTheirAngle) {
  LaunchToTable();
  OpenMenuSpin();
  Object& wheel = ObjectAt("FullScreenLuckySpinDialog/wheelObject");
  for (int i = 0; i < Spin::kSlots; ++i) {
    // Turns the wheel by hand to each slot's resting angle and looks at where the slots really
    // are. This ties the angle formula of the test above to the picture the player sees.
    wheel.SetRotation({0, 0, Spin::kSlotDegrees * static_cast<float>(i)});
    EXPECT_EQ(SlotUnderThePointer("FullScreenLuckySpinDialog"), i);
  }
}

TEST_F(LuckySpinJourney, ClosingTheMenuSpinMidTurnPaysNothing) {
  LaunchToTable();
  OpenMenuSpin();
  const int start = PrefInt("Player_coins");
  TapWhenReady("FullScreenLuckySpinDialog/mainButton");
  // Long enough for the wheel to be under way, with no second tap to stop it.
  Wait(1.5);
  Tap("FullScreenLuckySpinDialog/closeButton");
  WaitUntilClosed("FullScreenLuckySpinDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start);
  // Starting a spin does not use it up: one closed before its stop leaves the day's count alone.
  EXPECT_EQ(PrefInt("AdInfo_todayLuckySpinCount"), 0);
}

TEST_F(LuckySpinJourney, TheSpinsLeftNeverGoBelowNone) {
  // Five spins stored against three allowed would leave 3 - 5 = -2, which must show as 0 and count
  // as no spin left.
  PresetPref("AdInfo_todayLuckySpinCount", 5);
  LaunchToTable();
  OpenMenuSpin();
  EXPECT_EQ(TextOf("FullScreenLuckySpinDialog/remainTimesText"), "(0/3)");
  EXPECT_FALSE(Spin::IsLuckySpinOn());
}

TEST_F(LuckySpinJourney, TheDailyFreeInGameSpinStopsByItselfAndPaysOnce) {
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog);
  // No tap comes before this: the day's first in-game spin starts and stops without the player.
  WaitUntil([&] { return spin("InGameSpinDialog").wheelStatus() == Spin::WheelStatus::Stop; }, 15);
  // Read while the dialog is open, since the wheel cannot be looked up once it has closed.
  const int prize = spin("InGameSpinDialog").bonusNum()[spin("InGameSpinDialog").bonusIndex()];
  Wait(2);
  Shot("lucky_spin_in_game");
  TapWhenReady("InGameSpinDialog/closeButton");
  WaitUntilClosed("InGameSpinDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + prize);
  // The free spin is used up, so the next in-game wheel of the day is not free.
  EXPECT_FALSE(DataMgr::S().adInfo().todayFirstInGameSpin());
}

// Outside the free spin a stop costs a video, but the first time the guide gives it away.
TEST_F(LuckySpinJourney, TheGuidedStopNeedsNoVideoAndEndsTheGuide) {
  // Each round is a game of its own. The guided one comes first, while the guide is still
  // unfinished; the second presets the guide's step to -1, the value it has when done.
  for (const bool guided : {true, false}) {
    SCOPED_TRACE(guided ? "guided" : "after the guide");
    if (!guided) PresetPref("Task_16_LuckySpin", -1);
    PresetPref("Player_totalWinCount", 3);  // The video's opening level.
    LaunchToTable();
    // With the free spin marked as used, the wheel waits for a tap on its stop button instead of
    // stopping by itself.
    DataMgr::S().adInfo().SetTodayFirstInGameSpin(false);
    UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog);
    WaitUntil([&] { return IsTappable("InGameSpinDialog/mainButton"); }, 10);
    Wait(0.6);  // Until it has grown in and takes taps.
    EXPECT_EQ(TextOf("InGameSpinDialog/mainButton/buttonText"), Loc::Get("Tap to Stop"));
    EXPECT_EQ(Exists("InGameSpinDialog/mainButton/goVideoIcon"), !guided)
        << "a stop that costs a video says so";
    if (!guided) {
      Shot("lucky_spin_stop_costs_a_video");
      // Two opposite corners inside the button's upright rectangle put the whole mark inside it.
      const Object& mark = ObjectAt("InGameSpinDialog/mainButton/goVideoIcon");
      const engine::Rect button = ObjectAt("InGameSpinDialog/mainButton").ScreenRect();
      EXPECT_TRUE(button.Contains(mark.ScreenRect().min) &&
                  button.Contains(mark.ScreenRect().Max()))
          << "the mark sits on the button";
      EXPECT_EQ(mark.Scale(), Vec2(1, 1));
    }
    Tap("InGameSpinDialog/mainButton");
    Wait(1);  // The video's sheet comes after the ad break.
    EXPECT_EQ(IsOpen("Sandbox"), !guided) << "the video";
    // Here the video's sheet is up and the wheel has not been stopped, so there is no result to
    // wait for.
    if (!guided) {
      Quit();
      continue;
    }
    WaitUntil([&] { return spin("InGameSpinDialog").wheelStatus() == Spin::WheelStatus::Stop; },
              15);
    // The guided round alone gets this far. Its stop played no video, yet it raises the claim
    // count like a paid one and sets the guide's step to -1.
    EXPECT_EQ(Spin::claimCount(), 1) << "counted as a video paid out";
    EXPECT_EQ(Pref<int>("Task_16_LuckySpin"), -1);
    Quit();
  }
}

// The free spin's video doubles the prize, and the label says so beside its picture.
TEST_F(LuckySpinJourney, TheDoubledPrizeShowsItsPictureAndPaysTwice) {
  PresetPref("Player_totalWinCount", 3);  // The video's opening level; its guide makes it free.
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog);
  WaitUntil([&] { return spin("InGameSpinDialog").wheelStatus() == Spin::WheelStatus::Stop; }, 15);
  TapWhenReady("InGameSpinDialog/videoButton");
  // The doubling must be finished before the prize is collected, and the main button takes taps
  // again when it is.
  WaitUntil([&] { return IsInteractable("InGameSpinDialog/mainButton"); }, 5);
  const Spin& wheel = spin("InGameSpinDialog");
  // bonusNum keeps the single prize even after the doubling, so the label and the coins are both
  // checked against twice this number.
  const int prize = wheel.bonusNum()[wheel.bonusIndex()];
  const std::vector<engine::TextSpan> label =
      engine::ParseMarkup(wheel.m_allBonusTexts[wheel.bonusIndex()]->GetText(), 40, true);
  // An ASSERT, because the lines below index both spans: the picture first, then the words.
  ASSERT_EQ(label.size(), 2u);
  EXPECT_EQ(label[0].picture, kit::PictureSprite("features/prize_double"));
  // For a prize of 50 the words are "50 x2 = 100", and the balance must rise by 100.
  EXPECT_EQ(label[1].text, fmt::format("{} x2 = {}", prize, 2 * prize));
  Shot("lucky_spin_doubled");
  Tap("InGameSpinDialog/mainButton");
  WaitUntilClosed("InGameSpinDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + 2 * prize);
}

// While the guide works the free spin's doubling plays no video, and its button shows no mark.
TEST_F(LuckySpinJourney, TheFreeDoublingShowsAVideoMarkOnlyWhenItPlaysAVideo) {
  // The same two rounds as for the guided stop, but the free spin is left unused, so the wheel
  // stops by itself and the video is offered for doubling the prize.
  for (const bool guided : {true, false}) {
    SCOPED_TRACE(guided ? "guided" : "after the guide");
    if (!guided) PresetPref("Task_16_LuckySpin", -1);
    PresetPref("Player_totalWinCount", 3);  // The video's opening level.
    LaunchToTable();
    UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog);
    WaitUntil([&] { return spin("InGameSpinDialog").wheelStatus() == Spin::WheelStatus::Stop; },
              15);
    Wait(2);  // Until its buttons have grown in.
    Shot(guided ? "lucky_spin_guided_doubling" : "lucky_spin_doubling_for_a_video");
    EXPECT_EQ(Exists("InGameSpinDialog/videoButton/video"), !guided);
    EXPECT_FALSE(Exists("InGameSpinDialog/goVideoIcon")) << "the stop button's mark";
    Tap("InGameSpinDialog/videoButton");
    Wait(1);
    EXPECT_EQ(IsOpen("Sandbox"), !guided) << "the video";
    Quit();
  }
}

// A stored count out of the four weight rows starts over at the first.
TEST_F(LuckySpinJourney, AClaimCountOutOfRangeStartsOver) {
  // The rows are numbered 0 to 3, so 4 is the first value past the end; 9 lies well beyond it and
  // -3 below the start.
  for (int stored : {9, 4, -3}) {
    PresetPref(Spin::kClaimCountKey, stored);
    LaunchToTable();
    UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog);
    // Lets the dialog start, after which the stored count has been read and put right.
    RunFrames(2);
    EXPECT_EQ(Spin::claimCount(), 0) << stored;
    Quit();
  }
}

TEST(LuckySpinDraw, EachSlotWinsByItsWeight) {
  // A fixed seed makes the draws the same in each run, so the tolerances below cannot fail by
  // chance.
  engine::Random::Shared().Seed(7);
  std::array<int, Spin::kSlots> wins{};
  constexpr int kDraws = 20000;
  // The weights add up to 100, so each one reads as a percentage: slot 1 should win about 12000 of
  // the 20000 draws and slot 4 about 400.
  for (int i = 0; i < kDraws; ++i) ++wins[Spin::DrawSlot({20, 60, 15, 3, 2})];
  EXPECT_NEAR(wins[1] / double(kDraws), 0.60, 0.02);
  EXPECT_NEAR(wins[4] / double(kDraws), 0.02, 0.01);
  for (int i = 0; i < 2000; ++i) {
    // The slots without weight sit at both ends, where a draw that is off by one at the edge of
    // its range would land.
    const int slot = Spin::DrawSlot({0, 1, 1, 3, 0});
    EXPECT_NE(slot, 0);
    EXPECT_NE(slot, 4);
  }
}

// The wheel always turns on clockwise by half a turn to one and a half, and rests on the slot.
TEST(LuckySpinDraw, TheStopTurnsClockwiseOntoTheSlot) {
  // Starting angles on and between slots, negative ones and one more than a full turn back, since
  // a turning wheel can be anywhere.
  for (float from : {0.0f, 10.0f, -72.0f, 144.0f, 359.0f, -719.5f}) {
    for (int slot = 0; slot < Spin::kSlots; ++slot) {
      // Negative is clockwise. With slots of 72 degrees, going from 10 to slot 2 at 144 is 134
      // forward, or 134 - 360 = -226 clockwise, which lies between -540 and -180. That range is
      // one full turn wide, so some angle in it fits whatever the start.
      const float needed = Spin::NeededAngle(from, slot);
      EXPECT_LE(needed, -180) << from << " " << slot;
      EXPECT_GE(needed, -540) << from << " " << slot;
      EXPECT_NEAR(
          std::remainder(from + needed - Spin::kSlotDegrees * static_cast<float>(slot), 360.0f), 0,
          0.01f);
    }
  }
}

// The welcome-back wheel spins for the prizes and odds the server granted: only the first five
// of each count, and the one slot with any weight is the one that stops and pays.
TEST_F(LuckySpinJourney, TheWelcomeBackWheelPaysTheGrantedPrizeItStopsOn) {
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  UIMgr::S().OpenUIDialog(UIDialogName::RetainLuckySpinDialog, [](Object& root) {
    // The sixth entries are bait: if they were counted, weight 100 would win 100 draws in 105. Cut
    // to five, slot 3 holds all the weight, so the stop is certain and the prize is 40.
    root.Get<Spin>()->m_reward = NyReward{.rewardId = NyReward::RewardType::LuckyWheel,
                                          .rewardDetailNums = {10, 20, 30, 40, 50, 999},
                                          .rewardDetailWeights = {0, 0, 0, 5, 0, 100}};
  });
  Wait(0.6);
  EXPECT_EQ(TextOf("RetainLuckySpinDialog/wheelObject/slot3/textBonus"), "40");
  EXPECT_FALSE(Exists("RetainLuckySpinDialog/remainTimesText")) << "no daily count to show";
  Shot("lucky_spin_welcome_back");
  TapWhenReady("RetainLuckySpinDialog/mainButton");
  WaitUntil([&] {
    return spin("RetainLuckySpinDialog").wheelStatus() == Spin::WheelStatus::LoopRoating;
  });
  Wait(1);
  TapWhenReady("RetainLuckySpinDialog/mainButton");
  WaitUntil([&] { return spin("RetainLuckySpinDialog").wheelStatus() == Spin::WheelStatus::Stop; },
            15);
  // The draw is random, but with one weighted slot it has one possible result.
  EXPECT_EQ(spin("RetainLuckySpinDialog").bonusIndex(), 3);
  Wait(1);
  Shot("lucky_spin_welcome_back_stopped");
  TapWhenReady("RetainLuckySpinDialog/mainButton");
  WaitUntilClosed("RetainLuckySpinDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + 40);
  EXPECT_EQ(PrefInt("AdInfo_todayLuckySpinCount"), 0) << "not one of the menu's spins";
}

// A wheel that is not one, is short of a slot or cannot draw any closes at once and pays nothing.
TEST_F(LuckySpinJourney, AnUnusableWelcomeBackWheelClosesAtOnce) {
  using Kind = NyReward::RewardType;
  // Each wheel fails in its own way. The second is complete but of another kind, the next two are
  // short of a prize or a weight, and the last has its one weight in sixth place, so the five that
  // count add up to 0.
  const NyReward wheels[] = {
      {},
      {.rewardId = Kind::OneChest,
       .rewardDetailNums = {1, 2, 3, 4, 5},
       .rewardDetailWeights = {1, 1, 1, 1, 1}},
      {.rewardId = Kind::LuckyWheel,
       .rewardDetailNums = {1, 2, 3, 4},
       .rewardDetailWeights = {1, 1, 1, 1, 1}},
      {.rewardId = Kind::LuckyWheel,
       .rewardDetailNums = {1, 2, 3, 4, 5},
       .rewardDetailWeights = {1, 1, 1, 1}},
      {.rewardId = Kind::LuckyWheel,
       .rewardDetailNums = {1, 2, 3, 4, 5},
       .rewardDetailWeights = {0, 0, 0, 0, 0, 7}},
  };
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  for (const NyReward& wheel : wheels) {
    bool closed = false;
    UIMgr::S().OpenUIDialog(UIDialogName::RetainLuckySpinDialog, [&](Object& root) {
      root.Get<Spin>()->m_reward = wheel;
      root.Get<Spin>()->closeCallback = [&] { closed = true; };
    });
    RunFrames(3);
    EXPECT_FALSE(IsOpen("RetainLuckySpinDialog"));
    // Being gone is not enough: closeCallback must have run too, so that whatever goes on from it
    // is not left waiting.
    EXPECT_TRUE(closed);
  }
  // One comparison after all the wheels is enough, since a payment by any of them would have moved
  // the balance.
  EXPECT_EQ(PrefInt("Player_coins"), start);
}

}  // namespace
