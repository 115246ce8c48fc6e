#pragma once

// Everything that names the publisher or its services. The hosts are reserved example domains: a
// release sets its own here and nowhere else.
namespace PlatformSettings {

// Identifies the game to the statistics and cloud services.
inline constexpr char kProductId[] = "com.example.spider";
inline constexpr char kStoreHost[] = "store.example.com";
inline constexpr char kStoreAppId[] = "spider";
inline constexpr char kFeedbackAddress[] = "feedback@example.com";
inline constexpr char kAttributionImpressionHost[] = "view.attribution.example.com";
inline constexpr char kAttributionClickHost[] = "click.attribution.example.com";
// While this is empty no request reaches a game server.
inline constexpr char kGameServerAddress[] = "";

}  // namespace PlatformSettings
