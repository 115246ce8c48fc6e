#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/prefs/stored_property.h"
#include "platform/analytics/sdk_adjust.h"
#include "profile/data_mgr.h"
#include "profile/level_table.h"
#include "profile/stored_count.h"

// The player's progress: coins, experience, name and the counters of finished deals.
class Player : public DataMgr::GameData {
 public:
  Player() { PreloadDatas(); }

  // Setting the balance or the experience announces nothing; screens use UIMgr::AddCoins.
  int coins() const { return m_coins.Get(); }
  void SetCoins(int coins) { m_coins.Set(coins); }
  int totalExp() const { return m_totalExp.Get(); }
  void SetTotalExp(int exp) { m_totalExp.Set(exp); }
  int level() const { return GetLevelOfExp(totalExp()); }

  std::string name() const { return m_name.Get(); }
  // Sends RefreshName.
  void SetName(const std::string& name);

  int totalPlayCount() const { return m_totalPlayCount.Get(); }
  void SetTotalPlayCount(int count) { m_totalPlayCount.Set(count); }
  int totalWinCount() const { return m_totalWinCount.Get(); }
  void SetTotalWinCount(int count);
  int totalRandomPlayCount() const { return m_totalRandomPlayCount.Get(); }
  void SetTotalRandomPlayCount(int count) { m_totalRandomPlayCount.Set(count); }
  int totalRandomWinCount() const { return m_totalRandomWinCount.Get(); }
  void SetTotalRandomWinCount(int count) { m_totalRandomWinCount.Set(count); }
  int dailyPlayCount() const { return m_dailyPlayCount.Get(); }
  void SetDailyPlayCount(int count) { m_dailyPlayCount.Set(count); }
  int dailyWinCount() const { return m_dailyWinCount.Get(); }
  void SetDailyWinCount(int count) { m_dailyWinCount.Set(count); }
  void SetLastRandomDealIsWin(bool isWin) { m_lastRandomDealIsWin.Set(isWin); }
  void SetLastDealIsWin(bool isWin) { m_lastDealIsWin.Set(isWin); }

  // Whether the wand has been offered to a stuck player; the control bar shows it from then on.
  bool failedTimes() const { return m_failedTimes.Get(); }
  void SetFailedTimes(bool failed) { m_failedTimes.Set(failed); }
  bool first_move() const { return m_firstMove.Get(); }
  void SetFirstMove(bool made) { m_firstMove.Set(made); }

  // Whole days since the first day of play, which is the day this is first asked.
  int days() const;

  std::string account_id() const { return m_accountId.Get(); }
  // Logs in to analytics, first making an account id as soon as the device has an id of its own.
  void LoadAccountId();

  // Coins that are in the balance already but have yet to fly to the counter.
  int undisplayedCoins() const { return m_undisplayedCoins; }
  void SetUndisplayedCoins(int coins) { m_undisplayedCoins = coins; }

  int GetLevelOfExp(int exp) const { return m_levels.LevelOf(exp); }
  // The experience at which the level begins.
  int GetLevelNeededTotalExp(int level) const { return m_levels.StartOf(level); }
  // How much of that total lies within its level, and how much the whole level takes (at least 1).
  int GetCurrentLevelExp(int totalExp) const;
  int GetNextLevelNeededExp(int totalExp) const;
  void SetTestLevel(int level) { SetTotalExp(GetLevelNeededTotalExp(level)); }

  // The balance and level of a cloud backup; false when it lacks either.
  bool ParseBackedupData(const JsonNode& node, int& coins, int& level) const;

  static engine::Sprite GetTrophyIconByLevel(int level);
  static engine::Sprite GetTrophyBaseByLevel(int level);
  static engine::Sprite GetTrophyTitleByLevel(int level);

  void OnNewDay() override;

  // The price of the wand that is at work, charged when it has finished.
  int useCoinMagic = 0;

 private:
  static std::string Key(const char* name) { return std::string("Player_") + name; }

  void PreloadDatas();
  void AttributionChangedCallback(const SDKAdjust::Attribution& attribution);
  void SetTaData(const std::string& adid);

  const StoredCount m_coins{Key("coins")};
  const StoredCount m_totalExp{Key("totalExp")};
  const StoredCount m_totalPlayCount{Key("totalPlayCount")};
  const StoredCount m_totalWinCount{Key("totalWinCount")};
  const StoredCount m_totalRandomPlayCount{Key("totalRandomPlayCount")};
  const StoredCount m_totalRandomWinCount{Key("totalRandomWinCount")};
  const StoredCount m_dailyPlayCount{Key("dailyPlayCount")};
  const StoredCount m_dailyWinCount{Key("dailyWinCount")};
  const StoredProperty<bool> m_lastRandomDealIsWin{Key("lastRandomDealIsWin")};
  const StoredProperty<bool> m_lastDealIsWin{Key("lastDealIsWin")};
  const StoredProperty<bool> m_failedTimes{Key("failedTimes")};
  const StoredProperty<bool> m_firstMove{Key("first_move")};
  const StoredProperty<std::string> m_name{Key("playerName"), "Player"};
  const StoredProperty<std::string> m_accountId{Key("account_id")};

  int m_undisplayedCoins = 0;
  LevelTable m_levels;
};
