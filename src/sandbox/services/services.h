#pragma once

#include <string>

#include "sandbox/class_table.h"
#include "sandbox/config.h"

// Each service adds its methods to the classes that a phone's SDK would have.
namespace sandbox {

// Serves the device, the ads and the publisher's own interstitial.
inline constexpr char kMainClass[] = "com.cocos2d.zorvi.template.KVJni";

inline constexpr char kCountry[] = "US";

// The type of a text parameter.
using Str = const std::string&;

void AddAds(ClassTable& classes, const Config& config);
void AddBilling(ClassTable& classes);
void AddCloud(ClassTable& classes);
void AddDevice(ClassTable& classes, const Config& config);
void AddMoreGames(ClassTable& classes);
void AddRemoteSettings(ClassTable& classes, const Config& config);
void AddReporting(ClassTable& classes);
void AddSharing(ClassTable& classes);

// What the SDK tells a game that has just started it.
void AnnounceAds(const Config& config);
void AnnounceAttribution();

inline void Reply(std::string message, std::string payload) {
  engine::SendBridgeMessage("OlmoMessenger", std::move(message), std::move(payload));
}

}  // namespace sandbox
