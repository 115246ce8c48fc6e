#include "framework/json/json_helper.h"

#include "engine/core/strings.h"

bool JsonHelper::RoughValidation(std::string_view json) {
  if (json.size() < 2) return false;
  const std::string text = engine::Trim(json);
  return text.empty() || (text.starts_with('{') && text.ends_with('}')) ||
         (text.starts_with('[') && text.ends_with(']'));
}

JsonNode JsonHelper::ToObject(std::string_view json) {
  return RoughValidation(json) ? JsonNode::Parse(json) : JsonNode();
}
