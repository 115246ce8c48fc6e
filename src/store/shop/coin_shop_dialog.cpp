/*
 * Runs the two coin shops: the full one starts purchases by position in the product list, the
 * smaller one has only the video and the lucky spin. Both bind their buttons in Start and share
 * the functions of namespace shop, passing their own dialog name so that the right shop is closed.
 * Coins for a video or a test button go through GiveCoins. What Start registers with the purchase
 * manager, and the video listener, are taken back in OnDestroy.
 */
#include "store/shop/coin_shop_dialog.h"

#include "ads/ad_mgr.h"
#include "framework/defines/game_defines.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/bridge/kv_jni.h"
#include "platform/sdk/zv_iap.h"
#include "profile/player.h"
#include "store/iap/iap_mgr.h"
#include "ui/ui_mgr.h"

namespace {

// The captions of the test buttons, "+100000" and "+10000", are written out where the dialogs are
// built, so they have to change along with these amounts.
constexpr int kTestCoins = 100000;
constexpr int kNoIAPTestCoins = 10000;
// The three coin packs take positions 0 to 2, and these two follow them in the catalog.
constexpr int kNoAdsPosition = 3;
constexpr int kSaleBundlePosition = 4;

int WatchReward() {
  const auto defines = GameDefines::S();
  // Without a GameDefines instance the default of a fresh one is used, so the caption and the
  // payment still agree.
  return defines ? defines->kWatchAdReward : GameDefines{}.kWatchAdReward;
}

int CoinsOf(const IAPData& data) {
  if (const auto* pack = dynamic_cast<const IAPDataNormal*>(&data)) return pack->coinNum;
  if (const auto* bundle = dynamic_cast<const IAPNoADBundle*>(&data)) return bundle->coinNum;
  // Any other kind of product counts as giving no coins.
  return 0;
}

void ShowTestButton(Button& button, const Owner& owner, Action action) {
  const bool on = KVJni::IsTestOn("TestCoins");
  button.object().SetActive(on);
  // While the test switch is off the button is hidden and the action is dropped, never bound.
  if (on) button.onClick.Add(&owner, std::move(action));
}

}  // namespace

namespace shop {

std::string RewardText(int coins) { return fmt::format("+{}", coins); }

std::string PriceText(int position) {
  const IAPData& data = *IAPMgr::S().GetAllIapDatas().at(position);
  return IAPMgr::S().GetIAPPriceOfProductId(data.googlePlayIapId, IAPMgr::DollarPrice(data));
}

void WatchVideo(const Component& shop, UIDialogName shopName) {
  SFXMgr::S().Basic(BasicSound::Tap);
  // If no video is shown, no listener is added: the shop stays open and nothing is paid.
  if (!ADMgr::S().ShowVideoAD(kVideoAdId, true)) return;
  // The callback keeps a copy of the name and nothing of the shop itself, because it still has
  // coins to give after closing that shop.
  ADMgr::S().AddRewardVideoListener(kVideoAdId, &shop, [shopName](bool rewarded, AdType) {
    if (!rewarded) return;
    // Closing by name goes past CoinShopDialog::CloseDialog, so nobody is offered another video
    // right after watching one.
    UIMgr::S().CloseUIDialog(shopName);
    GiveCoins(WatchReward());
  });
}

void BindLuckySpin(const Component& shop, UIDialogName shopName, Object& cell, Button& button) {
  const auto defines = GameDefines::S();
  cell.SetActive(defines && defines->GetUIDialog(UIDialogName::FullScreenLuckySpinDialog));
  button.onClick.Add(&shop, [shopName] {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().CloseUIDialog(shopName);
    UIMgr::S().OpenUIDialog(UIDialogName::FullScreenLuckySpinDialog);
  });
}

void GiveCoins(int coins) {
  Player& player = DataMgr::S().player();
  // The balance is changed first and does not wait for the animation.
  player.SetCoins(player.coins() + coins);
  UIMgr::S().AddCoins(coins, {}, {}, true);
}

}  // namespace shop

void CoinShopDialog::Show() {
  ShowDialog(IAPMgr::S().isIapSupported() ? UIDialogName::CoinShopDialog
                                          : UIDialogName::CoinShopDialogNoIAP);
}

