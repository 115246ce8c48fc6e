/*
 * Turns undo steps and their operations into JSON and back. Writing goes from a step to its
 * operations and on to the members of a group, each wrapped by Tagged in an object whose one key
 * is the type number. ReadTagged goes the same way back: a Make function turns the number into a
 * blank item, which fills itself in through Deserialize. The items look up their cards and piles
 * in the given table and keep pointers into it, so they can be used only while that table lives.
 */
#include "cardgame/spider/rules/serialization.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "cardgame/spider/rules/score_rule.h"
#include "cardgame/spider/rules/table.h"
#include "engine/core/strings.h"

namespace CardGame::Spider {
namespace {

using engine::Json;
using OperationType = SpiderOperation::OperationType;

template <class T>
Json Tagged(const T& item) {
  Json entry = Json::object();
  entry[std::to_string(static_cast<int>(item.type()))] = item.Serialize();
  return entry;
}

Json WriteOperations(const Operations& operations) {
  Json array = Json::array();
  for (const auto& operation : operations) {
    // The cast throws if an operation is not a SpiderOperation and so could not be written.
    array.push_back(Tagged(dynamic_cast<const SpiderOperation&>(*operation)));
  }
  return array;
}

// Reads an array of tagged items. `make` gives null for a type that may not stand here.
template <class Item, class Type, class Made>
std::vector<std::shared_ptr<Item>> ReadTagged(const Json& array, Table& table, Made (*make)(Type)) {
  if (!array.is_array()) throw std::invalid_argument("a list of steps or operations is missing");
  std::vector<std::shared_ptr<Item>> items;
  for (const Json& entry : array) {
    if (!entry.is_object()) throw std::invalid_argument("a step or operation is not an object");
    // An object with several keys gives one item for each, in the library's key order; an empty
    // object gives none.
    for (const auto& [name, value] : entry.items()) {
      const auto item = make(static_cast<Type>(engine::ParseInt(name).value_or(-1)));
      if (!item) throw std::invalid_argument(fmt::format("type \"{}\" is out of place", name));
      // For a step or a group this leads back into ReadTagged for the operations inside it.
      item->Deserialize(table, value);
      items.push_back(item);
    }
  }
  return items;
}

std::shared_ptr<SpiderStep> MakeStep(SpiderStep::StepType type) {
  switch (type) {
    case SpiderStep::StepType::UserStep:
      return std::make_shared<UserStep>();
    case SpiderStep::StepType::MagicStep:
      return std::make_shared<MagicStep>();
    case SpiderStep::StepType::ShuffleStep:
      return std::make_shared<ShuffleStep>();
    case SpiderStep::StepType::WinAnimationStep:
      return std::make_shared<WinAnimationStep>();
    default:
      return nullptr;
  }
}

// Those that may stand both in a step and in a group.
std::shared_ptr<SpiderOperation> MakeCommonOperation(OperationType type) {
  switch (type) {
    case OperationType::Flip:
      return std::make_shared<OperationFlip>();
    case OperationType::PileTrans:
      return std::make_shared<OperationPileTrans>();
    case OperationType::Snapshot:
      return std::make_shared<OperationSnapshot>();
    case OperationType::Error:
      return std::make_shared<OperationError>();
    default:
      return nullptr;
  }
}

// Active and MagicAnimation are refused directly in a step; they may stand only in a group.
std::shared_ptr<SpiderOperation> MakeStepOperation(OperationType type) {
  if (type == OperationType::Group) return std::make_shared<OperationGroup>();
  return MakeCommonOperation(type);
}

// Group is not accepted here, so groups cannot be nested and reading goes no deeper than step,
// group and operation.
std::shared_ptr<SpiderOperation> MakeGroupOperation(OperationType type) {
  if (type == OperationType::Active) return std::make_shared<OperationActive>();
  if (type == OperationType::MagicAnimation) return std::make_shared<OperationMagicAnimation>();
  return MakeCommonOperation(type);
}

Pile* ReadPile(Table& table, const Json& regionType, const Json& pileIndex) {
  // The range ends at Animation, so a transfer that names the DealCards region is refused.
  const auto type = static_cast<SpiderRegion::Type>(
      ReadInteger(regionType, 0, static_cast<int>(SpiderRegion::Type::Animation), "a region"));
  // The limit depends on the region: index 7 fits the collection with its eight piles but not the
  // stock with its five. Regions not named here get the tableau's limit of ten.
  const int pileCount = type == SpiderRegion::Type::Hand         ? Hand::kPileCount
                        : type == SpiderRegion::Type::Collection ? Collection::kPileCount
                                                                 : Tableau::kPileCount;
  Pile* pile = table.GetPile(type, ReadInteger(pileIndex, 0, pileCount - 1, "a pile"));
  if (!pile) throw std::invalid_argument("a transfer names a region without piles");
  return pile;
}

int ReadPosition(const Json& value) {
  // The lower limit lets the kTop marker through. The upper one is kCardCount itself, because a
  // target position may lie just past the last card.
  return ReadInteger(value, PileTransfer::kTop, kCardCount, "a position");
}

}  // namespace

int ReadInteger(const Json& value, int min, int max, std::string_view what) {
  // The limits are compared as doubles, before the conversion to int. Otherwise a number such as
  // 4294967296 would wrap to 0 and pass. A number written with a fraction, even 1.0, is refused.
  if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) {
    throw std::invalid_argument(fmt::format("{} is not a number from {} to {}", what, min, max));
  }
  return value.get<int>();
}

