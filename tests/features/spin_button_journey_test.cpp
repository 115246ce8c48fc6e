/*
 * Checks when the spin button is offered at the table, which depends on the stored wins, on a
 * video being ready, on the guide's state and on the time since the last spin. Preferences and
 * settings are planted before the launch, and the button is then looked for after a few seconds at
 * the table.
 */
#include "features/feature_journey.h"
#include "features/lucky_spin/button_spin.h"
#include "features/lucky_spin/lucky_spin_dialog.h"

namespace {

class SpinButtonJourney : public FeatureJourney {
 protected:
  static constexpr char kButton[] = "GamePage/ButtonSpin/buttonContent";
  // The component sits on the parent of buttonContent, so it can be reached while the content is
  // hidden.
  ButtonSpin& button() { return *ObjectAt("GamePage/ButtonSpin").Get<ButtonSpin>(); }
  void ReachTheOpeningLevel() { PresetPref("Player_totalWinCount", 3); }
  // The close button can take a while to become tappable after the dialog opens, hence the limit
  // of 15 s.
  void SpinForFreeAndLeave() {
    TapWhenReady(kButton);
    WaitUntilOpen("InGameSpinDialog");
    WaitUntil([&] { return IsTappable("InGameSpinDialog/closeButton"); }, 15);
    Tap("InGameSpinDialog/closeButton");
    WaitUntilClosed("InGameSpinDialog");
  }
};

TEST_F(SpinButtonJourney, TheButtonShowsWhenAVideoIsReadyAndComesBackAfterASpinWithoutOne) {
  ReachTheOpeningLevel();
  LaunchToTable();
  Wait(4);
  ASSERT_TRUE(IsTappable(kButton)) << "a video is ready and the level reached";
  Shot("spin_button");
  SpinForFreeAndLeave();
  EXPECT_FALSE(Exists(kButton));
  Wait(200);
  EXPECT_FALSE(Exists(kButton)) << "not before the recurrence interval";
  // 200 and 110 make 310 s since the spin, just past the interval of 300.
  Wait(110);
  EXPECT_TRUE(Exists(kButton)) << "back after 300 s";
}

// Showing the button zeroes the count of showings; a fill change must not take it away for that.
TEST_F(SpinButtonJourney, AFillChangeKeepsAnOfferedButton) {
  ReachTheOpeningLevel();
  LaunchToTable();
  Wait(4);
  ASSERT_TRUE(IsTappable(kButton));
  // Calls the handler directly, with the video still ready, so that only the handling of the event
  // is tested.
  button().OnAdFillChanged(AdType::RewardedVideo);
  Wait(1);
  EXPECT_TRUE(IsTappable(kButton));
}

TEST_F(SpinButtonJourney, BelowTheOpeningLevelTheButtonNeverShows) {
  LaunchToTable();
  Wait(4);
  EXPECT_FALSE(Exists(kButton));
  button().OnAdFillChanged(AdType::RewardedVideo);
  Wait(1);
  EXPECT_FALSE(Exists(kButton)) << "it does not follow fill changes either";
}

// The first in-game spin is guided, and its video free: the button needs none ready until then.
TEST_F(SpinButtonJourney, WhileItsGuideWorksTheButtonShowsWithoutAVideo) {
  WriteSdkConfig(R"({"testSwitches": ["TestWin"], "ads": false})");
  ReachTheOpeningLevel();
  LaunchToTable();
  Wait(4);
  ASSERT_TRUE(IsTappable(kButton));
  SpinForFreeAndLeave();
  EXPECT_EQ(Pref<int>("Task_16_LuckySpin"), -1) << "the spin ends the guide";
  // With the guide ended and still no video, nothing is left to bring the button back.
  RestartToTable();
  Wait(4);
  EXPECT_FALSE(Exists(kButton));
}

TEST_F(SpinButtonJourney, WithoutAVideoTheButtonStaysAway) {
  WriteSdkConfig(R"({"testSwitches": ["TestWin"], "ads": false})");
  // Stores the guide as already ended, the value that the guided spin leaves behind.
  PresetPref("Task_16_LuckySpin", -1);
  ReachTheOpeningLevel();
  LaunchToTable();
  Wait(4);
  EXPECT_FALSE(Exists(kButton));
}

}  // namespace
