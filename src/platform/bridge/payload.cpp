#include "platform/bridge/payload.h"

#include "engine/core/log.h"

JsonNode ParsePayload(std::string_view payload) {
  JsonNode data = JsonNode::Parse(payload);
  // Without the text itself, which may hold a login token.
  if (!data) engine::LogError("A platform message was dropped: its payload is not JSON");
  return data;
}
