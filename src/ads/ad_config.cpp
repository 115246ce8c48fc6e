/*
 * Answers what each placement may do by laying remote settings over tables read from "datas/ad". A
 * getter first calls TokenOf, which loads the tables once and gives the pair of names that remote
 * keys are built from. It then asks for the remote value and hands over the table's value as the
 * fallback. Cool-downs and fills take two steps: a placement resolves to a policy name, and the
 * name to a policy. The maps are filled once and only read afterwards, while remote values are
 * asked for anew at each call.
 */
#include "ads/ad_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/resources/res_mgr.h"
#include "platform/bridge/kv_jni.h"
#include "platform/services/ny_app_config.h"

namespace {

constexpr char kValueColumn[] = "AdAndroidConfig";
constexpr char kAnyCountry[] = "ALL";
constexpr char kAnyPlacement[] = "common";
constexpr int kNeverOpens = std::numeric_limits<int>::max();
constexpr int kDefaultDailyVideos = 9999;

// A table that is not an array counts as empty, so lookups in it simply miss and the getters fall
// back to their defaults.
std::vector<JsonNode> Rows(const char* table) {
  const JsonNode rows = ResMgr::S().LoadTable("datas/ad", table);
  return rows.IsArray() ? rows.Items() : std::vector<JsonNode>{};
}

AdId IdOf(const JsonNode& row) { return static_cast<AdId>(row["AdId"].AsInt()); }

template <class Value, class Read>
void ReadValues(const char* table, std::map<AdId, Value>& values, Read read) {
  // Default arguments do not apply through a member pointer, so the reader's argument is spelled
  // out as an empty value. When two rows share an id, the later one wins.
  for (const JsonNode& row : Rows(table)) values[IdOf(row)] = (row[kValueColumn].*read)({});
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
  // The pointer leads into the map itself. It stays valid because nothing is erased from these
  // maps once they are loaded.
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

template <class Map>
auto ValueOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type other) {
  const auto* value = Find(map, key);
  return value ? *value : other;
}

std::string RemoteText(const std::string& key) {
  return NyAppConfig::GetGameFunctionSettingString(key, "");
}

}  // namespace

// The table row is required even when a remote value exists, so remote settings cannot open a
// placement that the tables do not list. With short type "iv" and name "win" the remote key would
// be "is_iv_win".
bool AdConfig::GetAdSwitchConfig(AdId id) {
  const AdToken* token = TokenOf(id);
  const AdSwitch* row = Find(m_adSwitchDic, id);
  if (!token || !row) return false;
  if (!NyAppConfig::GetGameFunctionSettingBool(token->RemoteKey("is_"), row->isOn)) return false;
  // Checked last, so that a remote "on" cannot bring ads back for a placement whose row gives way
  // to the no-ad purchase.
  return !(row->supportNoAd && KVJni::IsIAPSupported() && KVJni::IsIAPNoAD());
}

int AdConfig::GetAdOpenLevelConfig(AdId id) {
  const AdToken* token = TokenOf(id);
  const int* level = Find(m_adLevelDic, id);
  // The largest int makes the comparison in HasReachedOpenLevel fail at ordinary levels.
  if (!token || !level) return kNeverOpens;
  return NyAppConfig::GetGameFunctionSettingInt(token->RemoteKey("st_"), *level);
}

std::optional<float> AdConfig::GetAdDelay(AdId id) {
  const AdToken* token = TokenOf(id);
  const float* delay = Find(m_adDelayDic, id);
  // Having no delay differs from a delay of 0: GetInterstitialADType refuses a placement without
  // one.
  if (!token || !delay) return std::nullopt;
  return NyAppConfig::GetGameFunctionSettingFloat(token->RemoteKey("dt_"), *delay);
}

