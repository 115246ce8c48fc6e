#pragma once

#include <string>

#include "framework/prefs/stored_property.h"
#include "profile/data_mgr.h"
#include "profile/stored_count.h"

// Facts about the app rather than the player.
class GameInfo : public DataMgr::GameData {
 public:
  bool isSharedToday() const { return m_isSharedToday.Get(); }
  void SetIsSharedToday(bool shared) { m_isSharedToday.Set(shared); }
  int showRatePanelCount() const { return m_showRatePanelCount.Get(); }
  void SetShowRatePanelCount(int count) { m_showRatePanelCount.Set(count); }
  // True until that screen has rolled through its list once, to show that it scrolls.
  bool bStaticsRoll() const { return m_staticsRoll.Get(); }
  void SetBStaticsRoll(bool pending) { m_staticsRoll.Set(pending); }
  bool bSettingRoll() const { return m_settingRoll.Get(); }
  void SetBSettingRoll(bool pending) { m_settingRoll.Set(pending); }

  // Drawn from the remote list on the first run, and moved along the remote change list later.
  const std::string& abVersion();

  // Keeps the lowest rate seen, and reports the first few really low ones.
  void SetAverageFps(float fps);
  int avg_fps() const;
  int ins_fps() const;

  void OnNewDay() override { SetIsSharedToday(false); }

  // Cleared by the first game page after each pass through the loading scene.
  bool firstAppLaunch = true;

 private:
  static std::string Key(const char* name) { return std::string("GameInfo_") + name; }

  const StoredProperty<bool> m_isSharedToday{Key("isSharedToday")};
  const StoredCount m_showRatePanelCount{Key("showRatePanelCount")};
  const StoredProperty<bool> m_staticsRoll{Key("bStaticsRoll"), true};
  const StoredProperty<bool> m_settingRoll{Key("bSettingRoll"), true};
  const StoredProperty<float> m_lowestFps{Key("averageFps"), 100, BackedUp::No};
  const StoredProperty<float> m_postedFps{Key("postedLowerAverageFps"), 30, BackedUp::No};

  std::string m_abVersion;
  int m_nMaxPostFPSTime = 3;
};
