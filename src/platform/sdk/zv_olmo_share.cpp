/*
 * Opens the Android share sheet and passes its text reply on as a yes or no through
 * eventShareResult.
 */
#include "platform/sdk/zv_olmo_share.h"

#include "platform/bridge/android_classes.h"
#include "platform/bridge/px_olmo_messenger.h"

void ZVOlmoShare::ShareViaOS(const std::string& text, const std::string& url,
                             const std::string& imageFilePath, const engine::Rect& /*sourceRect*/) {
  PXOlmoMessenger::eventOlmoShareResult.Add(OnOlmoShareResult);
  ZVOlmoShare_Android.Call("shareViaOS", text, url, imageFilePath);
}

void ZVOlmoShare::OnOlmoShareResult(const std::string& message) {
  // Any text other than exactly "true" counts as not completed.
  eventShareResult(message == "true");
}