void CoinShopDialog::Start() {
  m_buttonClose->onClick.Add(this, &CoinShopDialog::CloseDialog);
  const auto buys = [this](Button& button, int position) {
    // The position is copied into the handler, which runs long after this call has returned.
    button.onClick.Add(this, [this, position] { Buy(position); });
  };
  // These positions must match the ones LayoutButtons uses, or a button would show the price of
  // one product and buy another.
  buys(*m_buttonBuyCoin099, 0);
  buys(*m_buttonBuyCoin199, 1);
  buys(*m_buttonBuyCoin999, 2);
  buys(*m_buttonNoAD, kNoAdsPosition);
  buys(*m_buttonSaleBundle, kSaleBundlePosition);
  m_buttonRestore->onClick.Add(this, [] { IAPMgr::S().Restore(); });
  // The ads may be bought away here or in a dialog opened over the shop.
  IAPMgr::S().eventPurchaseSuccessed.Add(this, &CoinShopDialog::OnPurchaseSuccessed);
  // The start leaves the video unbound; the cell is here to be used, so it is bound.
  m_buttonWatchVideo->onClick.Add(
      this, [this] { shop::WatchVideo(*this, UIDialogName::CoinShopDialog); });
  m_textWatchReward->SetText(shop::RewardText(WatchReward()));
  shop::BindLuckySpin(*this, UIDialogName::CoinShopDialog, *m_cellLuckySpin, *m_buttonLuckySpin);

  ShowTestButton(*m_buttonTest[0], *this, [] { shop::GiveCoins(kTestCoins); });
  ShowTestButton(*m_buttonTest[1], *this, [this] {
    ZVIAP::TestClearNoAd();
    CloseDialog();
  });
  LayoutButtons();
}

void CoinShopDialog::LayoutButtons(bool /*animated*/) {
  // Restoring is left to the store's own screens.
  m_goRestore->SetActive(false);
  if (!m_buttonBuyCoin199 || !m_buttonBuyCoin999 || !IAPMgr::S().isIapSupported()) return;

  const auto datas = IAPMgr::S().GetAllIapDatas();
  m_textIAP099Price->SetText(shop::PriceText(0));
  m_textIAP199Price->SetText(shop::PriceText(1));
  m_textIAP999Price->SetText(shop::PriceText(2));
  m_textIAPNoAdPrice->SetText(shop::PriceText(kNoAdsPosition));
  m_textIAPSaleBundlePrice->SetText(shop::PriceText(kSaleBundlePosition));
  m_textIAP099Reward->SetText(shop::RewardText(CoinsOf(*datas.at(0))));
  m_textIAP199Reward->SetText(shop::RewardText(CoinsOf(*datas.at(1))));
  m_textIAP999Reward->SetText(shop::RewardText(CoinsOf(*datas.at(2))));
  m_textIAPSaleBundleReward->SetText(shop::RewardText(CoinsOf(*datas.at(kSaleBundlePosition))));

  // One flag covers both products, since the bundle includes the removal of ads: owning it marks
  // both as sold out, and each mark takes the place of its button.
  const bool noAds = ZVIAP::IsIAPNoAD();
  m_goIAPNoAdSoldOut->SetActive(noAds);
  m_goIAPSaleBundleSoldOut->SetActive(noAds);
  m_buttonNoAD->object().SetActive(!noAds);
  m_buttonSaleBundle->object().SetActive(!noAds);
}

void CoinShopDialog::Buy(int position) {
  SFXMgr::S().Basic(BasicSound::Tap);
  IAPMgr& iap = IAPMgr::S();
  iap.StartPurchase(*iap.GetAllIapDatas().at(position));
}

void CoinShopDialog::OnPurchaseSuccessed(const IAPData& data) {
  // Coin packs can be bought again, so they leave the layout as it is.
  if (IsNoADBundle(data)) LayoutButtons(true);
}

void CoinShopDialog::CloseDialog() {
  DismissDialog(UIDialogName::CoinShopDialog);
  // The free coins follow the closed shop.
  if (ADMgr::S().AskForAVideo(shop::kVideoAdId, false)) {
    UIMgr::S().OpenUIDialog(UIDialogName::CoinShopDialogNoIAP);
  }
}

void CoinShopDialog::OnDestroy() {
  // The purchase manager is shared and would otherwise keep a handler for a dialog that is gone.
  IAPMgr::S().eventPurchaseSuccessed.Remove(this, &CoinShopDialog::OnPurchaseSuccessed);
  ADMgr::S().RemoveRewardVideoListener(shop::kVideoAdId);
}

void CoinShopNoIAPDialog::Start() {
  // Unlike the full shop, this one asks for no further video on closing, as it is that offer
  // itself.
  m_buttonClose->onClick.Add(this, [] { DismissDialog(UIDialogName::CoinShopDialogNoIAP); });
  m_buttonWatchVideo->onClick.Add(
      this, [this] { shop::WatchVideo(*this, UIDialogName::CoinShopDialogNoIAP); });
  ShowTestButton(*m_buttonTest, *this, [] { shop::GiveCoins(kNoIAPTestCoins); });
  m_textWatchReward->SetText(shop::RewardText(WatchReward()));
  shop::BindLuckySpin(*this, UIDialogName::CoinShopDialogNoIAP, *m_cellLuckySpin,
                      *m_buttonLuckySpin);
}

void CoinShopNoIAPDialog::OnDestroy() { ADMgr::S().RemoveRewardVideoListener(shop::kVideoAdId); }
