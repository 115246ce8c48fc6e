/*
 * Answers questions about the game's setup by looking up a key in NyAppConfig, with a fallback
 * passed along. Some answers also depend on the device's country, on IAP support or on the AB
 * version. List settings arrive as bracketed text, which Items and Pairs cut up anew on each call,
 * as nothing is cached here.
 */
#include "platform/records/s3_config.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "platform/bridge/kv_jni.h"
#include "platform/sdk/zv_sta.h"
#include "platform/services/ny_app_config.h"

namespace {

// Function pointers carry no default arguments, so the calls below have to spell out their
// fallback.
constexpr auto Number = NyAppConfig::GetGameFunctionSettingInt;
constexpr auto Switch = NyAppConfig::GetGameFunctionSettingBool;

std::string ListText(const char* key, const char* fallback = "[]") {
  return NyAppConfig::GetGameFunctionSettingString(key, fallback);
}

// Of "[a,b,c]".
std::vector<std::string> Items(std::string_view list) {
  // The outer characters are dropped without a look at them: "[US,CA]" becomes "US,CA" and "[]"
  // becomes an empty text. The size check keeps an empty text away from substr(1, ...), which
  // would throw.
  if (list.size() > 1) list = list.substr(1, list.size() - 2);
  return engine::Split(list, ',');
}

// Of "[a:b,c:d]", without the items that are not pairs.
std::vector<std::pair<std::string, std::string>> Pairs(std::string_view list) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& item : Items(list)) {
    const auto halves = engine::Split(item, ':');
    if (halves.size() == 2) pairs.emplace_back(halves[0], halves[1]);
  }
  return pairs;
}

}  // namespace

bool S3Config::GetAutoShowRate() const {
  const auto hidden = Items(ListText("69_RateHiddenCountries"));
  const std::string country = KVJni::GetCountryCode();
  // An empty list has one empty item, which must not match a device without a country.
  const bool listed = !country.empty() && std::ranges::count(hidden, country) > 0;
  // "ALL" counts just as the first item, and then hides the prompt even on a device without a
  // country. "[US,ALL]" still shows it in DE. The call to front() relies on Items giving at least
  // one item.
  return hidden.front() != "ALL" && !listed;
}

int S3Config::GetRateInStoreProb() const {
  const std::string country = KVJni::GetCountryCode();
  for (const auto& [code, text] : Pairs(ListText("69_RateInStoreCountry"))) {
    // The first readable pair for the country wins. With "[US:30,DE:x]" a US device gets 30, while
    // DE has no readable number and falls through to the general chance below, as does a country
    // that is not listed.
    if (const auto chance = engine::ParseInt(text); chance && code == country) return *chance;
  }
  return Number("69_RateInStoreProb", 100);
}

int S3Config::GetRate5StarInStoreProb() const { return Number("69_RateIn5StarStoreProb", 100); }

int S3Config::GetMoreGameEntranceLevelLimit() const {
  return Number("MoreGameEntranceLevelLimit", 1);
}

int S3Config::GetMoreGameStartCacheLevelLimit() const {
  return Number("MoreGameStartCacheLevelLimit", 5);
}

int S3Config::GetBannerStartCacheLevelLimit() const {
  return Number("BannerStartCacheLevelLimit", 5);
}

int S3Config::GetShowMoreGameDayLimit() const { return Number("ShowMoreGameDayLimit", -1); }

bool S3Config::GetRemoveAdsButtonIsActive() const {
  // Without IAP support the button stays off whatever the setting says, and the setting is not
  // asked for.
  return KVJni::IsIAPSupported() && Switch("RemoveAdsButtonIsActive", true);
}

bool S3Config::GetShareIsOpen() const { return Switch("ShareIsOpen", true); }

// The service spells the key this way.
bool S3Config::GetShareHasReward() const { return Switch("ShareHasReawrd", true); }

bool S3Config::GetNotificationSettingIsOpen() const {
  return Switch("NotificationSettingIsOpen", false);
}

int S3Config::GetResultBoxAppearInterval() const { return Number("resultBoxAppearInterval", 3); }

int S3Config::GetHomeSpinButtonAppearInterval() const {
  return Number("homeSpinButtonAppearInterval", 1);
}

int S3Config::GetGameSpinButtonAppearInterval() const {
  return Number("gameSpinButtonAppearInterval", 1);
}

int S3Config::GetSpinButtonRecurrenceInterval() const {
  return Number("SpinButtonRecurrenceInterval", 300);
}

float S3Config::GetPauseFullScreenTime() const {
  return NyAppConfig::GetGameFunctionSettingFloat("dt_resumenative", 60);
}

int S3Config::GetOneDayMaxLuckySpinCount() const { return Number("st_onedaymaxluckyspin", 3); }

int S3Config::GetOneDayMaxFlipCardCount() const { return Number("OneDayMaxFlipCardCount", 3); }

int S3Config::GetUpdateBonusThisVersion() const { return Number("46_UpdateBonusThisVersion", 150); }

S3Config::ABWeights S3Config::GetABVersionOriginal() const {
  ABWeights weights;
  for (const auto& [version, text] : Pairs(ListText("08_ABVersionOriginal", "[1.0.0.0:1]"))) {
    const auto weight = engine::ParseInt(text);
    // An unreadable weight drops its entry, so the result can be empty and callers must allow for
    // that.
    if (!weight) continue;
    // A version listed twice keeps its first place but takes its last weight: "[a:1,b:2,a:5]"
    // gives a with 5, then b with 2.
    const auto earlier = std::ranges::find(weights, version, &ABWeights::value_type::first);
    if (earlier == weights.end()) {
      weights.emplace_back(version, *weight);
    } else {
      earlier->second = *weight;
    }
  }
  return weights;
}

std::optional<S3Config::ABChanges> S3Config::GetABVersionChange() const {
  constexpr size_t kLongestIgnoredText = 20;
  const std::string text = ListText("08_ABVersionChange");
  // A text of up to 20 characters counts as no change: "[1.0.0:1.0.1]" has 13 and gives nullopt,
  // as does the "[]" fallback. A longer text without a valid pair gives an empty map instead.
  if (text.size() <= kLongestIgnoredText) return std::nullopt;
  ABChanges changes;
  // If an old version is listed twice, the later pair replaces the earlier one.
  for (const auto& [from, to] : Pairs(text)) changes[from] = to;
  return changes;
}

bool S3Config::ABVersionIsOn() const {
  constexpr int kVariantSwitch = 3;
  // The switch is looked up just when the version matches "1.0.0" exactly; for other versions the
  // answer is false straight away.
  return ZVSta::GetAppVersionOfABVersion() == "1.0.0" && ZVSta::IsABVersionOn(kVariantSwitch);
}
