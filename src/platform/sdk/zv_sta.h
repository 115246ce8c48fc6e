#pragma once

#include <string>

// The statistics SDK, which also hands out the token that each ad request carries. Keeps the A/B
// version and the payments of the last seven days played.
class ZVSta {
 public:
  // Plain numbers, unlike the bits of ZVAd::AdType.
  enum class AdType {
    Banner,
    Hbanner,
    Interstitial,
    Rewardedvideo,
    Native,
    Spread,
    Bbanner,
    Splash
  };
  enum class IapType { Dollars, Coins };
  enum class NoticeType {
    DailyChallenge = 1,
    Wakeup,
    DailyReward,
    DailyTask,
    NextDayNoon,
    NormalNight,
    SaturdayNoon,
  };

  static void Start(const std::string& appId);
  static void Start(const std::string& appId, const std::string& deviceId,
                    const std::string& abtest, const std::string& version,
                    const std::string& extra);
  static bool IsStarted();

  static std::string GetABVersion();
  static void SetABVersionByCloud(const std::string& abversion);
  static bool IsABVersionOn(int index);
  // The first three parts; those that are missing are empty.
  static std::string GetAppVersionOfABVersion();

  // In lower case.
  static std::string GetCountryCode();
  static bool ShouldTrackIap();

  static std::string GetToken(int adId, int levelId);
  static void OnAdPresent(const std::string& token, AdType adType, bool shown);
  static void ClientPushAwoke(NoticeType type, double time, double awakeTime);
  static void OnPay(float value, int payId, int levelId, IapType type, const std::string& extra);
  static void OnPlayLevel(int levelId, const std::string& extra);
  static void OnLevelEnd(int levelId, bool passed, int moves, const std::string& extra);
  static void OnEvent(int eventId, int levelId, const std::string& extra);
  static void OnUserData(const std::string& json);
};
