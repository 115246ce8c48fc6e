/*
 * Folds a finished deal into three rows for its suit: the deal itself, today's bests and the
 * all-time bests. A row is read from storage on first access, then kept in memory, and is stored
 * as six comma-separated numbers. The getters return references into that memory, so a change made
 * through one reaches storage only when the row is stored.
 */
#include "profile/record.h"

#include "engine/core/strings.h"
#include "profile/stored_count.h"

namespace {

using CardGame::Spider::kGameModeCount;
using Fields = std::array<int, 6>;

constexpr char kSeparator = ',';
constexpr char kRound[] = "round_";
constexpr char kDaily[] = "daily_";
constexpr char kHistory[] = "history_";
constexpr char kLastRound[] = "lastRound";

std::string Key(const std::string& name) { return "Record_" + name; }
// The daily row of suit 2 is kept under "Record_daily_2".
std::string RowKey(const char* kind, int suit) { return Key(kind + std::to_string(suit)); }

int ValidSuit(int suit) { return suit >= 0 && suit < kGameModeCount ? suit : 0; }

// Both kinds of row begin with the score, the only field that may be negative.
std::optional<Fields> ParseFields(const std::vector<std::string>& texts) {
  Fields fields{};
  // A row is taken whole or not at all, so one bad number cannot leave a record half filled.
  if (texts.size() != fields.size()) return std::nullopt;
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::optional<int> number = engine::ParseInt(texts[i]);
    if (!number || (i > 0 && *number < 0)) return std::nullopt;
    fields[i] = *number;
  }
  return fields;
}

std::vector<std::string> ToTexts(const Fields& fields) {
  std::vector<std::string> texts;
  for (const int field : fields) texts.push_back(std::to_string(field));
  return texts;
}

template <class Row>
Row& Loaded(std::optional<Row>& slot, const std::string& key) {
  // The slot is filled even when the stored row is missing or unreadable: it then holds the blank
  // defaults, and storage is not asked again.
  if (!slot) slot.emplace().LoadFromStringList(PlayerPrefsMgr::GetStringArray(key, kSeparator));
  return *slot;
}

template <class Row>
void Store(const Row& row, const std::string& key) {
  PlayerPrefsMgr::SetStringArray(key, row.SaveToStringList(), kSeparator, true);
}

// A lost deal is a blank result, which beats nothing.
void MarkNewBests(Record::Result& marked, const Record::Result& deal, const Record::Result& best) {
  // `marked` may be the same object as `deal` or `best`, since only flags are written and only
  // values are read. A tie is no new best: 120 moves against 120 leave the flag false. Against
  // kNone, the first win's moves count as one.
  marked.scoreNew = deal.score > best.score;
  marked.movesNew = deal.moves < best.moves;
  marked.timeNew = deal.time < best.time;
}

void AddDeal(Record::TotalRecord& total, const Record::Result& deal, bool isWin) {
  total.playCount = ClampCount(total.playCount + 1);
  // A lost deal counts as played and changes nothing else.
  if (!isWin) return;
  total.score = std::max(total.score, deal.score);
  total.moves = std::min(total.moves, deal.moves);
  total.time = std::min(total.time, deal.time);
  total.winCount = ClampCount(total.winCount + 1);
  total.totalTime = ClampCount(total.totalTime + ClampCount(deal.time));
}

}  // namespace

void Record::RoundRecord::LoadFromStringList(const std::vector<std::string>& fields) {
  if (const auto row = ParseFields(fields)) {
    // Each value is followed by its flag: "500,1,120,0,300,1" is a new best score and time, but
    // not a new best in moves.
    const Fields& f = *row;
    *this = {{f[0], f[1] == 1, f[2], f[3] == 1, f[4], f[5] == 1}};
  }
}

std::vector<std::string> Record::RoundRecord::SaveToStringList() const {
  return ToTexts({score, scoreNew, moves, movesNew, time, timeNew});
}

