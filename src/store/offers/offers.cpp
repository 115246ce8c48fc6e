/*
 * Runs the places that sell the sale bundle: a dialog, a banner and two buttons that open the
 * dialog. The dialog and the banner start the purchase and subscribe to its success at that
 * moment, while the buttons subscribe when they start. Each handler ignores coin packs,
 * unsubscribes on a bundle and then closes or hides its own offer. OnDestroy unsubscribes as well,
 * for the case where no purchase came.
 */
#include "store/offers/offers.h"

#include "framework/sound/sfx_mgr.h"
#include "game/menus/pause_panel.h"
#include "platform/bridge/kv_jni.h"
#include "profile/player.h"
#include "store/iap/iap_mgr.h"
#include "store/shop/coin_shop_dialog.h"
#include "ui/ui_mgr.h"

namespace {

// An index into IAPMgr::GetAllIapDatas, where three packs and the no-ads bundle take 0 to 3.
// Adding a pack shifts it.
constexpr int kSaleBundlePosition = 4;
constexpr int kWinsBeforeSale = 4;

// The list of pointers is temporary, but the product it points to lives in the catalog, so the
// reference stays good. A catalog with fewer than five products makes at() throw.
const IAPData& SaleBundle() { return *IAPMgr::S().GetAllIapDatas().at(kSaleBundlePosition); }

IAPMgr::EventDelegate& Purchases() { return IAPMgr::S().eventPurchaseSuccessed; }

}  // namespace

namespace offers {

std::string BundleReward() {
  const auto* bundle = dynamic_cast<const IAPNoADBundle*>(&SaleBundle());
  return shop::RewardText(bundle ? bundle->coinNum : 0);
}

std::string BundlePrice() { return shop::PriceText(kSaleBundlePosition); }

template <class Listener>
void BuySaleBundle(Listener* listener, void (Listener::*handler)(const IAPData&)) {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Removing first keeps a single subscription however often the button is tapped. Subscribing
  // comes before the purchase starts, so even an immediate answer is heard.
  Purchases().Remove(listener, handler);
  Purchases().Add(listener, handler);
  IAPMgr::S().StartPurchase(SaleBundle());
}

}  // namespace offers

void IAPBundleDialog::Show() { ShowDialog(UIDialogName::IAPBundleDialog); }

void IAPBundleDialog::Start() {
  m_coinNumText->SetText(offers::BundleReward());
  m_priceText->SetText(offers::BundlePrice());
  m_closeButton->onClick.Add(this, [] { DismissDialog(UIDialogName::IAPBundleDialog); });
  m_priceButton->onClick.Add(
      this, [this] { offers::BuySaleBundle(this, &IAPBundleDialog::OnPurchaseSuccessed); });
}

void IAPBundleDialog::OnPurchaseSuccessed(const IAPData& data) {
  // The event reports every credited product, so a coin pack bought elsewhere must not close this
  // dialog.
  if (!IsNoADBundle(data)) return;
  Purchases().Remove(this, &IAPBundleDialog::OnPurchaseSuccessed);
  UIMgr::S().CloseUIDialog(UIDialogName::IAPBundleDialog);
}

void IAPBundleDialog::OnDestroy() {
  // Without this the event would go on calling a destroyed component.
  Purchases().Remove(this, &IAPBundleDialog::OnPurchaseSuccessed);
}

void IAPBundleBBanner::Start() {
  m_coinNumText->SetText(offers::BundleReward());
  m_priceText->SetText(offers::BundlePrice());
  m_priceButton->onClick.Add(
      this, [this] { offers::BuySaleBundle(this, &IAPBundleBBanner::OnPurchaseSuccessed); });
}

void IAPBundleBBanner::OnPurchaseSuccessed(const IAPData& data) {
  if (!IsNoADBundle(data)) return;
  Purchases().Remove(this, &IAPBundleBBanner::OnPurchaseSuccessed);
  // The banner sits in the pause panel, so a purchase closes the whole panel and not just the
  // banner.
  PausePanel::ForceClose();
}

void IAPBundleBBanner::OnDestroy() {
  Purchases().Remove(this, &IAPBundleBBanner::OnPurchaseSuccessed);
}

void ButtonOnSale::Start() {
  m_button = object().Get<Button>();
  // Returns before subscribing, so a hidden button has no click handler and hears no purchases.
  if (!IAPMgr::S().isIapSupported()) {
    object().SetActive(false);
    return;
  }
  Purchases().Remove(this, &ButtonOnSale::OnPurchaseSuccessed);
  Purchases().Add(this, &ButtonOnSale::OnPurchaseSuccessed);
  m_button->onClick.Add(this, [] { IAPBundleDialog::Show(); });
  // Three wins keep the button hidden, the fourth lets it show, unless the ads are already off.
  const bool hasWon = DataMgr::S().player().totalWinCount() >= kWinsBeforeSale;
  object().SetActive(hasWon && !KVJni::IsIAPNoAD());
}

void ButtonOnSale::OnPurchaseSuccessed(const IAPData& data) {
  if (!IsNoADBundle(data)) return;
  Purchases().Remove(this, &ButtonOnSale::OnPurchaseSuccessed);
  // Asks the platform again instead of simply hiding, so the button follows the actual no-ads
  // state.
  object().SetActive(!KVJni::IsIAPNoAD());
}

void ButtonOnSale::OnDestroy() { Purchases().Remove(this, &ButtonOnSale::OnPurchaseSuccessed); }

void ButtonRemoveAds::Start() {
  object().Get<Button>()->onClick.Add(this, [] {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    IAPBundleDialog::Show();
  });
  Purchases().Add(this, &ButtonRemoveAds::OnPurchaseSuccessed);
}

void ButtonRemoveAds::OnPurchaseSuccessed(const IAPData& data) {
  if (!IsNoADBundle(data)) return;
  Purchases().Remove(this, &ButtonRemoveAds::OnPurchaseSuccessed);
  // Hides at once on any bundle, without asking the platform.
  object().SetActive(false);
}

void ButtonRemoveAds::OnDestroy() {
  Purchases().Remove(this, &ButtonRemoveAds::OnPurchaseSuccessed);
}
