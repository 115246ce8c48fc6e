#include "cardgame/data/data_mgr.h"
#include "game/top_bar.h"
#include "profile/player.h"
#include "store_game_test.h"

namespace {

// From the game's own menu, as a player gets there.
class StoreJourney : public StoreGameTest {};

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

TEST_F(StoreJourney, TheThemesButtonOpensTheGameBagAndShowsAWonThemeUntilItIsUsed) {
  WriteSdkConfig(R"({"testSwitches": ["Theme"]})");
  Launch();
  EXPECT_FALSE(Exists("buttonTheme/ImageNewTag"));
  TapWhenReady("buttonTheme");
  WaitUntilOpen("InGameBagDialog");
  Wait(0.5);
  Tap("InGameBagDialog/testButton");
  Wait(0.2);
  EXPECT_TRUE(Exists("buttonTheme/ImageNewTag"));
  Tap("InGameBagDialog/topToggles0");
  Wait(0.3);
  Tap("InGameBagDialog/cell1");
  Wait(0.2);
  EXPECT_FALSE(Exists("buttonTheme/ImageNewTag"));
  // The table now lies on the chosen felt.
  EXPECT_EQ(&CardGame::DataMgr::S().GetUsingTableTheme(),
            &CardGame::DataMgr::S().cardGameDefines().tableThemes.at(1));
  Tap("InGameBagDialog/buttonClose");
  WaitUntilClosed("InGameBagDialog");
  Shot("journey_new_background");
}

TEST_F(StoreJourney, TheHomeBagHoldsTheTopBarBackWhileItShows) {
  Launch();
  OpenFromMenu("buttonBag", "BagDialog");
  EXPECT_FALSE(TopBar::bShow);
  Tap("BagDialog/topToggles4");
  Wait(0.3);
  // The one animation in use cannot be put away, and says so.
  EXPECT_FLOAT_EQ(ObjectAt("BagDialog/cell0/goSelect").Get<Image>()->GetColor().a, 0.4f);
  Tap("BagDialog/buttonClose");
  WaitUntilClosed("BagDialog");
  EXPECT_TRUE(TopBar::bShow);
}

}  // namespace
