#pragma once

#include <array>

#include "ads/ad_types.h"
#include "engine/prelude.h"
#include "framework/defines/iap_data.h"
#include "ui/ui_names.h"

// The coin shop: three coin packs, no ads, the sale bundle, a video for coins and the lucky spin.
// The purchase manager credits what is bought; the shop starts purchases and shows their prices.
class CoinShopDialog : public Component {
 public:
  // Opens the shop without purchases when the store cannot sell.
  static void Show();

  Ref<Object> m_cellNoAd, m_cellBuyCoin099, m_cellBuyCoin199, m_cellBuyCoin999, m_cellWatchVideo,
      m_cellLuckySpin, m_cellSaleBundle;
  Ref<Button> m_buttonClose, m_buttonNoAD, m_buttonBuyCoin099, m_buttonBuyCoin199,
      m_buttonBuyCoin999, m_buttonWatchVideo, m_buttonLuckySpin, m_buttonSaleBundle;
  Ref<Text> m_textIAPNoAdPrice, m_textIAP099Reward, m_textIAP099Price, m_textIAP199Reward,
      m_textIAP199Price, m_textIAP999Reward, m_textIAP999Price, m_textWatchReward,
      m_textIAPSaleBundleReward, m_textIAPSaleBundlePrice;
  Ref<Object> m_goIAPNoAdSoldOut, m_goIAPSaleBundleSoldOut;
  Ref<Button> m_buttonRestore;
  Ref<Object> m_goRestore;
  std::array<Ref<Button>, 2> m_buttonTest;

  void LayoutButtons(bool animated = false);

 private:
  void Start() override;
  void OnDestroy() override;
  void Buy(int position);
  void OnPurchaseSuccessed(const IAPData& data);
  void CloseDialog();
};

// The shop when the store cannot sell: a video for coins, and the lucky spin.
class CoinShopNoIAPDialog : public Component {
 public:
  Ref<Object> m_cellWatchVideo, m_cellLuckySpin;
  Ref<Button> m_buttonClose, m_buttonWatchVideo, m_buttonLuckySpin;
  Ref<Text> m_textWatchReward;
  Ref<Button> m_buttonTest;

 private:
  void Start() override;
  void OnDestroy() override;
};

namespace shop {

inline constexpr AdId kVideoAdId = AdId::CoinShopVideo;

// "+" and the coins.
std::string RewardText(int coins);
// The store's price of the product at that position, or its dollar price.
std::string PriceText(int position);
// Watches a video for coins; the shop that asks closes when it pays.
void WatchVideo(const Component& shop, UIDialogName shopName);
// Adds them to the balance and shows them arriving.
void GiveCoins(int coins);
// Shows the lucky spin's entry while the game has the spin, which it then opens in the shop's
// place.
void BindLuckySpin(const Component& shop, UIDialogName shopName, Object& cell, Button& button);

}  // namespace shop

Object& BuildCoinShopDialog(Object& parent);
Object& BuildCoinShopNoIAPDialog(Object& parent);
