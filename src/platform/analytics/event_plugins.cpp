/*
 * Passes each call straight to its Android class by method name, adding no checks or state of its
 * own.
 */
#include "platform/analytics/event_plugins.h"

#include "platform/bridge/android_classes.h"

void ZVFirebase::AnalyticsLogEvent(const std::string& eventId, const std::string& paramsJson) {
  ZVFirebase_Android.Call("analyticsLogEvent", eventId, paramsJson);
}

void ZVGamePlugin::SendGameState(const std::string& state) {
  ZVGamePlugin_Android.Call("onGameEvent", state);
}
