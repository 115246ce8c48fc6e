#include "ads/widgets/test_interstitial.h"

#include "framework/json/json_writer.h"
#include "platform/bridge/px_olmo_messenger.h"

void TestInterstitial::Start() { m_tokenText->SetText("Token: " + token); }

// The receiver reads a dismissal as JSON, so a bare token would never close the overlay.
void TestInterstitial::OnClose() {
  PXOlmoMessenger::onInterstitialDismissed(JsonObject{{"token", token}}.ToJson());
  object().Destroy();
}
