#pragma once

#include <string>

#include "engine/bridge/bridge.h"

namespace engine {

// What the engine itself needs of the device. Every host answers this class.
inline constexpr BridgeClass kSystemClass{"engine.System"};

// Hands a web or mail address to whatever the device opens it with.
inline void OpenUrl(const std::string& url) { kSystemClass.Call("openUrl", url); }

}  // namespace engine
