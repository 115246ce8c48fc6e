#include "cardgame/data/data_mgr.h"
#include "profile/player.h"
#include "store_game_test.h"

namespace {

// From the game's own menu, as a player gets there.
class StoreJourney : public StoreGameTest {
 protected:
  void OpenFromMenu(std::string_view button, std::string_view dialog) {
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    TapWhenReady(fmt::format("HomeDialog/{}", button));
    WaitUntilOpen(dialog);
    Wait(0.6);
  }
};

TEST_F(StoreJourney, APlayerBuysCoinsAndSpendsThemOnAWinAnimation) {
  Launch();
  Shot("journey_table");
  OpenFromMenu("buttonCoinShop", "CoinShopDialog");
  Tap("CoinShopDialog/buttonBuyCoin099");
  WaitUntilOpen("Sandbox");
  TapWhenReady("buttonBuy");
  WaitUntilOpen("CommonAlert");
  TapWhenReady("CommonAlert/buttonDone");
  EXPECT_EQ(DataMgr::S().player().coins(), 1200);
  Tap("CoinShopDialog/buttonClose");
  WaitUntilClosed("CoinShopDialog");
  if (IsOpen("CoinShopDialogNoIAP")) Tap("CoinShopDialogNoIAP/buttonClose");
  WaitUntilClosed("CoinShopDialogNoIAP");

  OpenFromMenu("buttonBag", "BagDialog");
  EXPECT_EQ(TextOf("BagDialog/rtContainerCoins/textCoins"), "1200");
  Tap("BagDialog/topToggles4");
  Wait(0.5);
  Tap("BagDialog/cell1/priceButton");
  Wait(0.5);
  EXPECT_EQ(DataMgr::S().player().coins(), 1100);
  // The bag's own count follows the spend.
  EXPECT_EQ(TextOf("BagDialog/rtContainerCoins/textCoins"), "1100");
  Shot("journey_bag_after_purchase");

  // The bought animation is the one the next win shows.
  Restart();
  EXPECT_EQ(Pref<int>("Theme_forcedWinAnimation"), 1);
}

}  // namespace
