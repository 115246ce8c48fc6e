// A new player's first month, played by taps on the driver's clock: deals won, the daily rewards
// taken, the store used, the language changed and the progress brought back from the cloud. A coin
// ledger kept from what the screens show follows every step, and every screen that a player can
// reach is reached on the way.

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <regex>
#include <set>

#include "engine/core/strings.h"
#include "features/guide/guide_button.h"
#include "features/lucky_spin/lucky_spin_dialog.h"
#include "framework/defines/game_defines.h"
#include "framework/timer/timer.h"
#include "game/game_mgr.h"
#include "game/win/brain_progress.h"
#include "profile/data_mgr.h"
#include "profile/difficulty.h"
#include "support/table_journey.h"
#include "ui/ui_mgr.h"
#include "ui/ui_names.h"

namespace {

using namespace std::chrono;

// The first whole number in a text such as "+48", "#coin# +150" or "x5".
int NumberIn(const std::string& text) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex("[0-9]+"))) return -1;
  return std::stoi(match.str());
}

class MonthInTheLife : public TableJourney {
 protected:
  static constexpr int kDays = 30;  // From Saturday, 7 March 2026.
  static constexpr int kFirstOfApril = 26;
  static constexpr int kWinCoins = 25;
  static constexpr int kVideoCoins = 100;

  MonthInTheLife() { WriteSdkConfig(R"({"testSwitches": ["TestWin"]})"); }

  // The ledger: what came in and went out, as the screens said.

  struct Entry {
    std::string what;
    int coins;
  };

  void Earn(std::string what, int coins) {
    ASSERT_GE(coins, 0) << what;
    m_ledger.push_back({std::move(what), coins});
  }
  void Spend(std::string what, int coins) {
    ASSERT_GE(coins, 0) << what;
    m_ledger.push_back({std::move(what), -coins});
  }
  int Owed() const {
    int sum = 0;
    for (const Entry& entry : m_ledger) sum += entry.coins;
    return sum;
  }
  std::string LastEntries() const {
    std::string text;
    const size_t from = m_ledger.size() > 6 ? m_ledger.size() - 6 : 0;
    for (size_t i = from; i < m_ledger.size(); ++i) {
      text += fmt::format(" {} {:+};", m_ledger[i].what, m_ledger[i].coins);
    }
    return text;
  }
  void ExpectBalance(Where where = Where::current()) {
    EXPECT_EQ(PrefInt("Player_coins"), Owed())
        << "day " << m_day << ", line " << where.line() << ", last entries:" << LastEntries();
    // The top bar counts what flies into it; once the flights have landed it shows the balance.
    constexpr char kShown[] = "GamePage/coinBar/textCoins";
    if (!Exists(kShown)) return ADD_FAILURE() << "no top bar on day " << m_day;
    EXPECT_EQ(LandedCoins(kShown, where), Owed())
        << "shown on day " << m_day << ", line " << where.line()
        << ", last entries:" << LastEntries();
  }
  // What a coin counter shows once it has stood still for a while.
  int LandedCoins(const char* counter, Where where) {
    constexpr double kStep = 0.25;
    constexpr int kStillSteps = 6;
    constexpr int kStepsAtMost = 40;
    std::string shown = TextOf(counter, where);
    for (int step = 0, still = 0; step < kStepsAtMost && still < kStillSteps; ++step) {
      Wait(kStep, where);
      const std::string now = TextOf(counter, where);
      still = now == shown ? still + 1 : 0;
      shown = now;
    }
    return NumberIn(shown);
  }

  // What was reached: every element that showed in any frame.

  void Watch() {
    Korva::Timer::S()->Post2Update(&m_watcher, [this](float) {
      for (const std::string& name : UIMgr::S().OpenElementNames()) m_reached.insert(name);
    });
  }
  void Start() {
    Launch();
    Watch();
  }

  // To a table that takes input, handing out what the launch and the new day bring on the way.
  void ToTheTable(Where where = Where::current()) {
    const auto isReady = [&] {
      return IsTappable("buttonTestWin") && playing() && !tableUI().IsAnimating();
    };
    constexpr int kScreensAtMost = 12;
    for (int handled = 0; handled < kScreensAtMost; ++handled) {
      WaitUntil([&] { return isReady() || OpenElements().size() > 1; }, 20, where);
      // What opens over a ready table opens within a moment.
      if (isReady()) Wait(kLayOutSeconds, where);
      if (isReady() && OpenElements().size() == 1) return;
      if (!HandleWhatShows(where)) Wait(0.5, where);
    }
    WaitUntil(isReady, kPatience, where);
  }

