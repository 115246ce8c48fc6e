#pragma once

#include <cstdint>

#include "ads/ad_policies.h"

// What the ad manager knows of each placement: the tables of "datas/ad", read on the first query,
// under remote overrides that are read at every query. A placement that lacks a row it needs is
// switched off, never opens or has no delay to offer.
class AdConfig {
 public:
  static constexpr int64_t kAnyPlatform = -1;

  bool GetAdSwitchConfig(AdId id);
  // Compared with the win count plus 1.
  int GetAdOpenLevelConfig(AdId id);
  // Seconds before an interstitial's overlay opens.
  std::optional<float> GetAdDelay(AdId id);
  int GetAdRequireNums(AdId id);
  int64_t GetAdPlatformFilter(AdId id);
  AdCoolDownPolicy GetAdCoolDownPolicy(AdId id);
  std::optional<AdFillPolicy> GetAdFillPolicy(AdId id);
  int GetOneDayMaxVideoCount() const;

  static std::string GetFillPolicyS3Key(const std::string& adShortType, const std::string& adName,
                                        const std::string& countryCode);
  std::optional<AdFillPolicy> ParseStrToAdFillPolicy(std::string_view policyStr);
  void ReadDefaultAdConfig();

 private:
  struct AdToken {
    std::string RemoteKey(const char* prefix) const { return prefix + adShortType + "_" + adName; }

    std::string adShortType;
    std::string adName;
  };
  struct AdSwitch {
    bool isOn = false;
    bool supportNoAd = false;
  };
  using PolicyNames = std::map<std::string, std::string>;

  void ReadAdTypes();
  void ReadPlacements();
  void ReadCoolDowns();
  void ReadFills();
  const AdToken* TokenOf(AdId id);
  std::string FillPolicyName(const AdToken& token) const;

  bool m_loaded = false;
  AdFillPolicy::Codes m_adTypeCodes;
  std::map<AdId, AdToken> m_adTokensDic;
  std::map<AdId, AdSwitch> m_adSwitchDic;
  std::map<AdId, int> m_adLevelDic;
  std::map<AdId, float> m_adDelayDic;
  std::map<AdId, int> m_adRequireNumsDic;
  std::map<AdId, int64_t> m_adPlatformFilterDic;
  std::map<AdId, std::string> m_adCoolDownDic;
  std::map<std::string, AdCoolDownPolicy> m_adCoolDownPolicyDic;
  std::map<std::string, AdFillPolicy> m_adFillPolicyDic;
  PolicyNames m_adBasicPolicyStringDic;
  PolicyNames m_adTokenPolicyStringDic;
};
