#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cardgame/rules/deal_generator.h"
#include "cardgame/rules/round_status.h"
#include "cardgame/spider/rules/game_mode.h"

namespace CardGame::Spider {

// A save record that cannot be resumed; what() says what is wrong with it.
class DamagedRecord : public std::runtime_error {
 public:
  explicit DamagedRecord(const std::string& reason)
      : std::runtime_error("The stored deal is damaged: " + reason) {}
};

// Texts that the game flow attaches to a deal, kept as one JSON object. A text that is not a JSON
// object counts as an empty one.
struct ExtraInfo {
  // A value that is not a string comes back as its JSON text.
  std::optional<std::string> Get(const std::string& key) const;
  void Set(const std::string& key, const std::string& value);

  std::string text;
};

// What a round keeps besides its cards and its undo stack.
struct RoundState {
  GameMode gameMode = GameMode::OneSuit;
  Deal defaultDatas;
  float timePassed = 0;
  int moves = 0;
  int scores = 0;
  RoundStatus status = RoundStatus::Standby;
  bool isDirty = false;
  bool isDie = false;
  ExtraInfo userExtraData;
};

// A save record as read, before a table is built from it.
struct SavedRound : RoundState {
  // Throws DamagedRecord. The snapshot and the log are checked by Round::InitDataBySavedObj.
  static SavedRound FromJson(std::string_view record);

  std::string tableSnapshot;
  std::string userStepsSnapshot;
};

// `logEntries` comes from UndoStack::EscapedEntries.
std::string WriteSaveRecord(const RoundState& state, std::string_view tableSnapshot,
                            std::string_view logEntries);

}  // namespace CardGame::Spider
