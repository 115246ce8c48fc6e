#include <fmt/format.h>

#include <filesystem>

#include "engine/storage/database.h"
#include "game/game_mgr.h"
#include "support/table_journey.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

constexpr char kSave[] = "GameMgr_Save";

// Ways in which one stored value can go bad: as SQL, since some of them (64-bit integers, nulls,
// blobs) are more than the store itself would ever write.
struct Damage {
  const char* name;
  const char* sql;
};
constexpr Damage kDamages[] = {
    {"junk text", "'}{ not a value \x7f'"},
    {"empty text", "''"},
    {"JSON of another shape", R"('[null,{"m_gameMode":"x"},-1e999]')"},
    {"an integer", "7"},
    {"a real", "2.5"},
    {"the largest int", "2147483647"},
    {"the smallest int", "-2147483648"},
    {"a 64-bit integer", "9223372036854775807"},
    {"a huge real", "1e300"},
    {"null", "NULL"},
    {"a blob", "x'00ff10'"},
};

void DamageKey(const fs::path& folder, const std::string& key, const Damage& damage) {
  engine::Database store = engine::Database::OpenFile(folder / "prefs.db");
  store.Prepare(fmt::format("UPDATE prefs SET value = {} WHERE key = ?", damage.sql).c_str())
      .Run({key});
}

// The player's progress, which must outlast damage to any other key.
bool IsProgress(std::string_view key) {
  return key == kSave || key.starts_with("Player_") || key.starts_with("Theme_") ||
         key.starts_with("Record_") || key.starts_with("Difficulty_");
}

// What counts for one day only: a damaged day mark cannot say that today is still the day it
// counted, so it may start a new one.
bool CountsToday(std::string_view key) {
  return key.starts_with("Player_daily") || key.starts_with("Record_daily_") ||
         key.starts_with("Record_round_");
}

bool MayReset(std::string_view key, std::string_view damagedKey) {
  return key == damagedKey || (damagedKey.ends_with("PreDay") && CountsToday(key));
}

class DamageJourney : public TableJourney {
 protected:
  // A won deal and two moves into the next, so that every kind of progress is stored.
  void PlayALittle() {
    LaunchToTable();
    PlayToWin();
    LeaveTheWin();
    const seeds::Moves moves = SolvePlaying();
    for (size_t i = 0; i < 2; ++i) {
      Play(moves.at(i));
      WaitUntilSettled();
    }
    Quit();
  }

  std::map<std::string, Prefs::Value> StoredValues(const fs::path& folder) {
    Prefs::Open(folder);
    std::map<std::string, Prefs::Value> values;
    for (const std::string& key : Prefs::Keys()) values.emplace(key, *Prefs::Get(key));
    engine::EndRun();
    return values;
  }

  // Launches on the folder and fails the test unless the table can be played.
  void LaunchOn(const fs::path& folder, std::chrono::system_clock::time_point now) {
    m_options.engine.dataFolder = folder;
    m_options.now = now;
    LaunchToTable();
    for (const engine::LogMessage& logged : driver().TakeErrors()) {
      EXPECT_NE(logged.type, engine::LogType::Exception) << logged.text << '\n' << logged.trace;
    }
  }
};

TEST_F(DamageJourney, EachStoredKeyDamagedInTurnKeepsTheRestOfTheProgress) {
  PlayALittle();
  const fs::path played = DataFolder();
  const auto now = m_options.now;
  const std::map<std::string, Prefs::Value> before = StoredValues(played);
  ASSERT_TRUE(before.contains(kSave));
  ASSERT_TRUE(before.contains("Player_coins"));

  int index = 0;
  for (const auto& [damagedKey, ignored] : before) {
    for (const Damage& damage : kDamages) {
      ++index;
#if defined(__SANITIZE_ADDRESS__)
      // A fixed sample: each kind of damage reaches every eighth key.
      if (index % 8 != 0) continue;
#endif
      SCOPED_TRACE(fmt::format("{} as {}", damagedKey, damage.name));
      TempFolder copy;
      fs::copy(played, copy.Path(), fs::copy_options::recursive);
      DamageKey(copy.Path(), damagedKey, damage);
      LaunchOn(copy.Path(), now);
      for (const auto& [key, kept] : before) {
        if (!IsProgress(key) || MayReset(key, damagedKey)) continue;
        EXPECT_EQ(Prefs::Get(key), kept) << key;
      }
      // What the game made of the damage must not stop the launch after.
      Restart();
      WaitUntilTable();
      Quit();
      if (HasFailure()) return;
    }
  }
}

}  // namespace
