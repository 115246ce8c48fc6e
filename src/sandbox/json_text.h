#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sandbox {

// Text that is JSON already, to be nested as it is.
struct RawJson {
  std::string text;
};

struct JsonMember {
  std::string name;
  std::variant<bool, int64_t, std::string, RawJson> value;
};

// The text of a JSON object. Never fails: bytes that are not UTF-8 are replaced.
std::string JsonText(const std::vector<JsonMember>& members);

// The string under `name` in the text of a JSON object; empty when there is none.
std::string StringIn(std::string_view json, const std::string& name);

}  // namespace sandbox
