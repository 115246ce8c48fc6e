/*
 * Buys from the shop through its real screens: a test taps a button, answers the Sandbox sheet
 * that takes the payment, and reads the result from the coins, the stored preferences and the
 * objects on screen. Buy covers the path from the tap to the thanks, while tests that cancel or
 * inspect the sheet take the steps one by one. Launch has to come first, since Open and the taps
 * work on the running game.
 */
#include "engine/core/files.h"
#include "profile/player.h"
#include "store/iap/iap_mgr.h"
#include "store/offers/offers.h"
#include "store/shop/coin_shop_dialog.h"
#include "store_game_test.h"

namespace {

class ShopTest : public StoreGameTest {
 protected:
  int Coins() { return DataMgr::S().player().coins(); }
  // Returns with CommonAlert still open, so a caller that goes on to use the screen below has to
  // close the alert first.
  void Buy(std::string_view button) {
    Tap(button);
    WaitUntilOpen("Sandbox");
    TapWhenReady("buttonBuy");
    WaitUntilOpen("CommonAlert");
  }
};

TEST_F(ShopTest, ACoinPackIsBoughtEndToEndAndLeavesNothingPending) {
  Launch();
  Open(CoinShopDialog::Show, "CoinShopDialog");
  Shot("coin_shop");
  EXPECT_EQ(TextOf("CoinShopDialog/textIAP099Price"), "$0.99");
  EXPECT_EQ(TextOf("CoinShopDialog/textIAP099Reward"), "+1200");
  EXPECT_FALSE(Exists("CoinShopDialog/goRestore"));

  Buy("CoinShopDialog/buttonBuyCoin099");
  Shot("coin_shop_thanks");
  EXPECT_EQ(Coins(), 1200);
  EXPECT_TRUE(IAPMgr::S().purchasingIAPs().datas.empty());
  // The credit reached storage with the answer, not a second later.
  EXPECT_EQ(Pref<int>("Player_coins"), 1200);
  EXPECT_THAT(TextsIn("CommonAlert"), testing::Contains("Thanks for your purchase!"));
}

TEST_F(ShopTest, BuyingNoAdsTurnsBothNoAdsOffersIntoSoldOutMarks) {
  Launch();
  Open(CoinShopDialog::Show, "CoinShopDialog");
  EXPECT_FALSE(Exists("CoinShopDialog/goIAPNoAdSoldOut"));
  Buy("CoinShopDialog/buttonNoAD");
  Tap("CommonAlert/buttonDone");
  // Buying no-ads alone also marks the bundle as sold out, because both offers sell the removal of
  // ads. The coins stay at 0, as the bundle's coins are not part of this purchase.
  EXPECT_TRUE(Exists("CoinShopDialog/goIAPNoAdSoldOut"));
  EXPECT_TRUE(Exists("CoinShopDialog/goIAPSaleBundleSoldOut"));
  EXPECT_FALSE(Exists("CoinShopDialog/buttonNoAD"));
  EXPECT_FALSE(Exists("CoinShopDialog/buttonSaleBundle"));
  EXPECT_EQ(Coins(), 0);
  Shot("coin_shop_sold_out");

  // And so it opens from then on.
  Restart();
  Open(CoinShopDialog::Show, "CoinShopDialog");
  EXPECT_TRUE(Exists("CoinShopDialog/goIAPNoAdSoldOut"));
}

// The store's sheet is the phone's and speaks its language; the thanks is the game's.
TEST_F(ShopTest, NoAdsIsSoldInTheDesktopsLanguageAndThankedForInTheGames) {
  // The locale and the stored language are set before Launch so that the game starts with them.
  // They differ on purpose: French must show on the sheet and German in the thanks.
  m_options.engine.locale = "fr_FR.UTF-8";
  PresetPref("Localization_Language", std::string("German"));
  Launch();
  Open(CoinShopDialog::Show, "CoinShopDialog");
  Tap("CoinShopDialog/buttonNoAD");
  WaitUntilOpen("Sandbox");
  EXPECT_THAT(TextsIn("Sandbox"), testing::IsSupersetOf({"Sans pub  ·  $3.99", "Acheter"}));
  TapWhenReady("buttonBuy");
  WaitUntilOpen("CommonAlert");
  EXPECT_THAT(TextsIn("CommonAlert"),
              testing::Contains("Danke für deinen Kauf! Du spielst jetzt ohne Werbung."));
}

TEST_F(ShopTest, ACancelledPurchaseStaysPendingAcrossARestartAndIsCreditedByALaterAnswer) {
  Launch();
  Open(CoinShopDialog::Show, "CoinShopDialog");
  Tap("CoinShopDialog/buttonBuyCoin199");
  WaitUntilOpen("Sandbox");
  TapWhenReady("buttonCancel");
  // Gives an alert the time to appear, so that its absence afterwards means something.
  Wait(0.5);
  EXPECT_FALSE(IsOpen("CommonAlert"));
  EXPECT_EQ(Coins(), 0);

  Restart();
  driver();
  // The entry has survived the restart, and the answer sent below credits it without a new tap on
  // the buy button.
  ASSERT_EQ(IAPMgr::S().purchasingIAPs().datas.size(), 1u);
  Send("productPurchaseSucceeded", R"({"productId": "spider.coins.medium"})");
  WaitUntilOpen("CommonAlert");
  EXPECT_EQ(Coins(), 4000);
  EXPECT_TRUE(IAPMgr::S().purchasingIAPs().datas.empty());
}

TEST_F(ShopTest, TheSaleBundleDialogBuysTheBundleAndClosesWithIt) {
  Launch();
  Open(IAPBundleDialog::Show, "IAPBundleDialog");
  Shot("bundle_dialog");
  EXPECT_EQ(TextOf("IAPBundleDialog/coinNumText"), "+3000");
  // Counts the plus signs over all texts of the promise. The "+3000" brings one, so a total of 2
  // would mean that the layout adds its own.
  long pluses = 0;
  for (const std::string& text : TextsIn("IAPBundleDialog/promise"))
    pluses += std::ranges::count(text, '+');
  EXPECT_EQ(pluses, 1) << "the coins bring their own \"+\"";
  Buy("IAPBundleDialog/priceButton");
  // Nothing taps the alert or a close button here: the dialog has to close because the bundle was
  // bought.
  WaitUntilClosed("IAPBundleDialog");
  Wait(0.5);
  Shot("purchase_thanks");
  EXPECT_EQ(Coins(), 3000);
}

TEST_F(ShopTest, AVideoPaysTheRewardAndClosesTheShop) {
  Launch();
  Open([] { UIMgr::S().OpenUIDialog(UIDialogName::CoinShopDialogNoIAP); }, "CoinShopDialogNoIAP");
  Shot("coin_shop_no_iap");
  Tap("CoinShopDialogNoIAP/buttonWatchVideo");
  WaitUntilClosed("CoinShopDialogNoIAP");
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ShopTest, ClosingTheShopOffersTheFreeCoinsWhenAVideoIsThere) {
  Launch();
  Open(CoinShopDialog::Show, "CoinShopDialog");
  // Leaving by the close button is what brings up the free-coins offer. Leaving through the lucky
  // spin must not.
  Tap("CoinShopDialog/buttonClose");
  WaitUntilOpen("CoinShopDialogNoIAP");
  EXPECT_FALSE(IsOpen("CoinShopDialog"));
}

// Both shops lead to the lucky spin, which takes the shop's place.
TEST_F(ShopTest, EachShopsLuckySpinEntryOpensTheSpinInItsPlace) {
  Launch();
  for (const auto shop : {UIDialogName::CoinShopDialog, UIDialogName::CoinShopDialogNoIAP}) {
    const std::string name = NameOf(shop);
    Open([shop] { UIMgr::S().OpenUIDialog(shop); }, name);
    TapWhenReady(name + "/buttonLuckySpin");
    WaitUntilOpen("FullScreenLuckySpinDialog");
    EXPECT_FALSE(IsOpen(name));
    // Matters in the first turn, where the shop left is CoinShopDialog. In the second turn it
    // repeats the check above, as the name is the same.
    EXPECT_FALSE(IsOpen("CoinShopDialogNoIAP"))
        << "no free-coins offer follows a shop left this way";
    Wait(1);
    Shot("lucky_spin_from_" + name);
    // The spin is closed at the end of each turn so that the next shop opens without it.
    UIMgr::S().CloseUIDialog(UIDialogName::FullScreenLuckySpinDialog);
    WaitUntilClosed("FullScreenLuckySpinDialog");
  }
}

TEST_F(ShopTest, TheSaleButtonWaitsForTheFourthWinAndGoesWithTheAds) {
  Launch();
  Player& player = DataMgr::S().player();
  // Sets the win count before building, runs frames so that the button can settle its visibility,
  // and reads the result before Destroy. Each call builds a new button, so no earlier state
  // carries over.
  const auto placed = [&](int wins) {
    player.SetTotalWinCount(wins);
    Object& button = BuildButtonOnSale(*UIMgr::S().uiCanvas, {}, anchor::Center).object();
    RunFrames();
    const bool shown = button.IsActive();
    button.Destroy();
    return shown;
  };
  EXPECT_FALSE(placed(3));
  EXPECT_TRUE(placed(4));

  // This button is kept through the purchase to show that one already on screen is switched off
  // too, not just those built later. It must be deactivated and not destroyed, since the reference
  // is read again below.
  Object& removeAds = BuildButtonRemoveAds(*UIMgr::S().uiCanvas, {}).object();
  RunFrames();
  Tap("buttonRemoveAds");
  WaitUntilOpen("IAPBundleDialog");
  Buy("IAPBundleDialog/priceButton");
  WaitUntilClosed("IAPBundleDialog");
  EXPECT_FALSE(removeAds.IsActive());
  // Ten wins are well past the threshold of four, so only the purchase can be keeping the button
  // hidden.
  EXPECT_FALSE(placed(10));
}

}  // namespace
