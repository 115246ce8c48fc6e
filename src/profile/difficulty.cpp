/*
 * Loads the difficulty tables and keeps the player's level and progress in each tier. The tables
 * are parsed on the first call and then kept, while progress, level and last result live in the
 * preferences under keys that carry the tier's index. Win and Lose move the level within the range
 * of allImplicitDifficultyIds, and Win also adds experience until progress reaches 1.
 * GetUnlockingExplicitDifficulty goes by that progress.
 */
#include "profile/difficulty.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/utils.h"

namespace {

using Tier = Difficulty::ExplicitDifficulty;

constexpr float kFullExp = 100;

std::vector<JsonNode> RowsOf(const char* table) {
  return ResMgr::S().LoadTable("datas/game", table).Items();
}

std::vector<int> ParseInts(const std::string& text, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : engine::Split(text, separator)) {
    // An unreadable piece becomes 0 instead of being dropped, so the other numbers keep their
    // places.
    numbers.push_back(engine::ParseInt(engine::Trim(piece)).value_or(0));
  }
  return numbers;
}

}  // namespace

Tier::ExplicitDifficulty(const JsonNode& row)
    : index(row["index"].AsInt()),
      name(row["name"].AsString()),
      winExp(row["winExp"].AsInt()),
      combExp(row["combExp"].AsInt()),
      defaultExp(row["defaultExp"].AsInt()),
      startLevel(row["start"].AsInt()) {
  const JsonNode ids = row["implicitDifficultyIds"];
  // A lone id may come as a number instead of text, and then makes a list of one.
  allImplicitDifficultyIds =
      ids.IsString() ? ParseInts(ids.AsString(), ',') : std::vector{ids.AsInt()};

  // The text "3:70;5:30" gives the ids 3 and 5 with the weights 70 and 30. Entries without exactly
  // two parts are skipped whole, which keeps both lists the same length.
  for (const std::string& entry : engine::Split(row["randomConfig"].AsString(), ';')) {
    const std::vector<int> idAndWeight = ParseInts(entry, ':');
    if (idAndWeight.size() != 2) continue;
    randomImplicitDifficultyIds.push_back(idAndWeight[0]);
    randomImplicitDifficultyWeights.push_back(idAndWeight[1]);
  }
}

std::string Tier::TierKey(const char* value) const { return Key(value + std::to_string(index)); }
int Tier::topLevel() const { return static_cast<int>(allImplicitDifficultyIds.size()) - 1; }

float Tier::progress() const {
  const float initial = static_cast<float>(defaultExp) / kFullExp;
  const float stored = PlayerPrefsMgr::GetFloat(TierKey("EDProgress_"), initial);
  // A negative stored value falls back to the table's start: a defaultExp of 30 gives 0.3.
  return stored >= 0 ? std::min(stored, 1.0f) : initial;
}

void Tier::SetProgress(float progress) {
  PlayerPrefsMgr::SetFloat(TierKey("EDProgress_"), progress, true);
}

int Tier::level() const {
  return std::clamp(PlayerPrefsMgr::GetInt(TierKey("EDLevel_"), startLevel), 0, topLevel());
}

void Tier::SetLevel(int level) {
  const int before = this->level();
  level = std::clamp(level, 0, topLevel());
  PlayerPrefsMgr::SetInt(TierKey("EDLevel_"), level, true);
  // Random deals need a tier that was at its top level already. With four ids the top is 3: going
  // from 2 to 3 leaves them off, and a further step up, clamped to 3, turns them on.
  SetNextDealUseRandom(level == topLevel() && level == before);
}

bool Tier::lastDealIsWin() const {
  // The default is a win, so a first win that was not too hard already earns combExp.
  return PlayerPrefsMgr::GetInt(TierKey("EDLastDealWin_"), 1) == 1;
}

void Tier::SetLastDealIsWin(bool isWin) {
  PlayerPrefsMgr::SetInt(TierKey("EDLastDealWin_"), isWin, true);
}

void Tier::SetNextDealUseRandom(bool useRandom) {
  PlayerPrefsMgr::SetInt(TierKey("EDNextDealRandom_"), useRandom, true);
}

void Tier::Win(bool tooDifficult) {
  // A win that was too hard steps down like a loss, but still counts towards the tier.
  if (tooDifficult) {
    Lose();
  } else {
    SetLevel(Utils::NextCount(level()));
  }
  // A full tier still changes level but gains nothing more.
  if (progress() >= 1) return;
  // The flag still tells of the deal before, unless Lose has just cleared it, so a win that was
  // too hard earns winExp. It must be read before it is set below.
  Gain(lastDealIsWin() ? combExp : winExp);
  SetLastDealIsWin(!tooDifficult);
}

void Tier::Lose() {
  SetLevel(level() - 1);
  SetLastDealIsWin(false);
}

void Tier::Gain(int exp) {
  const float before = progress();
  SetProgress(std::min(before + static_cast<float>(exp) / kFullExp, 1.0f));
  // Taken from the stored values, so the cap counts: 30 exp on top of 0.9 stops at 1 and records
  // about 0.1.
  increasedProgress = progress() - before;
}

std::vector<Tier>& Difficulty::explicitDifficulties() {
  if (!m_explicitDifficulties) {
    const std::vector<JsonNode> rows = RowsOf("ExplicitDifficulty");
    m_explicitDifficulties.emplace(rows.begin(), rows.end());
  }
  return *m_explicitDifficulties;
}

const std::vector<Difficulty::ImplicitDifficulty>& Difficulty::implicitDifficulties() {
  if (!m_implicitDifficulties) {
    auto& grades = m_implicitDifficulties.emplace();
    for (const JsonNode& row : RowsOf("ImplicitDifficulty")) {
      grades.push_back({.id = row["id"].AsInt(),
                        .level = row["level"].AsInt(),
                        .subIndex = row["subIndex"].AsInt(),
                        .gameModeIndex = row["gameMode"].AsInt(),
                        .winDealProbs = row["winDealProbs"].AsInt()});
    }
  }
  return *m_implicitDifficulties;
}

Tier* Difficulty::GetUnlockingExplicitDifficulty() {
  for (Tier& tier : explicitDifficulties()) {
    // A tier filled by its latest gain is still returned while increasedProgress is above 0, ahead
    // of the next unfinished one.
    if (tier.progress() < 1 || tier.increasedProgress > 0) return &tier;
  }
  return nullptr;
}