  // Takes the topmost screen that waits for the player. False when nothing waits for a tap.
  bool HandleWhatShows(Where where) {
    const Names open = OpenElements();
    const std::string top = open.back();
    if (top == "DailySignDialog") return SignIn(false), true;
    if (top == "StarChest") return ClaimStarChest(), true;
    if (top == "DailyGoalDialog" || top == "DailyGoalRewardDialog") {
      return CollectGoalChests(), true;
    }
    if (top == "UpdateBonusDialog") return ClaimUpdateBonus(), true;
    if (top == "RateDialog") return Rate(), true;
    if (top == "PausePanel") {
      EXPECT_FALSE(m_noAds) << "no pause panel greets a player without ads";
      TapWhenReady("PausePanel/buttonStart", kPatience, where);
      WaitUntilClosed("PausePanel", kPatience, where);
      return true;
    }
    // The offer of more suits: not now.
    if (top == "GuideSuitDialog") return TapAnyOf(top, {"buttonNotNow", "buttonNo", "buttonOk"});
    if (top == "Sandbox") return DismissInterstitial(), true;
    // These go by themselves.
    for (const char* passing :
         {"ADBreak", "DailyGoalNotification", "DailyChallengeDateNotification", "ControlBlock",
          "WinRewardDialog", "StarChestClaimingDialog"}) {
      if (top == passing) return false;
    }
    Fail(fmt::format("the table is covered by {}", top), where);
  }
  bool TapAnyOf(const std::string& dialog, std::initializer_list<const char*> buttons) {
    Wait(kEaseInSeconds);
    for (const char* button : buttons) {
      const std::string path = dialog + "/" + button;
      if (IsTappable(path)) {
        Tap(path);
        RunFrames(2);
        return true;
      }
    }
    return false;
  }
  [[noreturn]] void Fail(std::string_view problem, Where where) {
    throw std::runtime_error(fmt::format("{}:{}: {} on day {} (open: {})", where.file_name(),
                                         where.line(), problem, m_day,
                                         engine::Join(OpenElements(), ", ")));
  }

  // Daily rewards.

  // Today's bonus is the one that shows with a plus; the days' panels are numbered from 1.
  int FindTodaysSignInPanel() {
    for (int day = 1; day <= 7; ++day) {
      if (TextOf(SignInRewardPath(day)).starts_with("+")) return day;
    }
    return 0;
  }
  static std::string SignInRewardPath(int day) {
    return fmt::format("DailySignDialog/ToolPanel{}/content/reward/textReward", day);
  }

  // Takes today's bonus where it shows, and its five-fold top-up once the video is offered.
  void SignIn(bool topUp) {
    WaitUntil(
        [&] {
          return IsTappable("DailySignDialog/doneButtonNew") ||
                 IsTappable("DailySignDialog/buttonFinish") ||
                 IsTappable("DailySignDialog/videoButton");
        },
        15);
    if (IsTappable("DailySignDialog/doneButtonNew")) {
      m_signInPanel = FindTodaysSignInPanel();
      ASSERT_GT(m_signInPanel, 0) << "today's bonus shows";
      const int shown = NumberIn(TextOf(SignInRewardPath(m_signInPanel)));
      Tap("DailySignDialog/doneButtonNew");
      WaitUntilClosed("DailySignDialog");
      Earn("sign-in", shown);
      m_signedToday = shown;
      return;
    }
    if (topUp && IsTappable("DailySignDialog/videoButton")) {
      Tap("DailySignDialog/videoButton");
      WatchAnyVideo();
      TapWhenReady("DailySignDialog/doneButton");
      // The screen shows the day's five-fold total; the single bonus was paid already.
      const int fivefold = NumberIn(TextOf(SignInRewardPath(m_signInPanel)));
      WaitUntilClosed("DailySignDialog");
      Earn("sign-in top-up", fivefold - m_signedToday);
      ++m_topUps;
      return;
    }
    CloseDialog("DailySignDialog", "buttonFinish");
  }

  // A rewarded video plays out, when one comes (a guided first time needs none); an interstitial
  // closes at a tap.
  void WatchAnyVideo() {
    constexpr double kVideoComesWithin = 1.5;
    Wait(kVideoComesWithin);
    WaitUntil([&] { return !IsOpen("Sandbox") && !IsOpen("ADBreak"); }, 8);
  }
  void DismissInterstitial(Where where = Where::current()) {
    if (!IsOpen("Sandbox")) return;
    EXPECT_FALSE(m_noAds) << "an interstitial after ads were removed, line " << where.line();
    Tap("540,960", where);
    RunFrames(2, where);
    if (!IsOpen("Sandbox")) return;
    std::string shown;
    for (const drive::VisibleObject& object : driver().Tree()) {
      if (object.text) shown += *object.text + "|";
    }
    Fail("the sandbox showed no interstitial: " + shown, where);
  }

  void ClaimStarChest() override {
    WaitUntil([&] { return IsTappable("StarChest/buttonClaim"); }, 20);
    int coins = 0;
    for (const std::string& text : TextsIn("StarChest")) {
      if (text.starts_with("+")) coins += NumberIn(text);
    }
    Tap("StarChest/buttonClaim");
    WaitUntilClosed("StarChest");
    Earn("star chest", coins);
    NoteBackup();
    ++m_chestsOpened;
  }

  int CollectGoalChests() override {
    for (int chests = 0;; ++chests) {
      WaitUntil([&] { return IsOpen("DailyGoalRewardDialog") || !IsOpen("DailyGoalDialog"); }, 20);
      if (!IsOpen("DailyGoalRewardDialog")) return chests;
      WaitUntil([&] { return IsTappable("DailyGoalRewardDialog/buttonDone"); }, 15);
      Earn("goal chest", NumberIn(TextOf("DailyGoalRewardDialog/textPicReward")));
      ++m_goalsClaimed;
      Tap("DailyGoalRewardDialog/buttonDone");
      WaitUntilClosed("DailyGoalRewardDialog");
    }
  }

