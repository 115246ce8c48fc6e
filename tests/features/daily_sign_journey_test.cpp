#include <fmt/format.h>

#include "engine/text/localization.h"
#include "engine/ui/draw_order.h"
#include "features/daily_sign/daily_sign_dialog.h"
#include "features/daily_sign/task_daily_sign.h"
#include "features/feature_journey.h"
#include "framework/utils.h"
#include "ui/kit/pictures.h"

namespace {

using namespace std::chrono;

constexpr char kDay[] = "Task_4_DailyAwardDay";
constexpr char kList[] = "Task_4_DailyAwardMultipleList";
constexpr char kTime[] = "Task_4_DailyAwardTime";
// Seconds after the dialog opens when today's note is flipping over and falling.
constexpr double kDailySignFlipMoment = 2.3;

class DailySignJourney : public FeatureJourney {
 protected:
  static TaskDailySign& task() { return *TaskDailySign::S(); }
  // A sign-in of that streak day, so many days before the start.
  void PresetSigned(int streakDay, int daysAgo, std::string list = "1,1,1,1,1,1,1") {
    const auto when = floor<seconds>(m_options.now) - days{daysAgo};
    PresetPref(kTime, std::to_string(when.time_since_epoch().count()));
    PresetPref(kDay, streakDay);
    PresetPref(kList, std::move(list));
  }
  void OpenSignIn() {
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    Wait(1);
    TapWhenReady("HomeDialog/buttonDailySign");
    WaitUntilOpen("DailySignDialog");
  }
  void WaitForCeremony() {
    WaitUntil([&] { return IsTappable("DailySignDialog/doneButtonNew"); }, 15);
  }
  // The video pictures that show on a button, whatever their names.
  int VideoMarksShown(std::string_view button) {
    int shown = 0;
    for (const Ref<Image>& image : ObjectAt(button).GetAllInChildren<Image>()) {
      shown += image->object().IsActiveInHierarchy() &&
               image->GetSprite() == kit::PictureSprite("video");
    }
    return shown;
  }
  // Places in the drawing order of what is drawn of a day's panel, bottom first.
  static std::vector<int> DrawnPlacesOf(int day) {
    const Object& panel = *Scene::Find("ToolPanel" + std::to_string(day));
    std::vector<int> places;
    const std::vector<engine::DrawItem> items = engine::DrawOrder();
    for (int i = 0; i < std::ssize(items); ++i) {
      if (items[i].object->IsWithin(panel)) places.push_back(i);
    }
    return places;
  }
};

// The five-fold buttons show one video mark each, and none while the five-fold is the free,
// guided one: a free reward may not look as if it cost a video.
TEST_F(DailySignJourney, EachFiveFoldButtonShowsOneVideoMarkUnlessItIsFree) {
  for (const bool guided : {true, false}) {
    SCOPED_TRACE(guided ? "guided" : "after the guide");
    const std::string name = guided ? "guided" : "video";
    PresetSigned(2, 1, "1,1,0,0,0,0,0");
    LaunchToTable();
    task().SetFirstVideo(guided);
    OpenSignIn();
    WaitForCeremony();
    WaitUntil([&] { return IsTappable("DailySignDialog/videoButtonNew"); }, 5);
    Wait(0.5);  // Until the buttons have grown in.
    Shot("daily_sign_ceremony_" + name);
    EXPECT_EQ(VideoMarksShown("DailySignDialog/videoButtonNew"), guided ? 0 : 1);
    Tap("DailySignDialog/doneButtonNew");
    WaitUntilClosed("DailySignDialog");

    // Opened again on the day taken plainly: the other five-fold button.
    Wait(2);
    OpenSignIn();
    WaitUntil([&] { return IsTappable("DailySignDialog/videoButton"); }, 5);
    Shot("daily_sign_taken_" + name);
    EXPECT_EQ(VideoMarksShown("DailySignDialog/videoButton"), guided ? 0 : 1);
    Quit();
  }
}

// Today's note flips and falls over the later days, so its panel draws in front of theirs.
TEST_F(DailySignJourney, TodaysPanelDrawsInFrontOfTheOtherDaysDuringTheCeremony) {
  for (const int today : {3, 1}) {
    SCOPED_TRACE(today);
    PresetSigned(today - 1, 1, "1,1,0,0,0,0,0");
    LaunchToTable();
    ASSERT_EQ(task().GetCurrentSignedDay(), today);
    OpenSignIn();
    Wait(kDailySignFlipMoment);
    Shot("daily_sign_flip_day" + std::to_string(today));
    const std::vector<int> front = DrawnPlacesOf(today);
    ASSERT_FALSE(front.empty());
    for (int day = 1; day <= TaskDailySign::kStreakDays; ++day) {
      if (day == today) continue;
      const std::vector<int> other = DrawnPlacesOf(day);
      ASSERT_FALSE(other.empty());
      EXPECT_LT(other.back(), front.front()) << "day " << day << " draws over today's";
    }
    Quit();
  }
}

TEST_F(DailySignJourney, TodaysBonusPaysOnceAndTheFreeFiveFoldTopsItUp) {
  PresetSigned(2, 1, "1,1,0,0,0,0,0");
  LaunchToTable();
  EXPECT_EQ(task().GetCurrentSignedDay(), 3);
  const int start = PrefInt("Player_coins");
  OpenSignIn();
  WaitForCeremony();
  Shot("daily_sign_ceremony");
  Tap("DailySignDialog/doneButtonNew");
  WaitUntilClosed("DailySignDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + 48);
  EXPECT_EQ(PrefInt(kDay), 3);
  EXPECT_EQ(PrefText(kList), "1,1,1,0,0,0,0");
  EXPECT_TRUE(task().GetTodayIsSigned());

  // Opened again today: the guided five-fold needs no video and pays four times more.
  RestartToTable();
  OpenSignIn();
  Wait(1);
  Shot("daily_sign_taken");
  TapWhenReady("DailySignDialog/videoButton");
  TapWhenReady("DailySignDialog/doneButton");
  WaitUntilClosed("DailySignDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + 48 * 5);
  EXPECT_EQ(PrefText(kList), "1,1,5,0,0,0,0");
  EXPECT_FALSE(task().firstVideo());

  OpenSignIn();
  Wait(1);
  EXPECT_TRUE(IsTappable("DailySignDialog/buttonFinish")) << "nothing more to take today";
  EXPECT_FALSE(Exists("DailySignDialog/videoButton"));
}

// The first five-fold reward is free, and a finger points at it until it is taken.
TEST_F(DailySignJourney, AFingerPointsAtTheFreeFiveFoldOnceAndItsTapEndsTheGuide) {
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  OpenSignIn();
  WaitForCeremony();
  WaitUntil([&] { return IsTappable("DailySignDialog/videoButtonNew"); }, 5);
  Wait(0.5);
  Shot("daily_sign_guide");
  EXPECT_TRUE(Exists("DailySignDialog/videoButtonNew/GuideEffect"));
  Tap("DailySignDialog/videoButtonNew");
  RunFrames(2);
  EXPECT_FALSE(Exists("DailySignDialog/videoButtonNew/GuideEffect"));
  EXPECT_EQ(Pref<int>("Task_16_DailySign"), -1);
  TapWhenReady("DailySignDialog/doneButtonNew");
  WaitUntilClosed("DailySignDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + 40 * 5);
}

class DailySignDayTurn : public DailySignJourney, public testing::WithParamInterface<DayTurn> {
 protected:
  // Today's reward taken plainly; back at the table when the dialog has paid.
  void SignPlainly() {
    OpenSignIn();
    WaitForCeremony();
    Tap("DailySignDialog/doneButtonNew");
    WaitUntilClosed("DailySignDialog");
    Wait(2);
  }
};

// Signed late in the evening, the streak goes on past midnight whatever the calendar does there;
// each day pays once, and a restart on the new day pays nothing again.
TEST_P(DailySignDayTurn, TheStreakGoesOnPastMidnightAndEachDayPaysOnce) {
  m_options.engine.timeZone = GetParam().zone;
  m_options.now = GetParam().start;
  LaunchToTable();
  const int start = PrefInt("Player_coins");
  SignPlainly();
  EXPECT_EQ(PrefInt("Player_coins"), start + DailySignDialog::kRewards[0]);

  AwayAndBack(static_cast<double>(GetParam().away.count()));
  Wait(6);  // The day's new goals are announced over the table.
  ASSERT_FALSE(task().GetTodayIsSigned()) << "a new local day";
  EXPECT_EQ(task().GetCurrentSignedDay(), 2);
  SignPlainly();
  const int paid = start + DailySignDialog::kRewards[0] + DailySignDialog::kRewards[1];
  EXPECT_EQ(PrefInt("Player_coins"), paid);
  EXPECT_EQ(PrefText(kList), "1,1,0,0,0,0,0");

  RestartToTable();
  EXPECT_TRUE(task().GetTodayIsSigned());
  EXPECT_EQ(task().GetCurrentSignedDay(), 2);
  OpenSignIn();
  Wait(1);
  EXPECT_FALSE(Exists("DailySignDialog/doneButtonNew")) << "today's reward is taken";
  TapWhenReady("DailySignDialog/buttonClose");
  WaitUntilClosed("DailySignDialog");
  EXPECT_EQ(PrefInt("Player_coins"), paid);
}

INSTANTIATE_TEST_SUITE_P(Calendar, DailySignDayTurn, testing::ValuesIn(kDayTurns), NameOfTurn);

struct Streak {
  int signedDay;
  int daysAgo;
  int current;
  const char* list;  // After asking.
};

class DailySignStreak : public DailySignJourney, public testing::WithParamInterface<Streak> {};

TEST_P(DailySignStreak, TheStreakGoesOnOrStartsOver) {
  PresetSigned(GetParam().signedDay, GetParam().daysAgo, "1,1,1,1,1,1,1");
  LaunchToTable();
  EXPECT_EQ(task().GetCurrentSignedDay(), GetParam().current);
  EXPECT_EQ(PrefText(kList), GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DailySignStreak,
    testing::Values(Streak{3, 1, 4, "1,1,1,0,1,1,1"},     // Today's entry renewed.
                    Streak{7, 1, 1, "0,0,0,0,0,0,0"},     // After day 7.
                    Streak{3, 2, 1, "0,0,0,0,0,0,0"},     // A day missed.
                    Streak{7, 0, 7, "1,1,1,1,1,1,1"},     // Signed today.
                    Streak{3, -1, 0, "1,1,1,1,1,1,1"}));  // The clock went back.

// A new day seen while today is signed, as after a change of time zone, pays nothing again.
TEST_F(DailySignJourney, ATimeZoneChangeAfterSigningKeepsTodaysMultiple) {
  PresetSigned(3, 0, "1,1,1,0,0,0,0");
  PresetPref("Public_Task_PreDay", 12345);  // A day mark of another day.
  LaunchToTable();
  EXPECT_EQ(PrefText(kList), "1,1,1,0,0,0,0");
  EXPECT_EQ(task().GetDailyAwardMultiple(3), 1);
}

TEST_F(DailySignJourney, ADamagedMultiplesListReadsAsNothingTaken) {
  for (const char* bad : {"1,1,x,0,0,0,0", "1,1,1", "9,9,9,9,9,9,9"}) {
    PresetSigned(2, 1, bad);
    LaunchToTable();
    EXPECT_EQ(task().GetCurrentSignedDay(), 3);
    EXPECT_EQ(task().GetDailyAwardMultiple(3), 0) << bad;
    EXPECT_EQ(task().GetDailyAwardMultiple(1), 1) << "an earlier day counts as taken";
    Quit();
  }
}

TEST_F(DailySignJourney, DaysOutsideTheWeekAreAnError) {
  LaunchToTable();
  EXPECT_EQ(task().GetDailyAwardMultiple(0), 2);
  EXPECT_EQ(task().GetDailyAwardMultiple(8), 2);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("GetDailyAwardMultiple Error")));
}

struct Window {
  int hour;
  int minute;
  int safeHour;
  int safeMinute;
};

TEST(DailySignReminder, MovesTheReminderIntoTheDay) {
  for (const Window& window : {Window{23, 30, 21, 5}, Window{7, 0, 9, 5}, Window{15, 0, 15, 0},
                               Window{9, 4, 9, 5}, Window{21, 6, 21, 5}}) {
    const engine::LocalTime time = engine::LocalTime{engine::MakeDay(2026, 3, 7)} +
                                   hours{window.hour} + minutes{window.minute};
    const engine::CalendarFields safe =
        engine::FieldsOf(TaskDailySign::ConvertToSafeDateTime(time));
    EXPECT_EQ(safe.hour, window.safeHour) << window.hour;
    EXPECT_EQ(safe.minute, window.safeMinute) << window.hour;
    EXPECT_EQ(safe.day, 7);
  }
}

// The reminder names the streak's days so far, which may be none: a player who never signed in,
// or whose streak broke, hears of day 0 too.
TEST_F(DailySignJourney, TheSignInReminderReadsWellOnEveryDayOfTheStreak) {
  LaunchToTable();
  for (int day = 0; day < TaskDailySign::kStreakDays; ++day) {
    task().SetDailyAwardDay(day);
    Calls();
    task().SetDailyBonusPush(true);
    std::vector<std::string> bodies;
    for (const engine::BridgeCall& call : Calls("setNotificationNew")) {
      if (std::get<int32_t>(call.args.at(3)) == TaskDailySign::kPushId)
        bodies.push_back(std::get<std::string>(call.args.at(0)));
    }
    EXPECT_THAT(bodies,
                testing::ElementsAre(fmt::format(
                    "Your daily bonus is waiting! Days in your streak so far: {} of 7.", day)));
  }
  // Every language names the day once in the streak's text, and not in the full week's.
  for (const engine::Language& language : engine::Localization::Languages()) {
    const auto count = [&](std::string_view term) {
      const std::string text = engine::Localization::Translate(term, language.name);
      int found = 0;
      for (size_t at = text.find("#SignedDay#"); at != std::string::npos;
           at = text.find("#SignedDay#", at + 1))
        ++found;
      return found;
    };
    EXPECT_EQ(count("DailySignPush1"), 1) << language.code;
    EXPECT_EQ(count("DailySignPush2"), 0) << language.code;
  }
}

TEST_F(DailySignJourney, TheChainsOfferTheBonusFromTheFifthWin) {
  PresetPref("Player_totalWinCount", 4);
  LaunchToTable();
  EXPECT_FALSE(IsOpen("DailySignDialog"));
  EXPECT_FALSE(task().hasAppLaunchNotificationUI());
  Quit();
  PresetPref("Player_totalWinCount", 5);
  Launch();
  WaitUntilOpen("DailySignDialog", 20);
  EXPECT_FALSE(Exists("DailySignDialog/buttonClose")) << "the chain ends through Collect";
  WaitForCeremony();
  Tap("DailySignDialog/doneButtonNew");
  WaitUntilClosed("DailySignDialog");
  EXPECT_TRUE(task().GetTodayIsSigned());
}

}  // namespace

// A tap on x5 while it still grows in: the growth may not win over its shrink, or the Collect
// button that takes its place stays hidden under it and the dialog cannot be left.
TEST_F(DailySignJourney, FiveFoldTappedAsItAppearsLeavesCollectFree) {
  PresetSigned(2, 1, "1,1,0,0,0,0,0");
  LaunchToTable();
  OpenSignIn();
  WaitUntil([&] { return IsTappable("DailySignDialog/videoButtonNew"); }, 15);
  Tap("DailySignDialog/videoButtonNew");
  Wait(1);
  EXPECT_FALSE(IsTappable("DailySignDialog/videoButtonNew"));
  const int start = PrefInt("Player_coins");
  TapWhenReady("DailySignDialog/doneButtonNew");
  WaitUntilClosed("DailySignDialog");
  EXPECT_EQ(PrefInt("Player_coins"), start + 48 * 5);
}

// The dialog closes when its coins have flown in; a new deal that replaces the bar they fly to
// may not leave it open, unseen, holding up what waits for it.
TEST_F(DailySignJourney, ANewDealWhileTheCoinsFlyStillClosesTheDialog) {
  PresetPref("Player_totalWinCount", 5);
  Launch();
  WaitUntilOpen("DailySignDialog", 20);
  WaitForCeremony();
  Tap("DailySignDialog/doneButtonNew");
  TapWhenReady("buttonPlay", 1);
  WaitUntilOpen("HomeDialog");
  TapWhenReady("HomeDialog/buttonNewGame");
  WaitUntilClosed("DailySignDialog", 5);
  EXPECT_TRUE(task().GetTodayIsSigned());
}
