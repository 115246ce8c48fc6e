#pragma once

#include <string>

#include "cardgame/spider/rules/round.h"
#include "cardgame/spider/view/spider_table_canvas.h"
#include "seeds/replay.h"
#include "support/game_test.h"

// A journey that plays deals on the table by real drags and taps, following the solver's
// solution.
class TableJourney : public GameTest {
 protected:
  static constexpr double kLayOutSeconds = 0.5;
  static constexpr double kLaunchDialogSeconds = 1.5;  // A dialog has eased in and takes taps.
  static constexpr double kCeremonySeconds = 20;

  static CardGame::Spider::Round* playing();
  static CardGame::Spider::SpiderTableCanvas& tableUI();

  // Until the bars are up and the table takes input, closing what the launch shows over it.
  void LaunchToTable();
  void WaitUntilTable();
  bool CloseALaunchDialog();
  void WaitUntilSettled();

  static std::string CardName(const CardGame::Card& card);

  // As the player would: drags the run onto its target, or taps the stock.
  void Play(const seeds::Move& move);
  seeds::Moves SolvePlaying();

  // Plays the solution until the deal is won, or until the offer to finish automatically, which it
  // accepts or declines.
  void PlayToWin(bool acceptAutoComplete = false);
  // From the best score to the next deal, closing each screen as it comes.
  void LeaveTheWin();
  // Through level-up, the daily challenge's win, the star chest and the goal chests, to the
  // results.
  void LeaveTheRewards();
  bool AtAWinScreen();
  // Claims the star chest that is open, and waits for its rewards to fly. A journey that counts
  // the rewards takes them its own way.
  virtual void ClaimStarChest();
  // Collects every chest that the goal dialog hands out, until it closes; gives their number.
  virtual int CollectGoalChests();

  // A button that appears before it may be pressed.
  bool IsInteractable(std::string_view path);
  void TapWhenInteractable(std::string_view path, double limit = 15);

  int PrefInt(std::string_view key) { return Pref<int>(key).value_or(0); }
};
