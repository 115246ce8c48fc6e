/*
 * Plays whole deals: from the launch to a table clear of dialogs, through the solver's moves, then
 * past the rewards and the result to the next deal. Input goes through GameTest's taps and drags,
 * while GameMgr's round and table UI tell how far the game is. A move can end the round and make
 * playing() null, so it has to be asked again after each one.
 */
#include "support/table_journey.h"

#include <fmt/format.h>

#include <ranges>

#include "features/daily_goals/daily_goal_buttons.h"
#include "game/game_mgr.h"
#include "game/menus/button_mode.h"
#include "seeds/solver.h"

using CardGame::Spider::Round;
using CardGame::Spider::Table;

Round* TableJourney::playing() { return GameMgr::S()->playingRound(); }

// Needs a table in play, as the pointer is dereferenced; ask playing() first where that is not
// certain.
CardGame::Spider::SpiderTableCanvas& TableJourney::tableUI() {
  return *GameMgr::S()->playingTableUI;
}

void TableJourney::LaunchToTable() {
  Launch();
  WaitUntilTable();
}

// What a player does with a dialog that the launch puts over the table: keeps the progress on
// this device, or closes it.
bool TableJourney::CloseALaunchDialog() {
  for (const std::string& name : OpenElements() | std::views::reverse) {
    // The first tappable button wins, so the order is a choice: a dialog with both buttonLocalUse
    // and buttonClose keeps the local progress. One call taps one button at most.
    for (const char* button : {"buttonLocalUse", "buttonConfirm", "doneButtonNew", "buttonClose"}) {
      const std::string path = name + "/" + button;
      if (!IsTappable(path)) continue;
      Tap(path);
      return true;
    }
  }
  return false;
}

void TableJourney::WaitUntilTable() {
  const auto isReady = [&] {
    return IsTappable("buttonUndo") && playing() && !tableUI().IsAnimating();
  };
  constexpr int kDialogsAtMost = 8;
  // Each pass deals with one dialog at most, and a second open element is taken as the sign of
  // one. After eight passes the wait below the loop decides, and fails the test if the table is
  // still not ready.
  for (int closed = 0; closed < kDialogsAtMost; ++closed) {
    // The launch's own dialogs open within a few seconds; the table is ready by then if nothing
    // covers it.
    WaitUntil([&] { return isReady() || OpenElements().size() > 1; }, kPatience);
    if (isReady()) break;
    // Some hand out their reward first, and take a tap only when they have.
    Wait(kLaunchDialogSeconds);
    // This condition acts as well as tests: it taps as soon as some button can be tapped. isReady
    // comes first, so nothing is tapped once the table is ready.
    WaitUntil([&] { return isReady() || CloseALaunchDialog(); }, kCeremonySeconds);
  }
  WaitUntil(isReady);
  // The table lays a resumed deal out a moment after the bars come.
  Wait(kLayOutSeconds);
}

void TableJourney::WaitUntilSettled() {
  WaitUntil([&] { return !tableUI().IsAnimating() && !IsOpen("ControlBlock"); });
}

std::string TableJourney::CardName(const CardGame::Card& card) {
  return "C_" + std::to_string(card.cardID);
}

void TableJourney::Play(const seeds::Move& move) {
  const Table& table = playing()->table();
  if (move.IsDeal()) {
    // Deals from the first hand pile that still has cards.
    for (size_t i = 0; i < table.hand.piles.size(); ++i) {
      if (table.hand.piles[i].Count() > 0) return Tap(fmt::format("goHandPile{}", i));
    }
    FAIL() << "the stock is empty";
  }
  const auto& source = table.tableau.piles.at(move.from);
  const auto& target = table.tableau.piles.at(move.to);
  // The card to grip is the first of those that move: with 6 cards in the pile and a move of 3, it
  // is index 3, and the two after it go along.
  const std::string from = CardName(*source.GetCardAtIndex(source.Count() - move.count));
  // An empty pile has no card to drop on, so its background is the target, such as
  // goTableauPiles4/rtPileBg.
  const std::string to =
      target.Top() ? CardName(*target.Top()) : fmt::format("goTableauPiles{}/rtPileBg", move.to);
  Drag(from, to);
}

seeds::Moves TableJourney::SolvePlaying() {
  std::optional<seeds::Moves> moves = seeds::Solve(playing()->table());
  EXPECT_TRUE(moves) << "the deal has no win";
  return moves.value_or(seeds::Moves{});
}