std::string EscapedLogEntry(const SpiderStep& step) {
  // The inner dump makes the entry's text, and the outer one makes a JSON string of it, with a
  // backslash before each quote. Cutting off the outer quotes leaves a piece that fits inside the
  // log string of the save record.
  const std::string quoted = Json(Tagged(step).dump()).dump();
  return quoted.substr(1, quoted.size() - 2);
}

std::vector<std::shared_ptr<SpiderStep>> ReadUndoLog(std::string_view log, Table& table) {
  return ReadTagged<SpiderStep>(Json::parse(log), table, MakeStep);
}

Json SpiderStep::Serialize() const {
  Json value = Json::object();
  value["o"] = WriteOperations(operations);
  value["s"] = scoreHints;
  return value;
}

void SpiderStep::Deserialize(Table& table, const Json& value) {
  // The limit of 15 allows any mix of the four score bits; 3, for example, stands for an uncovered
  // card and a collected run.
  scoreHints = ReadInteger(value.at("s"), 0, ScoreRule::kAllOperations, "a step's score");
  operations = ReadTagged<Operation>(value.at("o"), table, MakeStepOperation);
}

Json UserStep::Serialize() const {
  Json value = SpiderStep::Serialize();
  value["t"] = solutionType;
  return value;
}

void UserStep::Deserialize(Table& table, const Json& value) {
  SpiderStep::Deserialize(table, value);
  solutionType = static_cast<UserSolutionType>(
      ReadInteger(value.at("t"), 0, static_cast<int>(UserSolutionType::Magic), "a step's kind"));
}

Json OperationGroup::Serialize() const { return WriteOperations(m_operations); }

void OperationGroup::Deserialize(Table& table, const Json& value) {
  m_operations = ReadTagged<Operation>(value, table, MakeGroupOperation);
}

Json CardOperation::Serialize() const { return m_card->cardID; }

void CardOperation::Deserialize(Table& table, const Json& value) {
  m_card = &table.GetCard(ReadInteger(value, 0, kCardCount - 1, "a card"));
}

Json OperationPileTrans::Serialize() const {
  // The order must match Deserialize, which reads by index. Three cards from position 4 of tableau
  // pile 2 to position 6 of pile 5 give [0,2,0,5,3,4,6].
  return Json::array({SpiderRegion::TypeOf(*from()), from()->index(), SpiderRegion::TypeOf(*to()),
                      to()->index(), moveLength(), m_transfer.fromPosition, m_transfer.toPosition});
}

void OperationPileTrans::Deserialize(Table& table, const Json& value) {
  // Only the ranges are checked here, not whether the pile holds that many cards. A transfer of no
  // cards is refused.
  m_transfer = {.from = ReadPile(table, value.at(0), value.at(1)),
                .to = ReadPile(table, value.at(2), value.at(3)),
                .length = ReadInteger(value.at(4), 1, kCardCount, "a number of cards"),
                .fromPosition = ReadPosition(value.at(5)),
                .toPosition = ReadPosition(value.at(6))};
}

Json OperationSnapshot::Serialize() const { return Json::array({m_oldSnapshot, m_newSnapshot}); }

void OperationSnapshot::Deserialize(Table& table, const Json& value) {
  m_oldSnapshot = value.at(0).get<std::string>();
  m_newSnapshot = value.at(1).get<std::string>();
  m_table = &table;
}

// The type number in the tag says everything, so the 0 only fills the value's place.
Json WinOperation::Serialize() const { return 0; }

}  // namespace CardGame::Spider