  void ClaimUpdateBonus() {
    WaitUntil([&] { return IsTappable("UpdateBonusDialog/claimButton"); }, 10);
    Earn("update bonus", NumberIn(TextOf("UpdateBonusDialog/rewardValueText")));
    Tap("UpdateBonusDialog/claimButton");
    WaitUntilClosed("UpdateBonusDialog");
  }

  void Rate() {
    Wait(1);
    TapWhenReady("RateDialog/buttonStar4");
    TapWhenReady("RateDialog/buttonDone");
    WaitUntilClosed("RateDialog");
    // A good rating opens the store's page.
    WaitUntilOpen("Sandbox");
    TapWhenReady("buttonClose");
    WaitUntilClosed("Sandbox");
  }

  void CloseDialog(const std::string& dialog, const std::string& button = "buttonClose") {
    TapWhenReady(dialog + "/" + button);
    WaitUntilClosed(dialog);
  }

  void OpenMenu() {
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    Wait(kEaseInSeconds);
  }
  void FromMenu(const std::string& button, const std::string& dialog) {
    OpenMenu();
    TapWhenReady("HomeDialog/" + button);
    WaitUntilOpen(dialog);
    Wait(kEaseInSeconds);
  }

  // Winning.

  // Tiers of difficulty at the top that are full: filling one pays its reward with the results.
  static int FullTopTiers() {
    constexpr int kFirstTopTier = 2;
    int full = 0;
    for (const auto& tier : DataMgr::S().difficulty().explicitDifficulties()) {
      if (tier.index >= kFirstTopTier && tier.progress() >= 1) ++full;
    }
    return full;
  }

  // The test switch's button wins the deal in play; then every screen of the win to the next deal.
  void WinByTheButton(bool takeTheMultiple = false) {
    const int fullBefore = FullTopTiers();
    TapWhenReady("buttonTestWin");
    LeaveTheWinCounting(fullBefore, takeTheMultiple);
  }

  void LeaveTheWinCounting(int fullTopTiersBefore, bool takeTheMultiple) {
    ++m_wins;
    Earn("win", kWinCoins);
    // Every third win copies the progress to the device's cloud, its coins with it.
    if (m_wins % 3 == 0) NoteBackup();
    LeaveTheRewards();
    TakeTheResults(takeTheMultiple);
    Earn("top tier", (FullTopTiers() - fullTopTiersBefore) * BrainProgress::kTopTierReward);
    ToTheTable();
    ExpectBalance();
  }

  void TakeTheResults(bool takeTheMultiple) {
    constexpr char kDone[] = "ResultDialog/buttonDone";
    constexpr char kMultiple[] = "ResultDialog/buttonFree";
    WaitUntil([&] { return IsInteractable(kDone) || IsOpen("Sandbox"); }, 15);
    DismissInterstitial();
    WaitUntil([&] { return IsInteractable(kDone); }, 15);
    // The first results offer the multiple as a guided step; a player takes it.
    const bool guided = m_wins == 1;
    if ((takeTheMultiple || guided) && IsInteractable(kMultiple)) {
      Tap(kMultiple);
      if (!guided) WatchAnyVideo();
      Wait(2);
      const int shown = NumberIn(TextOf("ResultDialog/textReward"));
      Earn("multiple", shown - kWinCoins);
      ++m_multiplesTaken;
    }
    TapWhenInteractable(kDone);
    WaitUntil(
        [&] { return IsOpen("ResultRewardDialog") || (!IsOpen("ResultDialog") && playing()); }, 15);
    if (!IsOpen("ResultRewardDialog")) return;
    // The chest that stands in for the multiple not taken: watched on even days.
    // It opens before it offers anything.
    WaitUntil([&] { return IsInteractable("ResultRewardDialog/buttonClose"); }, 15);
    if (m_day % 2 == 0) {
      const int multiple = NumberIn(TextOf("ResultRewardDialog/buttonWatch"));
      Tap("ResultRewardDialog/buttonWatch");
      WatchAnyVideo();
      TapWhenInteractable("ResultRewardDialog/buttonClaim");
      Earn("result chest", kWinCoins * (multiple - 1));
      ++m_resultChestsTaken;
    } else {
      TapWhenInteractable("ResultRewardDialog/buttonClose");
    }
    WaitUntilClosed("ResultRewardDialog");
  }

  // The day's own rewards.

  void TakeTodaysSignIn() {
    if (m_signedToday > 0) return;
    FromMenu("buttonDailySign", "DailySignDialog");
    SignIn(false);
    ExpectBalance();
  }
  void TopUpTodaysSignIn() {
    FromMenu("buttonDailySign", "DailySignDialog");
    SignIn(true);
    ExpectBalance();
  }

  void PlayTodaysChallenge(bool visitTheMedalRoom) {
    FromMenu("buttonChallenge", "DailyChallenge");
    if (visitTheMedalRoom) {
      TapWhenReady("DailyChallenge/buttonMedalRoom");
      WaitUntilOpen("MedalRoomDailog");
      Wait(kEaseInSeconds);
      CloseDialog("MedalRoomDailog");
    }
    ASSERT_TRUE(IsTappable("DailyChallenge/buttonPlays")) << "day " << m_day;
    Tap("DailyChallenge/buttonPlays");
    WaitUntilClosed("DailyChallenge");
    ToTheTable();
    ASSERT_EQ(GameMgr::S()->GameID(), "challenge");
    WinByTheButton();
    ++m_challengesWon;
  }

