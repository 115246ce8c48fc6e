#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/spider/rules/game_mode.h"
#include "profile/data_mgr.h"

// The results of finished deals. `suit` is the number of a GameMode throughout; any other number
// counts as one suit.
class Record : public DataMgr::GameData {
 public:
  // In place of moves or a time while there is no won deal. A missing score is 0.
  static constexpr int kNone = std::numeric_limits<int>::max();

  // Score, moves and seconds, each with whether the last win made it a new best.
  struct Result {
    int score = 0;
    bool scoreNew = false;
    int moves = kNone;
    bool movesNew = false;
    int time = kNone;
    bool timeNew = false;
  };

  // The last deal, measured against today's best; blank when it was lost.
  struct RoundRecord : Result {
    // Anything but a sound stored row changes nothing.
    void LoadFromStringList(const std::vector<std::string>& fields);
    std::vector<std::string> SaveToStringList() const;
    void Clear() { *this = {}; }
  };

  // The best values and the counters of today or of all time. The flags are not stored.
  struct TotalRecord : Result {
    void LoadFromStringList(const std::vector<std::string>& fields);
    std::vector<std::string> SaveToStringList() const;
    void Clear();

    int winCount = 0;
    int playCount = 0;
    // Of the won deals.
    int totalTime = 0;
  };

  RoundRecord& GetRoundRecord(int suit);
  TotalRecord& GetTotalRecord(bool isHistory, int suit);
  void AddNewRecord(bool aIsWin, int suit, int score, int moves, int time);

  // The suit of the last recorded deal.
  int lastRound() const;
  void SetLastRound(int suit);

  void OnNewDay() override;
  // Erases every row.
  void Reset();

 private:
  template <class Row>
  using PerSuit = std::array<std::optional<Row>, CardGame::Spider::kGameModeCount>;

  PerSuit<TotalRecord> m_dailyRecord;
  PerSuit<TotalRecord> m_historyRecord;
  PerSuit<RoundRecord> m_roundRecord;
};