int AdConfig::GetAdRequireNums(AdId id) {
  const AdToken* token = TokenOf(id);
  // Without a row one cached ad is enough. Without a token there is no remote key, and the table's
  // count stands.
  const int count = ValueOr(m_adRequireNumsDic, id, 1);
  return token ? NyAppConfig::GetGameFunctionSettingInt(token->RemoteKey("rn_"), count) : count;
}

int64_t AdConfig::GetAdPlatformFilter(AdId id) {
  if (const AdToken* token = TokenOf(id)) {
    constexpr float kMaskLimit = 0x1p63f;
    // The -1 doubles as "no remote value", so a remote -1 cannot lift a filter that the table
    // sets.
    const float remote = NyAppConfig::GetGameFunctionSettingFloat(token->RemoteKey("pf_"), -1);
    // Casting a float beyond the range of int64_t is undefined, hence the limit of 2^63. NaN fails
    // the comparison too and ends as kAnyPlatform, which leads on to the table.
    const int64_t mask =
        std::abs(remote) < kMaskLimit ? static_cast<int64_t>(remote) : kAnyPlatform;
    if (mask != kAnyPlatform) return mask;
  }
  return ValueOr(m_adPlatformFilterDic, id, kAnyPlatform);
}

AdCoolDownPolicy AdConfig::GetAdCoolDownPolicy(AdId id) {
  const AdToken* token = TokenOf(id);
  std::string name = token ? RemoteText(token->RemoteKey("cd_")) : "";
  // A remote name replaces the table's. If both are empty, the placement gets a
  // default-constructed policy.
  if (name.empty()) name = ValueOr(m_adCoolDownDic, id, "");
  if (name.empty()) return {};

  const std::string text = RemoteText("ad_policy_cd_" + name);
  const AdCoolDownPolicy* listed = Find(m_adCoolDownPolicyDic, name);
  // Remote text beats the listed policy of the same name. A name that only the remote side knows
  // still works, as it is parsed from the text alone.
  return text.empty() && listed ? *listed : AdCoolDownPolicy::Parse(name, text);
}

std::optional<AdFillPolicy> AdConfig::GetAdFillPolicy(AdId id) {
  const AdToken* token = TokenOf(id);
  const std::string name = token ? FillPolicyName(*token) : "";
  if (name.empty()) return std::nullopt;

  // Text that does not parse gives no policy, and the listed one then takes over.
  auto policy = ParseStrToAdFillPolicy(RemoteText("ad_policy_fill_" + name));
  if (const AdFillPolicy* listed = Find(m_adFillPolicyDic, name); !policy && listed)
    policy = *listed;
  // AdNoFillMemory files its counts under this name, so it is set whichever source the policy came
  // from. The policy is a copy, and the table's entry stays as it was.
  if (policy) policy->policyName = name;
  return policy;
}

// From the most particular key to the most general, each time the remote value before the table's.
std::string AdConfig::FillPolicyName(const AdToken& token) const {
  const std::string country = KVJni::GetCountryCode();
  const std::pair<std::string, const PolicyNames&> scopes[] = {
      {token.adName, m_adTokenPolicyStringDic}, {kAnyPlacement, m_adBasicPolicyStringDic}};
  // For short type "rv", name "shop" and country "US" the keys are fill_rv_shop_US,
  // fill_rv_shop_ALL, fill_rv_common_US and fill_rv_common_ALL. The first that yields a name ends
  // the search.
  for (const auto& [placement, table] : scopes) {
    for (const std::string& place : {country, std::string(kAnyCountry)}) {
      const std::string key = GetFillPolicyS3Key(token.adShortType, placement, place);
      std::string name = RemoteText(key);
      if (name.empty()) name = ValueOr(table, key, "");
      if (!name.empty()) return name;
    }
  }
  return {};
}

int AdConfig::GetOneDayMaxVideoCount() const {
  return NyAppConfig::GetGameFunctionSettingInt("OneDayMaxVideos", kDefaultDailyVideos);
}

