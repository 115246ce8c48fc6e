/*
 * Writes and reads small JSON objects, so that callers deal in text and plain values only.
 */
#include "sandbox/json_text.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.h"

namespace sandbox {
namespace {

using engine::Json;

struct ToJson {
  // Parsed first, because a plain string would be nested in quotes. The overload for a RawJson
  // wins over the generic one.
  Json operator()(const RawJson& raw) const { return Json::parse(raw.text); }
  Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

std::string JsonText(const std::vector<JsonMember>& members) {
  Json object = Json::object();
  // A repeated name keeps its last value.
  for (const auto& [name, value] : members) object[name] = std::visit(ToJson(), value);
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string StringIn(std::string_view json, const std::string& name) {
  // Broken text gives a value in which nothing is found, so the result is empty.
  const Json object = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  const auto member = object.find(name);
  return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace sandbox
