#pragma once

#include <string_view>

#include "framework/json/json_node.h"

// The Android side says "nothing" with an empty text, "{}" or "[]".
constexpr bool IsBlankPayload(std::string_view payload) { return payload.size() < 3; }

// For a message that must carry JSON. Anything else is logged as an error and gives none.
JsonNode ParsePayload(std::string_view payload);
