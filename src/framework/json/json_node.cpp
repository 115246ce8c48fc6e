#include "framework/json/json_node.h"

#include <cfloat>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "framework/json/json_writer.h"

using engine::Json;

namespace {

// Text from a player or a peer may not be valid UTF-8, which must not stop a save.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Converting a real number that does not fit is undefined.
template <class Integer>
Integer Truncated(double real) {
  using Limits = std::numeric_limits<Integer>;
  if (real >= static_cast<double>(Limits::max())) return Limits::max();
  if (real <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(real);
}

bool FitsInt(const Json& integer) {
  return integer.is_number_unsigned() ? std::in_range<int>(integer.get<uint64_t>())
                                      : std::in_range<int>(integer.get<int64_t>());
}

}  // namespace

JsonNode JsonNode::Parse(std::string_view text) {
  auto json = std::make_shared<const Json>(Json::parse(text, nullptr, /*allow_exceptions=*/false));
  return json->is_discarded() ? JsonNode() : JsonNode(std::move(json));
}

JsonNode JsonNode::Child(const Json& child) const { return JsonNode({m_json, &child}); }

JsonNode::Kind JsonNode::kind() const {
  if (!m_json) return Kind::None;
  if (m_json->is_object()) return Kind::Object;
  if (m_json->is_array()) return Kind::Array;
  if (m_json->is_string()) return Kind::String;
  if (m_json->is_boolean()) return Kind::Boolean;
  if (m_json->is_number_float()) return Kind::Double;
  if (m_json->is_number_integer()) return FitsInt(*m_json) ? Kind::Int : Kind::Long;
  return Kind::None;
}

bool JsonNode::IsNumber() const { return m_json && m_json->is_number(); }

int JsonNode::Count() const {
  return IsObject() || IsArray() ? static_cast<int>(m_json->size()) : 0;
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const auto member = m_json->find(std::string(key));
  return member == m_json->end() ? JsonNode() : Child(*member);
}

JsonNode JsonNode::At(int index) const {
  return IsArray() && index >= 0 && index < Count() ? Child((*m_json)[index]) : JsonNode();
}

std::vector<JsonNode> JsonNode::Items() const {
  std::vector<JsonNode> items;
  if (!IsArray()) return items;
  for (const Json& item : *m_json) items.push_back(Child(item));
  return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
  std::vector<std::pair<std::string, JsonNode>> members;
  if (!IsObject()) return members;
  for (const auto& [key, value] : m_json->items()) members.emplace_back(key, Child(value));
  return members;
}

int JsonNode::AsInt(int fallback) const {
  return kind() == Kind::Double ? Truncated<int>(AsDouble()) : static_cast<int>(AsLong(fallback));
}

int64_t JsonNode::AsLong(int64_t fallback) const {
  if (!IsNumber()) return fallback;
  return kind() == Kind::Double ? Truncated<int64_t>(AsDouble()) : m_json->get<int64_t>();
}

double JsonNode::AsDouble(double fallback) const {
  return IsNumber() ? m_json->get<double>() : fallback;
}

float JsonNode::AsFloat(float fallback) const {
  return static_cast<float>(std::clamp<double>(AsDouble(fallback), -FLT_MAX, FLT_MAX));
}

bool JsonNode::AsBool(bool fallback) const {
  if (IsNumber()) return !engine::Approximately(AsFloat(), 0);
  return kind() == Kind::Boolean ? m_json->get<bool>() : fallback;
}

std::string JsonNode::AsString(std::string_view fallback) const {
  return IsString() ? m_json->get<std::string>() : std::string(fallback);
}

std::string JsonNode::ToJson() const { return m_json ? Dump(*m_json) : "null"; }

// The two parts of the writer that need the library, kept here because it is slow to compile.
JsonValue::JsonValue(double value) : m_text(Dump(value)) {}
JsonValue::JsonValue(std::string_view text) : m_text(Dump(text)) {}
