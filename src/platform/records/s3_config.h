#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "profile/data_mgr.h"

// The game's remote settings, each with its key and its default. Every call asks the service.
class S3Config : public DataMgr::GameData {
 public:
  // Versions with their weights, in the order listed.
  using ABWeights = std::vector<std::pair<std::string, int>>;
  // From the old version to the new.
  using ABChanges = std::map<std::string, std::string>;

  bool GetAutoShowRate() const;
  // In percent.
  int GetRateInStoreProb() const;
  int GetRate5StarInStoreProb() const;

  int GetMoreGameEntranceLevelLimit() const;
  int GetMoreGameStartCacheLevelLimit() const;
  int GetBannerStartCacheLevelLimit() const;
  int GetShowMoreGameDayLimit() const;

  bool GetRemoveAdsButtonIsActive() const;
  bool GetShareIsOpen() const;
  bool GetShareHasReward() const;
  bool GetNotificationSettingIsOpen() const;

  int GetResultBoxAppearInterval() const;
  int GetHomeSpinButtonAppearInterval() const;
  int GetGameSpinButtonAppearInterval() const;
  // In seconds.
  int GetSpinButtonRecurrenceInterval() const;
  float GetPauseFullScreenTime() const;

  int GetOneDayMaxLuckySpinCount() const;
  int GetOneDayMaxFlipCardCount() const;
  int GetUpdateBonusThisVersion() const;

  ABWeights GetABVersionOriginal() const;
  std::optional<ABChanges> GetABVersionChange() const;
  // Whether this player gets the variant game defines.
  bool ABVersionIsOn() const;
};