  void WinGradedDeals(int count) {
    for (int i = 0; i < count; ++i) WinByTheButton(i == 1);
  }

  // The slot that the wheel stopped on comes out of it and shows its prize in the middle, beside
  // the offer to double it; doubled, it reads "150 x2 = 300".
  int PresentedPrize(const std::string& dialog) {
    const std::string path = dialog + "/imageBonusContainer";
    WaitUntil([&] { return Exists(path) && !TextsIn(path).empty(); });
    for (const std::string& marked : TextsIn(path)) {
      // A doubled prize shows a picture before its numbers.
      const std::string text = std::regex_replace(marked, std::regex("#[a-z_]+#"), "");
      if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) continue;
      const size_t total = text.rfind('=');
      return NumberIn(total == std::string::npos ? text : text.substr(total));
    }
    return -1;
  }
  LuckySpinDialog::WheelStatus WheelOf(const std::string& dialog) {
    return ObjectAt(dialog).Get<LuckySpinDialog>()->wheelStatus();
  }

  void SpinFromTheMenu() {
    constexpr char kDialog[] = "FullScreenLuckySpinDialog";
    FromMenu("buttonCoinShop", "CoinShopDialog");
    TapWhenReady("CoinShopDialog/buttonLuckySpin");
    WaitUntilOpen(kDialog);
    TapWhenReady("FullScreenLuckySpinDialog/mainButton");
    WaitUntil([&] { return WheelOf(kDialog) == LuckySpinDialog::WheelStatus::LoopRoating; });
    Wait(1);
    TapWhenReady("FullScreenLuckySpinDialog/mainButton");
    WaitUntil([&] { return WheelOf(kDialog) == LuckySpinDialog::WheelStatus::Stop; }, 15);
    const int prize = PresentedPrize(kDialog);
    Wait(1);
    DismissInterstitial();
    TapWhenReady("FullScreenLuckySpinDialog/mainButton");
    WaitUntilClosed(kDialog);
    Earn("menu spin", prize);
    ++m_spins;
    ExpectBalance();
  }

  // The game page's wheel, when it is on offer: the day's first turn is free and stops by itself.
  void SpinInTheGame() {
    constexpr char kButton[] = "GamePage/ButtonSpin/buttonContent";
    constexpr char kDialog[] = "InGameSpinDialog";
    if (!IsTappable(kButton)) return;
    // It grows in before it takes a tap.
    TapWhenInteractable(kButton);
    WaitUntilOpen(kDialog);
    WaitUntil([&] { return WheelOf(kDialog) == LuckySpinDialog::WheelStatus::Stop; }, 15);
    // On odd days a video doubles the prize.
    if (m_day % 2 == 1) {
      TapWhenInteractable("InGameSpinDialog/videoButton");
      WatchAnyVideo();
      Wait(1);
      ++m_spinsDoubled;
    }
    const int prize = PresentedPrize(kDialog);
    CloseDialog(kDialog, "closeButton");
    Earn("game spin", prize);
    ++m_gameSpins;
    ExpectBalance();
  }

  // The menu's flip-card button, when it is on offer.
  void FlipCards() {
    constexpr char kButton[] = "HomeDialog/rtMainButton/offers/ButtonFlipCard/buttonContent";
    OpenMenu();
    if (!IsTappable(kButton)) return CloseDialog("HomeDialog");
    TapWhenInteractable(kButton);
    WaitUntilOpen("FlipCardDialog");
    // The cards are dealt and shuffled before they take a tap.
    Wait(6);
    TapWhenReady("FlipCardDialog/card2/buttonMain");
    Wait(1.5);
    DismissInterstitial();
    WaitUntil([&] { return IsTappable("FlipCardDialog/claimButton"); }, 10);
    const int prize = NumberIn(TextOf("FlipCardDialog/card2/textRewardValue"));
    Tap("FlipCardDialog/claimButton");
    WaitUntilClosed("FlipCardDialog");
    CloseDialog("HomeDialog");
    Earn("flip cards", prize);
    ++m_flips;
    ExpectBalance();
  }

  // The goal of the day's video, from its row in the goal dialog.
  void WatchTheGoalVideo() {
    TapWhenReady("buttonDaily");
    WaitUntilOpen("DailyGoalDialog");
    Wait(1);
    TapWhenReady("DailyGoalDialog/goTaskCell2/buttonGo");
    WatchAnyVideo();
    Earn("goal video", kVideoCoins);
    WaitUntil([&] { return IsOpen("DailyGoalRewardDialog"); }, 15);
    CollectGoalChests();
    ToTheTable();
    ExpectBalance();
  }

  // A purchase, a claimed star chest and every third win copy the progress to the device's cloud.
  void NoteBackup() {
    m_owedAtBackup = Owed();
    m_winsAtBackup = m_wins;
  }

  // Screens that only show things.

  void LookAround() {
    FromMenu("buttonStatistics", "StatisticsDialog");
    CloseDialog("StatisticsDialog");
    FromMenu("buttonTrophy", "TrophyDialog");
    CloseDialog("TrophyDialog");
    OpenSettings();
    TapWhenReady("SettingDialog/buttonName");
    WaitUntilOpen("NameDialog");
    Wait(kEaseInSeconds);
    Tap("NameDialog/inputFieldName");
    Type("Robin");
    CloseDialog("NameDialog", "buttonOK");
    EXPECT_THAT(TextOf("SettingDialog/textName"), testing::HasSubstr("Robin"));
    for (const char* rule : {"GameRuleDialog", "ScoreRuleDialog"}) {
      ScrollToRow(std::string("SettingDialog/") +
                  (rule == std::string("GameRuleDialog") ? "buttonRule" : "buttonScoreRule"));
      WaitUntilOpen(rule);
      Wait(kEaseInSeconds);
      CloseDialog(rule);
    }
    CloseDialog("SettingDialog");
    // The chest button tells how far the chest is.
    TapWhenReady("buttonMode");
    WaitUntilOpen("StarChestDirectionDialog");
    Wait(kEaseInSeconds);
    TapWhenReady("StarChestDirectionDialog/buttonStarChest");
    WaitUntilOpen("StarChestWarningDialog");
    Wait(kEaseInSeconds);
    CloseDialog("StarChestWarningDialog");
    // A tap anywhere else sends the explanation away.
    CloseDialog("StarChestDirectionDialog", "btnTap");
    ToTheTable();
    ExpectBalance();
  }

  // The settings list is longer than the screen: the player scrolls it up to the row.
  void ScrollToRow(const std::string& path) {
    constexpr int kScrollsAtMost = 8;
    for (int scroll = 0; scroll < kScrollsAtMost && !IsTappable(path); ++scroll) {
      Drag("540,1300", "540,800");
      Wait(0.5);
    }
    TapWhenReady(path);
  }

  void OpenSettings() {
    TapWhenReady("buttonSetting");
    WaitUntilOpen("SettingDialog");
    Wait(kEaseInSeconds);
  }

  // Another suit count asks first, as a deal is in play; the player thinks better of it.
  void ThinkAboutAnotherSuitCount() {
    OpenSettings();
    TapWhenReady("SettingDialog/goCardOption/toggle1");
    WaitUntilOpen("InGameModeDialog");
    Wait(kEaseInSeconds);
    CloseDialog("InGameModeDialog", "cancelButton");
    CloseDialog("SettingDialog");
    ToTheTable();
  }

  // The game in another language for a day, and back: each change starts the game scene anew.
  void ChangeLanguage(const std::string& language) {
    OpenSettings();
    TapWhenReady("SettingDialog/buttonLanguage");
    WaitUntilOpen("LanguagesDialog");
    Wait(kEaseInSeconds);
    std::string row;
    for (const drive::VisibleObject& object : driver().Tree()) {
      if (object.text == language && object.path.find("LanguagesDialog") != std::string::npos) {
        row = object.path;
      }
    }
    ASSERT_FALSE(row.empty()) << language << " is not on the list";
    Tap(row);
    TapWhenReady("LanguagesDialog/buttonOK");
    WaitUntilClosed("LanguagesDialog", 20);
    Watch();
    ToTheTable();
    ExpectBalance();
  }
  std::string MenuLabel() {
    OpenMenu();
    const std::string label = TextOf("HomeDialog/buttonBag");
    CloseDialog("HomeDialog");
    return label;
  }
  void SpendADayInGerman() {
    const std::string english = MenuLabel();
    ChangeLanguage("Deutsch");
    EXPECT_NE(MenuLabel(), english);
    WinByTheButton();
    ChangeLanguage("English");
    EXPECT_EQ(MenuLabel(), english);
  }

  // The wand.

  // Deals the whole stock out at once, then taps the top run of each pile in turn, as a hasty
  // player does, until no useful move is left.
  void PlayIntoADeadEnd() {
    using Status = CardGame::Spider::Round::Status;
    const auto& table = playing()->table();
    for (size_t i = 0; i < table.hand.piles.size(); ++i) {
      if (table.hand.piles[i].Count() == 0) continue;
      TapWhenReady(fmt::format("goHandPile{}", i));
      WaitUntilSettled();
    }
    constexpr int kPassesAtMost = 60;
    for (int pass = 0; pass < kPassesAtMost && playing()->status() == Status::Playing; ++pass) {
      for (const auto& pile : playing()->table().tableau.piles) {
        int first = pile.Count() - 1;
        if (first < 0) continue;
        while (first > 0 && pile.GetCardAtIndex(first - 1)->beCanTouch) --first;
        Tap(CardName(*pile.GetCardAtIndex(first)));
        WaitUntilSettled();
        if (playing()->status() != Status::Playing) break;
      }
    }
    ASSERT_EQ(playing()->status(), Status::Failed) << "the deal still has useful moves";
  }

  void WaitForTheWand() {
    WaitUntil([&] { return tableUI().collectionPlan() > 0; });
    WaitUntilSettled();
  }

  // The first dead end offers the wand for nothing; declined, the notice offers it again.
  void MeetADeadEnd() {
    PlayIntoADeadEnd();
    WaitUntilOpen("MagicWandDialog");
    Wait(kEaseInSeconds);
    ASSERT_TRUE(IsTappable("MagicWandDialog/buttonUse")) << "the first one is free";
    CloseDialog("MagicWandDialog");
    WaitUntilOpen("GameOverNotification");
    Wait(kEaseInSeconds);
    TapWhenReady("GameOverNotification/buttonMagic");
    WaitUntilOpen("MagicWandDialog");
    TapWhenReady("MagicWandDialog/buttonUse");
    WaitUntilClosed("MagicWandDialog");
    WaitForTheWand();
    ExpectBalance();
    WinByTheButton();
  }

  // A day without a connection has no videos: the bar's wand costs coins, once it has worked.
  void UseTheWandOffline() {
    Quit();
    WriteSdkConfig(R"({"testSwitches": ["TestWin"], "ads": false})");
    Start();
    ToTheTable();
    TapWhenReady("buttonMagic");
    WaitUntilOpen("MagicWandDialog");
    Wait(kEaseInSeconds);
    const int price = NumberIn(TextOf("MagicWandDialog/buttonCoin/textPrice"));
    Tap("MagicWandDialog/buttonCoin");
    TapWhenReady("MagicWandDialog/buttonUse");
    WaitUntilClosed("MagicWandDialog");
    WaitForTheWand();
    Spend("wand", price);
    ExpectBalance();
    WinByTheButton();
    Quit();
    WriteSdkConfig(R"({"testSwitches": ["TestWin"]})");
    Start();
    ToTheTable();
  }

  // The store.

  void BuyAWinAnimationAndACard() {
    FromMenu("buttonBag", "BagDialog");
    // The bag shows the balance it spends from.
    EXPECT_EQ(NumberIn(TextOf("BagDialog/coinBar/textCoins")), Owed());
    TapWhenReady("BagDialog/topToggles4");
    Wait(0.5);
    const int price = NumberIn(TextOf("BagDialog/cell1/priceButton/textPrice"));
    Tap("BagDialog/cell1/priceButton");
    Spend("win animation", price);
    Wait(0.5);
    ExpectBalance();
    // A card of the next face: the new card flies in.
    TapWhenReady("BagDialog/topToggles2");
    Wait(0.5);
    const int cardPrice = NumberIn(TextOf("BagDialog/cell1/priceButton/textPrice"));
    Tap("BagDialog/cell1/priceButton");
    WaitUntilOpen("CardFaceNewCardCommingDialog");
    Spend("card face", cardPrice);
    WaitUntilClosed("CardFaceNewCardCommingDialog", 15);
    ExpectBalance();
    TapWhenReady("BagDialog/cell1/buttonMinute");
    WaitUntilOpen("BagCardFaceDialog");
    Wait(kEaseInSeconds);
    CloseDialog("BagCardFaceDialog");
    CloseDialog("BagDialog");
    ToTheTable();
    ExpectBalance();
  }

  // The bar's own bag, where the guide shows a new player the themes that chests brought.
  void OpenTheBagFromTheBar() {
    TapWhenReady("buttonTheme");
    WaitUntilOpen("InGameBagDialog");
    Wait(1);
    FollowTheGuide();
    // The guide's last step closes the bag itself.
    Wait(1);
    if (IsOpen("InGameBagDialog")) CloseDialog("InGameBagDialog");
    ToTheTable();
    ExpectBalance();
  }

  // Taps the button that the guide lifts above its mask, until it lets go.
  void FollowTheGuide() {
    constexpr int kStepsAtMost = 8;
    for (int step = 0; step < kStepsAtMost && IsOpen("GuideDialog"); ++step) {
      Wait(0.5);
      std::string lifted;
      for (const Ref<GuideButton>& button :
           ObjectAt("GuideDialog").GetAllInChildren<GuideButton>()) {
        if (IsTappable("GuideDialog/" + button->object().Name())) {
          lifted = "GuideDialog/" + button->object().Name();
        }
      }
      ASSERT_FALSE(lifted.empty()) << "the guide points at nothing";
      Tap(lifted);
      ++m_guideSteps;
      RunFrames(2);
    }
    EXPECT_FALSE(IsOpen("GuideDialog"));
  }

  // Through the coin shop and the billing sheet; the free coins follow the closed shop.
  void BuyCoins() {
    FromMenu("buttonCoinShop", "CoinShopDialog");
    const int coins = NumberIn(TextOf("CoinShopDialog/textIAP099Reward"));
    Tap("CoinShopDialog/buttonBuyCoin099");
    WaitUntilOpen("Sandbox");
    TapWhenReady("buttonBuy");
    WaitUntilOpen("CommonAlert");
    Earn("coin pack", coins);
    NoteBackup();
    CloseDialog("CommonAlert", "buttonDone");
    ExpectBalance();
    CloseDialog("CoinShopDialog");
    WaitUntilOpen("CoinShopDialogNoIAP");
    Wait(kEaseInSeconds);
    const int free = NumberIn(TextOf("CoinShopDialogNoIAP/textWatchReward"));
    TapWhenReady("CoinShopDialogNoIAP/buttonWatchVideo");
    WatchAnyVideo();
    Earn("shop video", free);
    if (IsOpen("CoinShopDialogNoIAP")) CloseDialog("CoinShopDialogNoIAP");
    ToTheTable();
    ExpectBalance();
  }

  // The sale bundle: no more ads, and coins with it.
  void BuyNoAds() {
    // Once the player has won a few deals, the sale stands in for the plain offer.
    FromMenu("buttonSale", "IAPBundleDialog");
    const int coins = NumberIn(TextOf("IAPBundleDialog/coinNumText"));
    Tap("IAPBundleDialog/priceButton");
    WaitUntilOpen("Sandbox");
    TapWhenReady("buttonBuy");
    WaitUntilClosed("IAPBundleDialog");
    Earn("no-ads bundle", coins);
    NoteBackup();
    m_noAds = true;
    if (IsOpen("CommonAlert")) CloseDialog("CommonAlert", "buttonDone");
    if (IsOpen("HomeDialog")) CloseDialog("HomeDialog");
    ToTheTable();
    ExpectBalance();
    OpenMenu();
    EXPECT_FALSE(Exists("HomeDialog/buttonSale")) << "bought once";
    EXPECT_FALSE(Exists("HomeDialog/buttonRemoveAds"));
    CloseDialog("HomeDialog");
  }

  // The other games, whose first visit of the day pays.
  void VisitTheOtherGames() {
    OpenMenu();
    const bool pays = Exists("HomeDialog/goMoreGameAddCoinHint");
    const int coins = pays ? NumberIn(TextOf("HomeDialog/goMoreGameAddCoinHint")) : 0;
    TapWhenReady("HomeDialog/buttonMore");
    WaitUntilOpen("MoreGameDialog", 5);
    Earn("other games", coins);
    Wait(kEaseInSeconds);
    CloseDialog("MoreGameDialog");
    if (IsOpen("HomeDialog")) CloseDialog("HomeDialog");
    ToTheTable();
    ExpectBalance();
  }

  // A friend told of the game through the share sheet.
  void ShareWithAFriend() {
    OpenMenu();
    TapWhenReady("HomeDialog/ButtonFBMessenger");
    WaitUntilOpen("FBMessengerInviteDialog");
    Wait(kEaseInSeconds);
    const int coins = NumberIn(TextOf("FBMessengerInviteDialog/textCoins"));
    Tap("FBMessengerInviteDialog/shareButton");
    WaitUntilOpen("Sandbox");
    TapWhenReady("buttonShare");
    WaitUntilClosed("FBMessengerInviteDialog");
    Earn("share", coins);
    if (IsOpen("HomeDialog")) CloseDialog("HomeDialog");
    ToTheTable();
    ExpectBalance();
  }

  // Away for half a minute: the pause panel offers coins for a video, and says what it paid.
  void PauseAndWatch() {
    Away(30);
    WaitUntilOpen("PausePanel");
    TapWhenReady("PausePanel/buttonWatchVideo");
    WatchAnyVideo();
    WaitUntil([&] { return IsTappable("PausePanel/buttonDone"); });
    Earn("pause video", NumberIn(TextOf("PausePanel/textRewardCount")));
    Tap("PausePanel/buttonDone");
    TapWhenReady("PausePanel/buttonStart");
    WaitUntilClosed("PausePanel");
    ToTheTable();
    ExpectBalance();
  }

  // The progress goes to the social account.
  void UploadToTheAccount() {
    OpenSettings();
    ScrollToRow("SettingDialog/buttonDataMigration");
    WaitUntilOpen("FBRecoverSelectDialog");
    TapWhenReady("FBRecoverSelectDialog/buttonFBLogin");
    WaitUntilOpen("Sandbox");
    TapWhenReady("buttonLogin");
    WaitUntil([&] { return IsTappable("FBRecoverSelectDialog/buttonUpload"); });
    Tap("FBRecoverSelectDialog/buttonUpload");
    WaitUntilOpen("FBRecoverConfirmDialog");
    Wait(kEaseInSeconds);
    TapWhenReady("FBRecoverConfirmDialog/buttonConfirm");
    WaitUntilOpen("CommonAlert");
    CloseDialog("CommonAlert", "buttonDone");
    if (IsOpen("SettingDialog")) CloseDialog("SettingDialog");
    ToTheTable();
    ExpectBalance();
  }

  // The app is updated overnight; its first start pays a bonus.
  void UpdateTheApp() {
    Quit();
    WriteSdkConfig(R"({"testSwitches": ["TestWin"], "appVersion": "1.1.0"})");
    Start();
    WaitUntilOpen("UpdateBonusDialog", 20);
    ToTheTable();
    ExpectBalance();
  }

  // The preferences are lost; the device's cloud copy brings the progress back.
  void LoseThePreferencesAndRestore() {
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
      if (entry.path().filename().string().starts_with("prefs.db")) std::filesystem::remove(entry);
    }
    Start();
    WaitUntilOpen("DeviceRecoverSelectDialog", 20);
    Wait(kEaseInSeconds);
    // The copy is as the last backup left it; what came after it is lost with the preferences.
    EXPECT_EQ(NumberIn(TextOf("DeviceRecoverSelectDialog/goCloud/textCoins")), m_owedAtBackup);
    m_ledger.push_back({"lost since the backup", m_owedAtBackup - Owed()});
    m_wins = m_winsAtBackup;
    TapWhenReady("DeviceRecoverSelectDialog/buttonCloudUse");
    WaitUntilOpen("DeviceRecoverConfirmDialog");
    Wait(kEaseInSeconds);
    TapWhenReady("DeviceRecoverConfirmDialog/buttonConfirm");
    WaitUntilClosed("DeviceRecoverSelectDialog");
    Watch();
    ToTheTable();
    EXPECT_EQ(PrefInt("Player_totalWinCount"), m_wins) << "the wins came back";
    ExpectBalance();
  }

  void DoTheDaysErrand();

  // A new morning: the player comes back to the app, or starts it afresh.
  void NextMorning(bool relaunch) {
    const auto next = floor<days>(driver().Now()) + days{1} + hours{10};
    m_signedToday = 0;
    if (relaunch) {
      Quit();
      m_options.now = next;
      Start();
    } else {
      const auto now = floor<seconds>(driver().Now());
      Away(static_cast<double>((next - now).count()));
    }
    ToTheTable();
    ExpectBalance();
  }

  // Every registered screen element, less those that no screen of the game opens.
  static std::set<std::string> ElementsAPlayerReaches() {
    const std::set<std::string> kNeverOpened = {
        // Kept with their behaviour, but nothing opens them: an older menu, the in-game settings
        // (the bar opens the home settings), the paid shuffle, the encouragement, the star's
        // flight to the chest, the invitation to update, and the speech bubble.
        "PauseDialog", "InGameSettingDialog", "ShuffleDialog", "EncourageDialog",
        "StarFlyToBoxDialog", "NewUpdateDialog", "TextDialog",
        // The welcome-back wheel and chest pay what a game server granted, which never happens.
        "RetainLuckySpinDialog", "RetainChestDialog",
        // The developer menu, behind a test switch that players do not have.
        "TestDialog",
        // A cover for scene loads that no screen uses.
        "SceneTransition"};
    std::set<std::string> names;
    const GameDefines& defines = *GameDefines::S();
    for (const auto& group : defines.m_allUIDialogs) names.emplace(NameOf(group.name));
    for (const auto& group : defines.m_allUINotifications) names.emplace(NameOf(group.name));
    for (const auto& group : defines.m_allUIGlobalControls) names.emplace(NameOf(group.name));
    for (const std::string& name : kNeverOpened) {
      EXPECT_EQ(names.erase(name), 1u) << name << " is no longer registered";
    }
    return names;
  }

  std::set<std::string> m_reached;
  std::vector<Entry> m_ledger;
  engine::Owner m_watcher;
  int m_day = 1;
  int m_wins = 0;
  int m_chestsOpened = 0;
  int m_goalsClaimed = 0;
  int m_challengesWon = 0;
  int m_spins = 0;
  int m_gameSpins = 0;
  int m_spinsDoubled = 0;
  int m_flips = 0;
  int m_multiplesTaken = 0;
  int m_resultChestsTaken = 0;
  int m_signedToday = 0;
  int m_topUps = 0;
  int m_signInPanel = 0;
  int m_guideSteps = 0;
  bool m_noAds = false;
  int m_owedAtBackup = 0;
  int m_winsAtBackup = 0;
};

