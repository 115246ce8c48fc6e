#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/bridge/bridge.h"

// The folder "sdk" in the data folder stands for everything a phone or a server would remember, so
// it outlasts the preferences.
namespace sandbox {

// When the log has grown to this size it becomes the one older log that is kept.
inline constexpr size_t kMostLogBytes = 256 * 1024;

std::filesystem::path SdkPath(const std::string& name);
bool HasSdkFile(const std::string& name);
void RemoveSdkFile(const std::string& name);

// The identifier in the file of that name, which is made up on first use.
std::string LastingId(const std::string& name);

// One line in "events.log". Never pass it a login token or a backup.
void WriteLog(const std::string& event, const std::vector<engine::BridgeValue>& details = {});

}  // namespace sandbox
