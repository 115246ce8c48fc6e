#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/json/json_node.h"

class JsonArray;
class JsonObject;

// Anything that can be written as JSON, held as its compact text. A real number always gets a
// point or an exponent, so that it is read back as one.
class JsonValue {
 public:
  JsonValue(std::nullptr_t = nullptr) : m_text("null") {}
  JsonValue(bool value) : m_text(value ? "true" : "false") {}
  template <std::integral Integer>
  JsonValue(Integer value) : m_text(std::to_string(value)) {}
  JsonValue(double value);
  JsonValue(std::string_view text);
  JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
  JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
  JsonValue(const JsonNode& node) : m_text(node.ToJson()) {}
  JsonValue(const JsonArray& array);
  JsonValue(const JsonObject& object);

  const std::string& ToJson() const { return m_text; }

 private:
  std::string m_text;
};

class JsonArray {
 public:
  template <class Range>
  static JsonArray Of(const Range& items) {
    JsonArray array;
    for (const auto& item : items) array.Add(item);
    return array;
  }

  JsonArray& Add(const JsonValue& item);
  bool empty() const { return m_items.empty(); }
  std::string ToJson() const;

 private:
  std::vector<std::string> m_items;
};

// Members keep the order in which they were first set.
//   JsonObject{{"id", 7}, {"cards", JsonArray::Of(cards)}}.ToJson()
class JsonObject {
 public:
  using Member = std::pair<std::string, JsonValue>;

  JsonObject() = default;
  JsonObject(std::initializer_list<Member> members);

  JsonObject& Set(std::string_view key, JsonValue value);
  bool empty() const { return m_members.empty(); }
  const std::vector<Member>& members() const { return m_members; }
  std::string ToJson() const;

 private:
  std::vector<Member> m_members;
};
