/*
 * Creates the records on first use and drives them through new days, data upgrades and one-second
 * ticks. The accessors go through Cached, so Reset only has to empty the slots and the next use
 * builds a record anew. Reset checks the version before the day, so records are upgraded before
 * they turn the day. The last day seen and the data version are stored outside the records and
 * survive a Reset.
 */
#include "profile/data_mgr.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/time.h"
#include "framework/utils.h"
#include "platform/records/ad_info.h"
#include "platform/records/s3_config.h"
#include "platform/records/ta_data.h"
#include "platform/sdk/zv_ad.h"
#include "profile/day_stamp.h"
#include "profile/difficulty.h"
#include "profile/game_info.h"
#include "profile/player.h"
#include "profile/record.h"
#include "profile/settings.h"
#include "store/themes/theme.h"

namespace {

constexpr char kPreDayKey[] = "DataMgr_PreDay";
constexpr char kLastVersionKey[] = "DataMgr_LastVersion";
// The version of the stored data, not of the app.
constexpr char kDataVersion[] = "1.0.0";

// The cast holds only while a slot is asked for with the same T every time, as the accessors below
// do.
template <class T>
T& Cached(std::unique_ptr<DataMgr::GameData>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return static_cast<T&>(*slot);
}

bool IsVersionText(const std::string& text) {
  // An empty optional compares less than 0, so a part that is not a number fails just as a
  // negative one does.
  const auto isNumber = [](const std::string& part) { return engine::ParseInt(part) >= 0; };
  return std::ranges::all_of(engine::Split(text, '.'), isNumber);
}

// The taData record is left out: CheckNewDay tells it after the others, and CheckUpgrade does not
// tell it.
std::vector<DataMgr::GameData*> AllButAnalytics(DataMgr& data) {
  return {&data.player(), &data.settings(), &data.gameInfo(), &data.theme(),
          &data.adInfo(), &data.s3Config(), &data.record(),   &data.difficulty()};
}

}  // namespace

Player& DataMgr::player() { return Cached<Player>(m_records.player); }
Settings& DataMgr::settings() { return Cached<Settings>(m_records.settings); }
GameInfo& DataMgr::gameInfo() { return Cached<GameInfo>(m_records.gameInfo); }
Theme& DataMgr::theme() { return Cached<Theme>(m_records.theme); }
AdInfo& DataMgr::adInfo() { return Cached<AdInfo>(m_records.adInfo); }
S3Config& DataMgr::s3Config() { return Cached<S3Config>(m_records.s3Config); }
Record& DataMgr::record() { return Cached<Record>(m_records.record); }
Difficulty& DataMgr::difficulty() { return Cached<Difficulty>(m_records.difficulty); }
TAData& DataMgr::taData() { return Cached<TAData>(m_records.taData); }

void DataMgr::Reset() {
  m_records = {};
  CheckUpgrade();
  CheckNewDay();
}

void DataMgr::Update() {
  m_timer += engine::Time::Delta();
  // The timer starts full, so the first Update ticks at once. A long frame gives one tick, not
  // several, as the rest is dropped.
  if (m_timer < kTickInterval) return;
  m_timer = 0;
  CheckNewDay();
  player().OnUpdateTime();
  taData().OnUpdateTime();
}

void DataMgr::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) CheckNewDay();
}

void DataMgr::CheckNewDay() {
  // Moments are compared, not wall-clock times: where daylight saving skips midnight, no moment
  // ever reads as 00:00, and every check of that day would start another one.
  const int today = WrapStamp(Utils::ConvertToUnixTimestamp(engine::Clock::Today()));
  const StoredProperty<int> preDay{kPreDayKey};
  const int lastSeen = preDay.Get();
  // The test is for equality, not order, so a clock set back to an earlier day also starts a new
  // day.
  if (lastSeen == today) return;

  // Zero stands for no day seen yet; today is then stored without telling the records.
  if (lastSeen != 0) {
    for (GameData* data : AllButAnalytics(*this)) data->OnNewDay();
    taData().OnNewDay();
  }
  // Stored before the event, so a listener that calls CheckNewDay again finds the day already
  // turned.
  preDay.Set(today);
  if (lastSeen != 0) eventNewDay();
}

void DataMgr::CheckUpgrade() {
  if (const auto oldVersion = GetIsUpgradeFromVersion()) {
    for (GameData* data : AllButAnalytics(*this)) data->OnVersionUpgrade(*oldVersion);
    ZVAd::OnAppUpdate();
  }
  PlayerPrefsMgr::SetString(kLastVersionKey, kDataVersion, true);
}

std::optional<std::string> DataMgr::GetIsUpgradeFromVersion() {
  std::string stored = PlayerPrefsMgr::GetString(kLastVersionKey);
  // Stored text that is no version counts as a fresh start: the current version is written and no
  // upgrade is reported.
  if (!IsVersionText(stored)) {
    PlayerPrefsMgr::SetString(kLastVersionKey, kDataVersion, true);
    return std::nullopt;
  }
  const auto numberOf = Utils::ConvertVersionStringToNumber;
  if (numberOf(stored) >= numberOf(kDataVersion)) return std::nullopt;
  return stored;
}

void DataMgr::OnSingletonInit() { CommonDataMgr::S().theDelegate = this; }
bool DataMgr::GetIsOpenSound() { return settings().sound(); }
void DataMgr::SetAverageFps(float fps) { gameInfo().SetAverageFps(fps); }
int DataMgr::GetTotalPlayCount() { return player().totalPlayCount(); }
int DataMgr::GetTotalWinCount() { return player().totalWinCount(); }
int DataMgr::GetTodayWatchVideoCount() { return adInfo().todayWatchVideoCount(); }
void DataMgr::SetTodayWatchVideoCount(int count) { adInfo().SetTodayWatchVideoCount(count); }
