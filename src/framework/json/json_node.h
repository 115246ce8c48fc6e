#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json_fwd.h"

// A value in a parsed JSON tree, or none. It keeps its tree alive, is cheap to copy and never
// throws: what is missing or of another kind reads as none or as the fallback.
//   for (const JsonNode& row : table["levels"].Items()) total += row["exp"].AsInt();
class JsonNode {
 public:
  // None is also the kind of null. Int fits 32 bits, Long does not.
  enum class Kind { None, Object, Array, String, Int, Long, Double, Boolean };

  JsonNode() = default;
  // Any JSON value; none when the text is malformed.
  static JsonNode Parse(std::string_view text);

  // Whether the value exists; a null does.
  explicit operator bool() const { return m_json != nullptr; }
  Kind kind() const;
  bool IsObject() const { return kind() == Kind::Object; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsString() const { return kind() == Kind::String; }
  bool IsNumber() const;

  // The number of items or members.
  int Count() const;
  JsonNode operator[](std::string_view key) const;
  JsonNode At(int index) const;
  std::vector<JsonNode> Items() const;
  // In the order of the text.
  std::vector<std::pair<std::string, JsonNode>> Members() const;

  // Any number reads as any number type: truncated towards zero, and a Long as its low 32 bits.
  int AsInt(int fallback = 0) const;
  int64_t AsLong(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  // A number is true unless it is zero.
  bool AsBool(bool fallback = false) const;
  std::string AsString(std::string_view fallback = {}) const;

  // Compact text; "null" for none.
  std::string ToJson() const;

 private:
  explicit JsonNode(std::shared_ptr<const engine::Json> json) : m_json(std::move(json)) {}
  JsonNode Child(const engine::Json& child) const;

  std::shared_ptr<const engine::Json> m_json;
};