void TableJourney::PlayToWin(bool acceptAutoComplete) {
  // Solved once from the table as it stands, so each move relies on all those before it having
  // been made.
  const seeds::Moves moves = SolvePlaying();
  for (const seeds::Move& move : moves) {
    const int movesBefore = playing()->moves();
    Play(move);
    // The winning move may already have ended the round, and WaitUntilSettled needs its table. The
    // same test follows the settling, before moves() is read.
    if (!playing()) break;
    WaitUntilSettled();
    if (IsOpen("AutoCompleteNotification")) {
      Wait(0.5);
      Shot("auto_complete_notification");
      TapWhenReady(acceptAutoComplete ? "AutoCompleteNotification/buttonOK"
                                      : "AutoCompleteNotification/buttonClose");
      WaitUntilClosed("AutoCompleteNotification");
      // The game plays the rest itself, so the solver's remaining moves are dropped. After a
      // refusal the loop goes on with them.
      if (acceptAutoComplete) break;
    }
    if (!playing()) break;
    // A refused drag leaves the count unchanged. Stopping here names that move, instead of failing
    // later on a table that no longer matches the solution.
    ASSERT_GT(playing()->moves(), movesBefore) << "refused: " << move.Text();
  }
  if (acceptAutoComplete) {
    EXPECT_FALSE(Exists("buttonUndo")) << "the bar goes while the deal plays itself";
    EXPECT_TRUE(ButtonMode::S()->bDisable);
    EXPECT_TRUE(ButtonDaily::S() && ButtonDaily::S()->bDisable)
        << "the goals wait until the deal has played itself";
    WaitUntil([&] { return !playing(); }, 60);
  }
  ASSERT_FALSE(playing()) << "the deal is still in play";
}

// LeaveTheRewards handles each of these but ResultDialog in a branch of its own. A screen added
// here needs a branch there too, or it would be taken for the result.
bool TableJourney::AtAWinScreen() {
  return IsOpen("ResultDialog") || IsOpen("LevelUpDialog") || IsOpen("DailyGoalDialog") ||
         IsOpen("InGameDailyChallengeDialog") || IsOpen("StarChest");
}

void TableJourney::ClaimStarChest() {
  TapWhenReady("StarChest/buttonClaim", 20);
  WaitUntilClosed("StarChest");
}

int TableJourney::CollectGoalChests() {
  int chests = 0;
  while (true) {
    // Ends either with a reward to take or with the goal dialog gone. Two chests make two passes
    // that tap, and a third that returns 2.
    WaitUntil([&] { return IsOpen("DailyGoalRewardDialog") || !IsOpen("DailyGoalDialog"); }, 20);
    if (!IsOpen("DailyGoalRewardDialog")) return chests;
    ++chests;
    TapWhenReady("DailyGoalRewardDialog/buttonDone");
    WaitUntilClosed("DailyGoalRewardDialog");
  }
}

// The screens may come in any order or not at all, so each pass handles one that is open and looks
// again. ResultDialog ends the loop only when none of the others is open.
void TableJourney::LeaveTheRewards() {
  while (true) {
    // The best score goes by itself when the win animation ends.
    WaitUntil([&] { return AtAWinScreen(); }, 60);
    if (IsOpen("LevelUpDialog")) {
      TapWhenReady("LevelUpDialog/buttonDone");
      WaitUntilClosed("LevelUpDialog");
    } else if (IsOpen("InGameDailyChallengeDialog")) {
      // Not tapped: this one has to close by itself within 20 seconds.
      WaitUntilClosed("InGameDailyChallengeDialog", 20);
    } else if (IsOpen("StarChest")) {
      ClaimStarChest();
    } else if (IsOpen("DailyGoalDialog")) {
      CollectGoalChests();
    } else {
      return;
    }
  }
}

void TableJourney::LeaveTheWin() {
  LeaveTheRewards();
  WaitUntilOpen("ResultDialog");
  // From the second win on, an interstitial may come with the result; it closes at a tap.
  constexpr char kDone[] = "ResultDialog/buttonDone";
  WaitUntil([&] { return IsInteractable(kDone) || IsOpen("Sandbox"); }, 15);
  if (IsOpen("Sandbox")) {
    Tap("540,960");
    WaitUntilClosed("Sandbox");
  }
  TapWhenInteractable(kDone);
  // The result leads either to a reward dialog or straight to a new round. Requiring ResultDialog
  // to be closed keeps a round from counting while the result is still up.
  WaitUntil([&] { return IsOpen("ResultRewardDialog") || (!IsOpen("ResultDialog") && playing()); },
            15);
  if (IsOpen("ResultRewardDialog")) TapWhenInteractable("ResultRewardDialog/buttonClose");
  WaitUntilTable();
}

// The object must have a Button, as it is dereferenced. Both tests count: the button has to accept
// input, and the driver has to be able to reach it.
bool TableJourney::IsInteractable(std::string_view path) {
  const Ref<Object> found = driver().Find(path);
  return found && found->Get<Button>()->IsInteractable() && IsTappable(path);
}

void TableJourney::TapWhenInteractable(std::string_view path, double limit) {
  WaitUntil([&] { return IsInteractable(path); }, limit);
  Tap(path);
}
