/*
 * Passes store calls to Android and keeps a map of subscriptions by product id. Init fills the map
 * from the store's current list, then listens for messenger events: a reported list replaces the
 * map, and a finished subscription purchase adds to it.
 */
#include "platform/sdk/zv_iap.h"

#include "engine/core/strings.h"
#include "platform/bridge/android_classes.h"
#include "platform/bridge/kv_jni.h"
#include "platform/bridge/payload.h"
#include "platform/bridge/px_olmo_messenger.h"

namespace {

engine::PerRun<ZVIAP> s_instance;

}  // namespace

std::optional<ZVPurchase> ZVPurchase::Parse(const std::string& json) {
  const JsonNode data = ParsePayload(json);
  if (!data) return std::nullopt;
  ZVPurchase purchase;
  purchase.ParseJson(data);
  return purchase;
}

std::vector<ZVPurchase> ZVPurchase::ParseList(const JsonNode& list) {
  std::vector<ZVPurchase> purchases;
  for (const JsonNode& item : list.Items()) purchases.emplace_back().ParseJson(item);
  return purchases;
}

void ZVPurchase::ParseJson(const JsonNode& data) {
  productId = data["productId"].AsString();
  purchaseTimeMs = data["purchaseTime"].AsLong();
  const JsonNode autoRenewing = data["autoRenewing"];
  // The presence of the key marks a subscription, whatever its value: `false` gives a subscription
  // that does not renew itself.
  isSubscription = bool(autoRenewing);
  isAutoRenewing = autoRenewing.AsBool();
}

ZVIAP& ZVIAP::Instance() { return *s_instance; }

void ZVIAP::Init() {
  // Later calls return at once, so the handlers below are added a single time.
  if (std::exchange(mInited, true)) return;
  OnSubsData(JsonNode::Parse(GetSubscriptions()));
  PXOlmoMessenger::eventIabSubscriptions.Add(this, &ZVIAP::OnIabSubscriptions);
  PXOlmoMessenger::eventIabPurchaseFinished.Add(this, &ZVIAP::OnIabPurchaseFinished);
}

bool ZVIAP::IsIAPNoAD() {
  // A yes from the store skips the delegate, and an unset delegate counts as no.
  return ZVIAP_Android.Call<bool>("isIAPNoAD") || (*delegateCheckNoAd && (*delegateCheckNoAd)());
}

bool ZVIAP::IsIAPSupported() { return ZVIAP_Android.Call<bool>("isIAPSupported"); }

void ZVIAP::StartPurchase(const std::string& pid) {
  KVJni::SetIsPausedByApp(true);
  ZVIAP_Android.Call("purchase", pid);
}

void ZVIAP::Restore() {
  KVJni::SetIsPausedByApp(true);
  ZVIAP_Android.Call("restore");
}

void ZVIAP::ValidateIAPIds(const std::vector<std::string>& ids) {
  ZVIAP_Android.Call("validate", engine::Join(ids, "|"));
}

std::string ZVIAP::GetSubscriptions() {
  return ZVIAP_Android.Call<std::string>("getSubscriptions");
}
void ZVIAP::SetNoAd(const std::string& pid, bool noad) { ZVIAP_Android.Call("setNoAd", pid, noad); }
void ZVIAP::TestClearNoAd() { ZVIAP_Android.Call("testClearNoAd"); }

void ZVIAP::OnSubsData(const JsonNode& list) {
  OnIabSubscriptions(ZVPurchase::ParseList(list));
  // Elements without a product id land under the empty key, which names no product.
  mSubs.erase("");
}

void ZVIAP::OnIabPurchaseFinished(const ZVPurchase& purchase, const std::string& error) {
  // Failed and one-off purchases leave the map alone; a repeated product id replaces its entry.
  if (error.empty() && purchase.isSubscription) mSubs[purchase.productId] = purchase;
}

void ZVIAP::OnIabSubscriptions(const std::vector<ZVPurchase>& subs) {
  // The list is taken as complete, so a subscription missing from it must go.
  mSubs.clear();
  for (const ZVPurchase& purchase : subs) mSubs[purchase.productId] = purchase;
}
