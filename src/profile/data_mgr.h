#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "framework/defines/common_data_mgr.h"
#include "framework/singleton/singleton.h"

class AdInfo;
class Difficulty;
class GameInfo;
class Player;
class Record;
class S3Config;
class Settings;
class TAData;
class Theme;

// Owns the records of the player's persistent state and tells them when the day or the data
// version changes. A record lasts only until the next Reset, so ask for it at every use.
class DataMgr : public Korva::TSingleton<DataMgr>, public CommonDataMgrDelegate {
 public:
  class GameData : public engine::Owner {
   public:
    virtual void OnNewDay() {}
    // Once a second of game time.
    virtual void OnUpdateTime() {}
    virtual void OnVersionUpgrade(const std::string& /*oldVersion*/) {}
  };

  Player& player();
  Settings& settings();
  GameInfo& gameInfo();
  Theme& theme();
  AdInfo& adInfo();
  S3Config& s3Config();
  Record& record();
  Difficulty& difficulty();
  TAData& taData();

  // Forgets what the records hold in memory; what they stored stays.
  void Reset();
  // The game manager calls these two: every frame, and on leaving or entering the foreground.
  void Update();
  void OnApplicationPause(bool pauseStatus);

  void CheckNewDay();
  void CheckUpgrade();
  // Once every record has turned the day: in play at midnight, or on coming back after it.
  engine::Event<> eventNewDay;
  // The stored data version, when it is older than this build's.
  std::optional<std::string> GetIsUpgradeFromVersion();

  void OnSingletonInit() override;
  bool GetIsOpenSound() override;
  void SetAverageFps(float fps) override;
  int GetTotalPlayCount() override;
  int GetTotalWinCount() override;
  int GetTodayWatchVideoCount() override;
  void SetTodayWatchVideoCount(int count) override;

 private:
  static constexpr float kTickInterval = 1;

  struct Records {
    std::unique_ptr<GameData> player, settings, gameInfo, theme, adInfo, s3Config, record,
        difficulty, taData;
  };

  float m_timer = kTickInterval;
  Records m_records;
};
