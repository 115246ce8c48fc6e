#pragma once

#include "engine/prelude.h"
#include "framework/defines/iap_data.h"
#include "ui/kit/buttons.h"

// The sale bundle's offers: a dialog, a banner for the pause panel, and two buttons that lead to
// the dialog. Each listens for the bundle's purchase while it shows.

class IAPBundleDialog : public Component {
 public:
  static void Show();

  Ref<Text> m_titleText;
  Ref<Text> m_coinNumText;
  Ref<Text> m_priceText;
  Ref<Button> m_priceButton;
  Ref<Button> m_closeButton;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnPurchaseSuccessed(const IAPData& data);
};

class IAPBundleBBanner : public Component {
 public:
  Ref<Text> m_coinNumText;
  Ref<Text> m_priceText;
  Ref<Button> m_priceButton;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnPurchaseSuccessed(const IAPData& data);
};

// On a button, shown to a player of four wins or more who still sees ads.
class ButtonOnSale : public Component {
 public:
  Ref<Button> m_button;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnPurchaseSuccessed(const IAPData& data);
  void Refresh();
};

// On a button that opens the bundle dialog; it goes once the ads are gone.
class ButtonRemoveAds : public Component {
 private:
  void Start() override;
  void OnDestroy() override;
  void OnPurchaseSuccessed(const IAPData& data);
};

namespace offers {

// The sale bundle's coins as a reward text, and its price.
std::string BundleReward();
std::string BundlePrice();
// Buys the sale bundle for `listener`, which hears the outcome through `handler`.
template <class Listener>
void BuySaleBundle(Listener* listener, void (Listener::*handler)(const IAPData&));

}  // namespace offers

Object& BuildIAPBundleDialog(Object& parent);
// For the pause panel.
Object& BuildIAPBundleBBanner(Object& parent, Vec2 at, Vec2 anchor);
// For a host screen's corner.
engine::Button& BuildButtonOnSale(Object& parent, Vec2 at, Vec2 anchor);
// Shaped as its host screen wants; labelled "Remove Ads" unless the look says otherwise.
engine::Button& BuildButtonRemoveAds(Object& parent, kit::ButtonOptions look);