void Record::TotalRecord::LoadFromStringList(const std::vector<std::string>& fields) {
  const auto row = ParseFields(fields);
  // A total's score starts at 0 and is only replaced by a greater one, so a negative number marks
  // an unsound row.
  if (!row || row->front() < 0) return;
  const Fields& f = *row;
  score = f[0];
  // Moves and time are taken unclamped, so that kNone comes back as it was stored.
  moves = f[1];
  time = f[2];
  winCount = ClampCount(f[3]);
  playCount = ClampCount(f[4]);
  totalTime = ClampCount(f[5]);
}

std::vector<std::string> Record::TotalRecord::SaveToStringList() const {
  return ToTexts({score, moves, time, winCount, playCount, totalTime});
}

// Values and counters go back to blank, but the three flags stay; assigning a plain {} would drop
// them too.
void Record::TotalRecord::Clear() {
  *this = {{.scoreNew = scoreNew, .movesNew = movesNew, .timeNew = timeNew}};
}

Record::RoundRecord& Record::GetRoundRecord(int suit) {
  suit = ValidSuit(suit);
  return Loaded(m_roundRecord[suit], RowKey(kRound, suit));
}

Record::TotalRecord& Record::GetTotalRecord(bool isHistory, int suit) {
  suit = ValidSuit(suit);
  return isHistory ? Loaded(m_historyRecord[suit], RowKey(kHistory, suit))
                   : Loaded(m_dailyRecord[suit], RowKey(kDaily, suit));
}

void Record::AddNewRecord(bool aIsWin, int suit, int score, int moves, int time) {
  suit = ValidSuit(suit);
  RoundRecord& round = GetRoundRecord(suit);
  TotalRecord& daily = GetTotalRecord(false, suit);
  TotalRecord& history = GetTotalRecord(true, suit);

  // After a loss the row stays like this: score 0, moves and time kNone. The comparisons below
  // then all fail, which also clears the flags of the deal before.
  round.Clear();
  if (aIsWin) round = {{.score = score, .moves = ClampCount(moves), .time = ClampCount(time)}};
  // The marks must come before AddDeal, or the deal would be compared with itself and never be
  // better. With 400 as today's best score and 600 as the all-time one, a win with 500 sets
  // scoreNew for the round and the day, but not for the history.
  MarkNewBests(round, round, daily);
  MarkNewBests(daily, round, daily);
  history.scoreNew = round.score > history.score;
  AddDeal(daily, round, aIsWin);
  AddDeal(history, round, aIsWin);

  Store(round, RowKey(kRound, suit));
  Store(daily, RowKey(kDaily, suit));
  Store(history, RowKey(kHistory, suit));
  SetLastRound(suit);
  PlayerPrefsMgr::Save(false);
}

int Record::lastRound() const { return ValidSuit(PlayerPrefsMgr::GetInt(Key(kLastRound))); }
void Record::SetLastRound(int suit) { PlayerPrefsMgr::SetInt(Key(kLastRound), suit, true); }

void Record::OnNewDay() {
  for (int suit = 0; suit < kGameModeCount; ++suit) {
    // The row in memory and its stored copy both have to go: the first would go on showing
    // yesterday's results, and the second would bring them back in the next run.
    GetRoundRecord(suit).Clear();
    GetTotalRecord(false, suit).Clear();
    PlayerPrefsMgr::DeleteKey(RowKey(kRound, suit), true);
    PlayerPrefsMgr::DeleteKey(RowKey(kDaily, suit), true);
  }
  PlayerPrefsMgr::Save(false);
}

void Record::Reset() {
  for (int suit = 0; suit < kGameModeCount; ++suit) {
    GetTotalRecord(true, suit).Clear();
    PlayerPrefsMgr::DeleteKey(RowKey(kHistory, suit), true);
  }
  PlayerPrefsMgr::DeleteKey(Key(kLastRound), true);
  // This removes the round and daily rows, and its save also covers the deletions above.
  OnNewDay();
}