std::string AdConfig::GetFillPolicyS3Key(const std::string& adShortType, const std::string& adName,
                                         const std::string& countryCode) {
  // Remote lookups and the maps filled by ReadFills share this format, so a change here moves both
  // together.
  return "fill_" + adShortType + "_" + adName + "_" + countryCode;
}

std::optional<AdFillPolicy> AdConfig::ParseStrToAdFillPolicy(std::string_view policyStr) {
  ReadDefaultAdConfig();
  return AdFillPolicy::Parse(policyStr, m_adTypeCodes);
}

const AdConfig::AdToken* AdConfig::TokenOf(AdId id) {
  // Getters call this before they search any other map; the other way round, the very first query
  // would find the maps empty.
  ReadDefaultAdConfig();
  return Find(m_adTokensDic, id);
}

void AdConfig::ReadDefaultAdConfig() {
  // The flag is set before reading, so the tables are read at most once, even if one of them turns
  // out empty.
  if (std::exchange(m_loaded, true)) return;
  // The type codes come first because ReadFills needs them to parse its policies.
  ReadAdTypes();
  ReadPlacements();
  ReadCoolDowns();
  ReadFills();
}

void AdConfig::ReadAdTypes() {
  const auto types = engine::ValuesOf<AdType>();
  for (const JsonNode& row : Rows("AdType")) {
    const auto type = std::ranges::find(types, row["AdEnumName"].AsString(),
                                        [](AdType each) { return NameOf(each); });
    // Rows that name no known AdType are skipped, and their code stays unknown to the fill
    // policies.
    if (type != types.end()) m_adTypeCodes[row["Ad2CTtype"].AsString()] = *type;
  }
}

void AdConfig::ReadPlacements() {
  for (const JsonNode& row : Rows("AdTokens")) {
    m_adTokensDic[IdOf(row)] = {row["AdShortType"].AsString(), row["AdName"].AsString()};
  }
  for (const JsonNode& row : Rows("AdS3Switch")) {
    m_adSwitchDic[IdOf(row)] = {row[kValueColumn].AsBool(), row["SupportNoAD"].AsBool()};
  }
  ReadValues("AdS3OpenLevel", m_adLevelDic, &JsonNode::AsInt);
  ReadValues("AdS3Delay", m_adDelayDic, &JsonNode::AsFloat);
  ReadValues("AdS3RequireNums", m_adRequireNumsDic, &JsonNode::AsInt);
  ReadValues("AdS3PlatformFilter", m_adPlatformFilterDic, &JsonNode::AsLong);
}

void AdConfig::ReadCoolDowns() {
  for (const JsonNode& row : Rows("AdS3CoolDownPolicy")) {
    const std::string name = row["Name"].AsString();
    m_adCoolDownPolicyDic[name] = AdCoolDownPolicy::Parse(name, row[kValueColumn].AsString());
  }
  ReadValues("AdS3CoolDown", m_adCoolDownDic, &JsonNode::AsString);
}

void AdConfig::ReadFills() {
  for (const JsonNode& row : Rows("AdS3FillPolicy")) {
    // A policy that does not parse is left out, so its name then resolves only through remote
    // text.
    if (auto policy = AdFillPolicy::Parse(row[kValueColumn].AsString(), m_adTypeCodes)) {
      m_adFillPolicyDic[row["Name"].AsString()] = std::move(*policy);
    }
  }
  const auto keyOf = [](const JsonNode& row, const std::string& placement) {
    return GetFillPolicyS3Key(row["AdShortType"].AsString(), placement, row["Country"].AsString());
  };
  for (const JsonNode& row : Rows("AdS3BaseFill")) {
    // Base rows are filed under the same placeholder that FillPolicyName searches with, not under
    // a placement's name.
    m_adBasicPolicyStringDic[keyOf(row, kAnyPlacement)] = row[kValueColumn].AsString();
  }
  for (const JsonNode& row : Rows("AdS3TokensFill")) {
    m_adTokenPolicyStringDic[keyOf(row, row["AdName"].AsString())] = row[kValueColumn].AsString();
  }
}