// What else the player does on a day of the month.
void MonthInTheLife::DoTheDaysErrand() {
  switch (m_day) {
    case 1:
      return LookAround();
    case 2:
      return BuyAWinAnimationAndACard();
    case 3:
      return OpenTheBagFromTheBar();
    case 4:
      return BuyCoins();
    case 5:
      return VisitTheOtherGames();
    case 6:
      return PauseAndWatch();
    case 7:
      return ThinkAboutAnotherSuitCount();
    case 8:
      return MeetADeadEnd();
    case 9:
      return SpendADayInGerman();
    case 10:
      return UseTheWandOffline();
    case 11:
      return ShareWithAFriend();
    case 13:
      return UploadToTheAccount();
    case 15:
      return BuyNoAds();
    case 17:
      return UpdateTheApp();
    case 20:
      return LoseThePreferencesAndRestore();
    default:
      return;
  }
}

TEST_F(MonthInTheLife, ThirtyDaysByTapsKeepTheCoinsInStepWithTheLedger) {
  Start();
  ToTheTable();
  ExpectBalance();
  {
    const int fullBefore = FullTopTiers();
    PlayToWin(true);
    LeaveTheWinCounting(fullBefore, false);
  }
  for (m_day = 1; m_day <= kDays; ++m_day) {
    if (m_day > 1) NextMorning(m_day % 3 == 0);
    TakeTodaysSignIn();
    if (m_day % 5 == 2) WatchTheGoalVideo();
    PlayTodaysChallenge(m_day % 10 == 5 || m_day == kFirstOfApril);
    WinGradedDeals(2);
    if (m_day % 4 == 1) TopUpTodaysSignIn();
    if (m_day % 2 == 0) SpinFromTheMenu();
    SpinInTheGame();
    if (m_day % 3 == 1) FlipCards();
    DoTheDaysErrand();
  }
  // Every day's challenge was won on its day; the month's end started April's calendar.
  EXPECT_EQ(m_challengesWon, kDays);
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_3"), kFirstOfApril - 1);
  EXPECT_EQ(PrefInt("Task_6_Medals_2026_4"), kDays - kFirstOfApril + 1);
  // What the ledger holds came from every kind of reward.
  const std::pair<const char*, int> kinds[] = {
      {"star chests", m_chestsOpened},   {"goal chests", m_goalsClaimed},
      {"menu spins", m_spins},           {"game spins", m_gameSpins},
      {"doubled spins", m_spinsDoubled}, {"flip games", m_flips},
      {"multiples", m_multiplesTaken},   {"result chests", m_resultChestsTaken},
      {"sign-in top-ups", m_topUps},     {"guide steps", m_guideSteps}};
  for (const auto& [kind, count] : kinds) EXPECT_GT(count, 0) << kind;
  std::vector<std::string> unreached;
  std::ranges::set_difference(ElementsAPlayerReaches(), m_reached, std::back_inserter(unreached));
  EXPECT_THAT(unreached, testing::IsEmpty());
}

}  // namespace
