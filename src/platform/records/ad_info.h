/*
 * Keeps ad-related state with three lifetimes. Daily values are stored and reset by OnNewDay,
 * first-use flags are stored and survive it, and the remaining counts and marks live only in
 * memory. Callers do the counting themselves: they read a value, change it and set it back.
 */
#pragma once

#include <optional>

#include "framework/prefs/stored_property.h"
#include "profile/data_mgr.h"

// The day's counters and the first-use flags of whatever is paid for with ads or limited per day.
class AdInfo : public DataMgr::GameData {
 public:
  // The prefix keeps these names apart from other stored data: "todayFlipCardCount" is stored as
  // "AdInfo_todayFlipCardCount". Changing the prefix or a name leaves values already saved unread,
  // and the property starts from its default again.
  static std::string Key(const std::string& name) { return "AdInfo_" + name; }

  // Callers add to the count by passing the new total, for example
  // SetTodayWatchVideoCount(todayWatchVideoCount() + 1).
  int todayWatchVideoCount() const { return m_todayWatchVideoCount.Get(); }
  void SetTodayWatchVideoCount(int count) { m_todayWatchVideoCount.Set(count); }
  int todayLuckySpinCount() const { return m_todayLuckySpinCount.Get(); }
  void SetTodayLuckySpinCount(int count) { m_todayLuckySpinCount.Set(count); }
  bool todayFirstInGameSpin() const { return m_todayFirstInGameSpin.Get(); }
  void SetTodayFirstInGameSpin(bool first) { m_todayFirstInGameSpin.Set(first); }
  int todayFlipCardCount() const { return m_todayFlipCardCount.Get(); }
  void SetTodayFlipCardCount(int count) { m_todayFlipCardCount.Set(count); }
  bool todayOpenedMoreGame() const { return m_todayOpenedMoreGame.Get(); }
  void SetTodayOpenedMoreGame(bool opened) { m_todayOpenedMoreGame.Set(opened); }

  // The three firstOf flags start true and are not touched by OnNewDay; once set to false they
  // stay so until a caller sets them again.
  bool firstOfMagicNormal() const { return m_firstOfMagicNormal.Get(); }
  void SetFirstOfMagicNormal(bool first) { m_firstOfMagicNormal.Set(first); }
  bool firstOfMagicDead() const { return m_firstOfMagicDead.Get(); }
  void SetFirstOfMagicDead(bool first) { m_firstOfMagicDead.Set(first); }
  bool firstOfShuffle() const { return m_firstOfShuffle.Get(); }
  void SetFirstOfShuffle(bool first) { m_firstOfShuffle.Set(first); }

  // Not stored. Each count starts at its remote interval, so the first offer needs no waiting.
  int countTimesOfHomeSpinButton();
  // A value set before the first read wins, and the remote interval is then never asked for.
  void SetCountTimesOfHomeSpinButton(int count) { m_countTimesOfHomeSpinButton = count; }
  int countTimesOfGameSpinButton();
  void SetCountTimesOfGameSpinButton(int count) { m_countTimesOfGameSpinButton = count; }
  int countTimesOfResultBox();
  void SetCountTimesOfResultBox(int count) { m_countTimesOfResultBox = count; }
  // The Unix second of the pause panel's last interstitial; not stored.
  double lastShowPauseFullSecs() const { return m_lastShowPauseFullSecs; }
  void SetLastShowPauseFullSecs(double seconds) { m_lastShowPauseFullSecs = seconds; }

  // Resets only the five stored daily values. A new daily property must be added there as well, or
  // it will carry over to the next day.
  void OnNewDay() override;

  bool isMoreGameCached = false;
  bool isMoreBannerCached = false;
  int magicWandCount = 0;  // Offers made in this deal after it got stuck.

 private:
  // Day counters are marked BackedUp::No, unlike the first-use flags below, which take the
  // default. The second argument is the value read while nothing is stored, and it must match what
  // OnNewDay sets.
  const StoredProperty<int> m_todayWatchVideoCount{Key("todayWatchVideoCount"), 0, BackedUp::No};
  const StoredProperty<int> m_todayLuckySpinCount{Key("todayLuckySpinCount"), 0, BackedUp::No};
  const StoredProperty<bool> m_todayFirstInGameSpin{Key("todayFirstInGameSpin"), true,
                                                    BackedUp::No};
  const StoredProperty<int> m_todayFlipCardCount{Key("todayFlipCardCount"), 0, BackedUp::No};
  const StoredProperty<bool> m_todayOpenedMoreGame{Key("todayOpenedMoreGame"), false, BackedUp::No};
  const StoredProperty<bool> m_firstOfMagicNormal{Key("firstOfMagicNormal"), true};
  const StoredProperty<bool> m_firstOfMagicDead{Key("firstOfMagicDead"), true};
  const StoredProperty<bool> m_firstOfShuffle{Key("firstOfShuffle"), true};

  // Empty until first read or set, which is why the readers above are not const.
  std::optional<int> m_countTimesOfHomeSpinButton;
  std::optional<int> m_countTimesOfGameSpinButton;
  std::optional<int> m_countTimesOfResultBox;
  double m_lastShowPauseFullSecs = 0;
};
