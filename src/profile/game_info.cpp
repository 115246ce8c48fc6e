/*
 * Settles which A/B version the app runs under and turns frame timings into whole rates. The
 * version is resolved on first use: from memory, else from storage by way of the remote changes,
 * else by a weighted draw. A frame rate has to pass two stored thresholds before it is reported.
 */
#include "profile/game_info.h"

#include <cmath>

#include "engine/scene/time.h"
#include "framework/utils.h"
#include "platform/records/s3_config.h"
#include "platform/sdk/zv_sta.h"

namespace {

constexpr char kDefaultABVersion[] = "1.0.0.0";

std::string DrawABVersion() {
  std::vector<std::string> versions;
  std::vector<int> weights;
  for (const auto& [version, weight] : DataMgr::S().s3Config().GetABVersionOriginal()) {
    if (version.empty()) continue;
    versions.push_back(version);
    weights.push_back(weight);
  }
  // Nameless rows are skipped in both lists alike, so an index drawn from the weights fits the
  // versions.
  return versions.empty() ? kDefaultABVersion : versions[Utils::RandomIndex(weights)];
}

// Follows a single change: with A to B and B to C listed, a stored A becomes B, and C only when B
// is next read from storage.
std::string ChangeABVersion(const std::string& version) {
  const auto changes = DataMgr::S().s3Config().GetABVersionChange();
  if (!changes) return version;
  const auto change = changes->find(version);
  return change == changes->end() || change->second.empty() ? version : change->second;
}

// A half goes to the even neighbour.
int RoundedRate(double frames, double seconds) {
  if (seconds <= 0) return 0;
  // 125 frames in 2 seconds are 62.5, which gives 62. The cap comes before the cast, because a
  // double beyond the range of int has no defined conversion.
  return static_cast<int>(std::nearbyint(std::min<double>(frames / seconds, kMaxCount)));
}

}  // namespace

const std::string& GameInfo::abVersion() {
  if (m_abVersion.empty()) {
    const StoredProperty<std::string> property{"ab_version"};
    const std::string stored = property.Get();
    m_abVersion = stored.empty() ? DrawABVersion() : ChangeABVersion(stored);
    if (m_abVersion != stored) property.Set(m_abVersion);
  }
  return m_abVersion;
}

void GameInfo::SetAverageFps(float fps) {
  const bool isLowest = fps < m_lowestFps.Get();
  if (!isLowest) return;
  m_lowestFps.Set(fps);

  // From the defaults, a rate of 60 only lowers the first threshold, while 28 and then 25 are both
  // sent. The number of reports left is not stored, but the last rate sent is.
  if (fps >= m_postedFps.Get() || m_nMaxPostFPSTime <= 0) return;
  --m_nMaxPostFPSTime;
  m_postedFps.Set(fps);
  ZVSta::OnUserData(fmt::format(R"({{"fps":{}}})", fps));
}

int GameInfo::avg_fps() const {
  return RoundedRate(static_cast<double>(engine::Time::FrameCount()), engine::Time::Now());
}

int GameInfo::ins_fps() const { return RoundedRate(1, engine::Time::Delta()); }
