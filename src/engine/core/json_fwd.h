#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Member order is part of several stored formats. Only .cpp files include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace engine
