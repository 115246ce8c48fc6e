/*
 * Works out levels from experience totals, counts the days of play and gives the player an account
 * id for analytics. Levels are not stored: they are looked up in the table that the constructor
 * loads. The id comes from storage if there is one, otherwise from the attribution id, either at
 * once or when the attribution event arrives.
 */
#include "profile/player.h"

#include "framework/events/event_system.h"
#include "framework/resources/res_mgr.h"
#include "framework/utils.h"
#include "platform/analytics/sdk_ta.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/ta_data.h"
#include "profile/day_stamp.h"
#include "profile/trophies/trophy_look.h"

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr char kAccountTestSwitch[] = "AccountId";
constexpr char kAccountToast[] = "获取成功AccountId: ";

engine::Sprite TrophyPicture(const std::string& name) {
  // A picture that cannot be loaded becomes an empty sprite.
  return ResMgr::S().LoadAsset<engine::Sprite>("leveltrophy", name).value_or(engine::Sprite());
}

}  // namespace

void Player::PreloadDatas() {
  std::vector<int> thresholds;
  // The rows are not sorted here, so the table has to list them in ascending order for the binary
  // search in LevelTable.
  for (const JsonNode& row : ResMgr::S().LoadTable("datas/game", "LevelExp").Items()) {
    thresholds.push_back(row["Exp"].AsInt());
  }
  m_levels = LevelTable(std::move(thresholds));
}

void Player::SetName(const std::string& name) {
  m_name.Set(name);
  Korva::EventSystem::S().Send(DatasChangedMessage::RefreshName);
}

void Player::SetTotalWinCount(int count) {
  DataMgr::S().taData().Commons().stage.SetValue(ClampCount(count));
  m_totalWinCount.Set(count);
}

// A stored 0 means that no first day is known yet, so even this const getter writes: the first
// call stores today's stamp and returns 0. Later a difference of 259200 seconds gives 3.
int Player::days() const {
  const double today = Utils::ConvertToLocalTimestamp(engine::Clock::Today());
  const int firstDay = PlayerPrefsMgr::GetInt(Key("FirstDay"));
  if (firstDay != 0) return WrapStamp(today - firstDay) / kSecondsPerDay;
  PlayerPrefsMgr::SetInt(Key("FirstDay"), WrapStamp(today), true);
  return 0;
}

// If levels begin at 0, 100 and 250, a total of 130 gives 130 - 100 = 30 here and 250 - 100 = 150
// in GetNextLevelNeededExp.
int Player::GetCurrentLevelExp(int totalExp) const {
  return totalExp - GetLevelNeededTotalExp(GetLevelOfExp(totalExp));
}

int Player::GetNextLevelNeededExp(int totalExp) const {
  const int level = GetLevelOfExp(totalExp);
  // With an empty table, or with both starts capped at the int limit, the difference is 0; the
  // floor of 1 keeps the result usable as a divisor.
  return std::max(GetLevelNeededTotalExp(level + 1) - GetLevelNeededTotalExp(level), 1);
}

// The backup is read by the same keys as the local storage, so renaming a key also cuts off older
// backups. The coins may be filled in already when the experience turns out to be missing, so the
// outputs count only if the result is true.
bool Player::ParseBackedupData(const JsonNode& node, int& coins, int& level) const {
  constexpr int kMissing = -1;
  coins = 0;
  level = 0;
  if (!node.IsObject()) return false;

  coins = node[m_coins.key()].AsInt(kMissing);
  if (coins == kMissing) return false;
  coins = ClampCount(coins);

  const int exp = node[m_totalExp.key()].AsInt(kMissing);
  if (exp == kMissing) return false;
  level = GetLevelOfExp(ClampCount(exp));
  return true;
}

void Player::LoadAccountId() {
  if (const std::string id = account_id(); !id.empty()) {
    SdkTA::Login(id);
    if (KVJni::IsTestOn(kAccountTestSwitch)) KVJni::Toast(kAccountToast + id);
  } else if (const std::string adid = SDKAdjust::AdjustGetAdid(); !adid.empty()) {
    SetTaData(adid);
  } else {
    // Neither id is there yet, so no login happens now; it waits for the attribution event.
    SDKAdjust::eventAttributionChanged.Add(this, &Player::AttributionChangedCallback);
  }
  DataMgr::S().taData().Users().Set().device_id.SetValue(KVJni::GetDeviceId());
}

void Player::AttributionChangedCallback(const SDKAdjust::Attribution& attribution) {
  // Unsubscribing first makes this a single answer, whichever way the check below goes.
  SDKAdjust::eventAttributionChanged.Remove(this, &Player::AttributionChangedCallback);
  // A login or a restore may have brought an id while this waited, and an id is never replaced.
  if (account_id().empty()) SetTaData(attribution.adid);
}

void Player::SetTaData(const std::string& adid) {
  const auto now = static_cast<int64_t>(Utils::ConvertToUnixTimestamp(engine::Clock::Now()));
  // The attribution id is followed directly by the Unix time in whole seconds: "abc" at 1000 gives
  // "abc1000". Once stored, it sends later calls of LoadAccountId down their first branch.
  const std::string id = adid + std::to_string(now);
  m_accountId.Set(id);
  SdkTA::Login(id);

  auto& setOnce = DataMgr::S().taData().Users().SetOnce();
  setOnce.account_id.SetValue(id);
  setOnce.register_time.SetValue(TAData::User::UTime(engine::Clock::LocalNow()));
  if (KVJni::IsTestOn(kAccountTestSwitch)) {
    KVJni::Toast(kAccountToast + id + " distinctId: " + SdkTA::GetDistinctId());
  }
}

engine::Sprite Player::GetTrophyIconByLevel(int level) {
  return TrophyPicture(TrophyLook::Of(level).star);
}

engine::Sprite Player::GetTrophyBaseByLevel(int level) {
  return TrophyPicture(TrophyLook::Of(level).base);
}

engine::Sprite Player::GetTrophyTitleByLevel(int level) {
  return TrophyPicture(TrophyLook::Of(level).title);
}

void Player::OnNewDay() {
  SetDailyWinCount(0);
  SetDailyPlayCount(0);
}
