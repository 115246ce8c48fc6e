#include "framework/json/json_writer.h"

#include <algorithm>

#include "engine/core/strings.h"

JsonValue::JsonValue(const JsonArray& array) : m_text(array.ToJson()) {}
JsonValue::JsonValue(const JsonObject& object) : m_text(object.ToJson()) {}

JsonArray& JsonArray::Add(const JsonValue& item) {
  m_items.push_back(item.ToJson());
  return *this;
}

std::string JsonArray::ToJson() const { return "[" + engine::Join(m_items, ",") + "]"; }

JsonObject::JsonObject(std::initializer_list<Member> members) {
  for (const auto& [key, value] : members) Set(key, value);
}

JsonObject& JsonObject::Set(std::string_view key, JsonValue value) {
  const auto known = std::ranges::find(m_members, key, &Member::first);
  if (known == m_members.end()) {
    m_members.emplace_back(key, std::move(value));
  } else {
    known->second = std::move(value);
  }
  return *this;
}

std::string JsonObject::ToJson() const {
  std::vector<std::string> members;
  for (const auto& [key, value] : m_members) {
    members.push_back(JsonValue(key).ToJson() + ":" + value.ToJson());
  }
  return "{" + engine::Join(members, ",") + "}";
}
