/*
 * Reads a save record into a SavedRound and writes one from a RoundState. Reading checks each
 * number against its range and the deal for completeness, and reports whatever goes wrong as
 * DamagedRecord. The table snapshot and the undo log pass through as plain text. ExtraInfo parses
 * its text anew on each call, so the text is its only state.
 */
#include "cardgame/spider/rules/saved_round.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "cardgame/spider/rules/serialization.h"

namespace CardGame::Spider {
namespace {

using engine::Json;

// Beyond any real game, yet far enough from the end of an int to go on counting.
constexpr int kLargestCounter = 1'000'000'000;

// Bytes that are not valid UTF-8 are replaced; the library's default would throw and make the save
// fail.
std::string Compact(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ParseObject(std::string_view text) {
  // Without exceptions, a text that cannot be parsed gives a discarded value, which is not an
  // object and so ends as an empty one.
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  return value.is_object() ? std::move(value) : Json::object();
}

// A missing member counts as 0; only one that is present is checked.
int ReadMember(const Json& record, const char* name, int min, int max) {
  return record.contains(name) ? ReadInteger(record.at(name), min, max, name) : 0;
}

Deal ReadDeal(const Json& record) {
  Deal deal;
  for (const Json& cardID : record.at("m_defaultDatas")) {
    deal.push_back(ReadInteger(cardID, 0, kCardCount - 1, "a card of the deal"));
  }
  // Both tests are needed: a card that stands in for another makes the set too small, while a
  // surplus double leaves the set full and shows only in the size.
  if (deal.size() != kCardCount || std::set(deal.begin(), deal.end()).size() != kCardCount) {
    throw std::invalid_argument("the deal does not hold every card once");
  }
  return deal;
}

float ReadTime(const Json& record) {
  const double seconds = record.value("m_timePassed", 0.0);
  if (seconds < 0 || seconds > kLargestCounter) throw std::invalid_argument("impossible play time");
  return static_cast<float>(seconds);
}

SavedRound ReadRecord(const Json& record) {
  SavedRound saved;
  saved.gameMode = static_cast<GameMode>(ReadMember(record, "m_gameMode", 0, kGameModeCount - 1));
  saved.defaultDatas = ReadDeal(record);
  saved.timePassed = ReadTime(record);
  saved.moves = ReadMember(record, "m_moves", 0, kLargestCounter);
  saved.scores = ReadMember(record, "m_scores", -kLargestCounter, kLargestCounter);
  saved.status = static_cast<RoundStatus>(
      ReadMember(record, "m_status", 0, static_cast<int>(RoundStatus::Win)));
  // The snapshot is required, so at() throws without it. The members read with value() have a
  // default.
  saved.tableSnapshot = record.at("m_tableSnapshot").get<std::string>();
  saved.userStepsSnapshot = record.value("m_userStepsSnapshot", "");
  saved.isDirty = record.value("m_isDirty", false);
  saved.isDie = record.value("m_isDie", false);
  saved.userExtraData.text = record.value("m_userExtraData", "");
  return saved;
}

}  // namespace

std::optional<std::string> ExtraInfo::Get(const std::string& key) const {
  const Json object = ParseObject(text);
  const auto value = object.find(key);
  // A stored null counts as no value.
  if (value == object.end() || value->is_null()) return std::nullopt;
  return value->is_string() ? value->get<std::string>() : Compact(*value);
}

void ExtraInfo::Set(const std::string& key, const std::string& value) {
  Json object = ParseObject(text);
  object[key] = value;
  text = Compact(object);
}

SavedRound SavedRound::FromJson(std::string_view record) {
  try {
    return ReadRecord(Json::parse(record));
  } catch (const std::exception& error) {
    throw DamagedRecord(error.what());
  }
}

// Put together as text, with the long undo log copied just once: passing it through the JSON writer
// after every move would cost more than all the rest.
std::string WriteSaveRecord(const RoundState& state, std::string_view tableSnapshot,
                            std::string_view logEntries) {
  // Doubled braces stand for single ones in the format. The snapshot goes between the quotes
  // unescaped, so it must not hold quotes or backslashes. The log is a string with an array in it,
  // whose brackets are opened here and closed in `end`.
  std::string record = fmt::format(
      R"({{"m_gameMode":{},"m_defaultDatas":{},"m_timePassed":{},"m_moves":{},"m_scores":{},)"
      R"("m_status":{},"m_tableSnapshot":"{}","m_userStepsSnapshot":"[)",
      static_cast<int>(state.gameMode), Compact(state.defaultDatas), Compact(state.timePassed),
      state.moves, state.scores, static_cast<int>(state.status), tableSnapshot);
  const std::string end =
      fmt::format(R"(]","m_isDirty":{},"m_isDie":{},"m_userExtraData":{}}})", state.isDirty,
                  state.isDie, Compact(state.userExtraData.text));
  record.reserve(record.size() + logEntries.size() + end.size());
  record.append(logEntries).append(end);
  return record;
}

}  // namespace CardGame::Spider
