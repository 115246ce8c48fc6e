#include "features/feature_journey.h"
#include "features/guide/guide_suit_dialog.h"
#include "features/guide/task_guide_suit.h"
#include "framework/loc.h"

namespace {

// The offer of two suits after the third win, as a player meets it.
class SuitGuideJourney : public FeatureJourney {
 protected:
  SuitGuideJourney() {
    WriteSdkConfig(R"({"testSwitches": ["TestWin"], "ads": false})");
    PresetPref("Player_totalWinCount", 2);
  }

  void WinToTheNextPage() {
    WinToResults();
    TapWhenReady("ResultDialog/buttonDone");
    WaitUntil([&] { return IsOpen("ResultRewardDialog") || IsOpen("GuideSuitDialog"); }, 20);
    if (IsOpen("ResultRewardDialog")) TapWhenReady("ResultRewardDialog/buttonClose");
    WaitUntilOpen("GuideSuitDialog", 20);
    Wait(0.6);
  }
  int Step() { return PrefInt("Task_18_Step"); }
  int Suit() { return Pref<int>("Setting_suit").value_or(0); }
};

TEST_F(SuitGuideJourney, TryTwoSuitsThenGoBackToOne) {
  LaunchToTable();
  WinToTheNextPage();
  Shot("suit_guide_offer");
  EXPECT_EQ(TextOf("GuideSuitDialog/textContent"), Loc::Get("Change yourself detail"));
  EXPECT_FALSE(Exists("GuideSuitDialog/buttonYes"));
  TapWhenReady("GuideSuitDialog/buttonTryNow");
  WaitUntilClosed("GuideSuitDialog");
  WaitUntilTable();
  EXPECT_EQ(Suit(), 1);
  EXPECT_EQ(Step(), 3);

  WinToTheNextPage();
  Shot("suit_guide_question");
  EXPECT_EQ(Step(), 1);
  TapWhenReady("GuideSuitDialog/buttonNo");
  WaitUntil([&] { return IsTappable("GuideSuitDialog/buttonOk"); });
  Wait(0.6);
  Shot("suit_guide_note");
  EXPECT_EQ(Step(), 2);
  TapWhenReady("GuideSuitDialog/buttonOk");
  WaitUntilClosed("GuideSuitDialog");
  WaitUntilTable();
  EXPECT_EQ(Step(), -1);
  EXPECT_EQ(Suit(), 0);
  // Done for good: the next pages ask nothing.
  RestartToTable();
  Wait(2);
  EXPECT_FALSE(IsOpen("GuideSuitDialog"));
}

TEST_F(SuitGuideJourney, NotNowLeavesTheNoteAndTheSettingsTag) {
  LaunchToTable();
  WinToTheNextPage();
  TapWhenReady("GuideSuitDialog/buttonNotNow");
  WaitUntil([&] { return IsTappable("GuideSuitDialog/buttonOk"); });
  EXPECT_EQ(TextOf("GuideSuitDialog/textContent"), Loc::Get("Change any time detail"));
  TapWhenReady("GuideSuitDialog/buttonOk");
  WaitUntilClosed("GuideSuitDialog");
  WaitUntilTable();
  EXPECT_EQ(Step(), -1);
  EXPECT_EQ(Suit(), 0);
  EXPECT_EQ(PrefInt("Setting_settingNewTag"), 1);
}

// The chain that opened the question belongs to its page: "No" deals anew on a new page, which
// starts chains of its own, so the old chain must not go on there; "Yes" stays and goes on.
TEST_F(SuitGuideJourney, TheQuestionsChainGoesOnOnlyWhileItsPageStays) {
  LaunchToTable();
  for (const auto& [answer, chainGoesOn] : {std::pair{"No", false}, {"Yes", true}}) {
    SCOPED_TRACE(answer);
    TaskGuideSuit::S()->SetStep(TaskGuideSuit::kQuestion);
    int chainCalls = 0;
    GuideSuitDialog::Open([&] { ++chainCalls; });
    Wait(0.6);
    TapWhenReady(std::string("GuideSuitDialog/button") + answer);
    WaitUntil([&] { return IsTappable("GuideSuitDialog/buttonOk"); });
    TapWhenReady("GuideSuitDialog/buttonOk");
    WaitUntilClosed("GuideSuitDialog");
    WaitUntilTable();
    EXPECT_EQ(chainCalls, chainGoesOn ? 1 : 0);
    EXPECT_EQ(Step(), -1);
  }
}

}  // namespace
