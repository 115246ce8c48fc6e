/*
 * Plays through the bag at home and in the game by tapping named objects, then compares the screen
 * with the coins and the stored preferences. Preferences and switches are set before Launch, so
 * that the app starts with them. The Theme_ texts hold pairs of index and status, such as
 * "0-2;1-1", where 2 is in use and 1 is owned but not in use; an index that is missing is still
 * locked.
 */
#include "framework/defines/game_defines.h"
#include "profile/player.h"
#include "store/bag/bag_dialog.h"
#include "store/cardface/card_face_reveal.h"
#include "store/cardface/card_face_table_view.h"
#include "store/themes/theme.h"
#include "store_game_test.h"
#include "ui/ui_mgr.h"

namespace {

using Status = ThemeItem::ItemStatus;

class BagTest : public StoreGameTest {
 protected:
  Theme& Themes() { return DataMgr::S().theme(); }
  void GiveCoins(int coins) { DataMgr::S().player().SetCoins(coins); }
  // The two kinds of bag are separate dialogs with separate names, so the paths in a test must
  // begin with the one that was opened.
  void OpenBag(BagDialog::eBagType type = BagDialog::eBagType::HOME) {
    const bool home = type == BagDialog::eBagType::HOME;
    Open([type] { BagDialog::Show(type); }, home ? "BagDialog" : "InGameBagDialog");
  }
  void ShowPage(std::string_view bag, int page) {
    Tap(fmt::format("{}/topToggles{}", bag, page));
    // Gives the page time to turn before anything on it is looked up.
    Wait(0.5);
  }
};

TEST_F(BagTest, TheHomeBagShowsEveryPageAndSelectsWhatIsTapped) {
  // Backgrounds 0 and 3 are owned and 0 is in use. The second cell shows background 3, not 1, so
  // tapping it turns the text into "0-1;3-2".
  PresetPref("Theme_Background", std::string("0-2;3-1"));
  Launch();
  OpenBag();
  Shot("bag_backgrounds");
  EXPECT_EQ(TextOf("BagDialog/textTitle"), "Backgrounds");
  EXPECT_TRUE(Exists("BagDialog/cell0/goSelect"));
  EXPECT_FALSE(Exists("BagDialog/cell1/goSelect"));
  EXPECT_TRUE(Exists("BagDialog/cell2/lockObj"));

  Tap("BagDialog/cell1");
  Wait(0.2);
  EXPECT_EQ(Pref<std::string>("Theme_Background"), "0-1;3-2");
  EXPECT_TRUE(Exists("BagDialog/cell1/goSelect"));
  // A tap on a locked background changes nothing in what is stored.
  Tap("BagDialog/cell2");
  EXPECT_EQ(Pref<std::string>("Theme_Background"), "0-1;3-2");

  for (const auto& [page, name] : {std::pair{1, "bag_effects"},
                                   {3, "bag_card_backs"},
                                   {4, "bag_win_animations"},
                                   {2, "bag_card_faces"}}) {
    ShowPage("BagDialog", page);
    Shot(name);
  }
}

// The faces page scrolls to the face to buy next, and no further than it takes to show it whole:
// one on the first screen leaves the list at its top, one further down ends at the view's foot.
TEST_F(BagTest, TheFacesPageOpensOnWholeRows) {
  const struct {
    std::string owned;  // Empty: a new player's.
    int next;           // The face to buy next; -1 for whichever that is.
    bool atFoot;
  } cases[] = {{"", -1, false}, {"0-1;1-1;2-2", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    // The app is closed first, so the preset is in place before the next launch reads it.
    Quit();
    if (!c.owned.empty()) PresetPref("Theme_CardFace", c.owned);
    Launch();
    OpenBag();
    ShowPage("BagDialog", BagDialog::kCardFaces);
    const auto& faces = Themes().GetAllCardFaces();
    // The first locked face in the list is the one to buy next. Its place in the list is also its
    // cell number on this page.
    const auto next = std::ranges::find(faces, Status::Locked, &ThemeItem::status);
    ASSERT_NE(next, faces.end());
    if (c.next >= 0) {
      ASSERT_EQ(next - faces.begin(), c.next);
    }
    // Half a pixel of play, as the edges come out of scaled layouts and need not match exactly.
    constexpr float kRounding = 0.5f;
    const engine::Rect view = ObjectAt("BagDialog/uTableView").ScreenRect();
    const auto rowOf = [&](std::ptrdiff_t cell) {
      return ObjectAt(fmt::format("BagDialog/uTableView/cell{}", cell)).ScreenRect();
    };
    const auto isWhole = [&](const engine::Rect& row) {
      return row.min.y >= view.min.y - kRounding && row.Max().y <= view.Max().y + kRounding;
    };
    const engine::Rect target = rowOf(next - faces.begin());
    EXPECT_TRUE(isWhole(target));
    // Screen rectangles measure upwards: the view's foot is its least y.
    if (c.atFoot) {
      EXPECT_NEAR(target.min.y, view.min.y, kRounding);
    } else {
      // The first row is still whole, so the list has not been scrolled.
      EXPECT_TRUE(isWhole(rowOf(0)));
    }
  }
}

// Both the bag's coin bar and the top bar count a credit; the one who asked hears of its end once.
TEST_F(BagTest, CoinsCountedWhileTheBagIsOpenReportTheirEndOnce) {
  Launch();
  OpenBag();
  int ends = 0;
  DataMgr::S().player().SetCoins(DataMgr::S().player().coins() + 40);
  UIMgr::S().AddCoins(
      40, {0, 0}, [&ends] { ++ends; }, false);
  // Long enough for both bars to finish, so a second call of the callback would be counted.
  Wait(4);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(TextOf("BagDialog/rtContainerCoins/textCoins"),
            std::to_string(DataMgr::S().player().coins()));
}

TEST_F(BagTest, TheFirstLockedWinAnimationIsBoughtWhenTheCoinsSuffice) {
  Launch();
  OpenBag();
  ShowPage("BagDialog", BagDialog::kWinAnimations);
  // Just the first locked animation carries a price. The one after it is locked too, but has no
  // price and does not react to taps.
  EXPECT_TRUE(Exists("BagDialog/cell1/priceButton"));
  EXPECT_FALSE(Exists("BagDialog/cell2/priceButton"));
  EXPECT_FALSE(ObjectAt("BagDialog/cell2/mainButton").Get<Button>()->IsInteractable());
  EXPECT_TRUE(ObjectAt("BagDialog/cell1/mainButton").Get<Button>()->IsInteractable());

  // Short of coins, the price opens the shop and nothing is charged.
  GiveCoins(99);
  Tap("BagDialog/cell1/priceButton");
  WaitUntilOpen("CoinShopDialog");
  EXPECT_EQ(DataMgr::S().player().coins(), 99);
  Tap("CoinShopDialog/buttonClose");
  WaitUntilClosed("CoinShopDialog");
  // Closing the shop may bring up a second dialog. It is closed if it is there, and the wait after
  // it holds in both cases.
  if (IsOpen("CoinShopDialogNoIAP")) Tap("CoinShopDialogNoIAP/buttonClose");
  WaitUntilClosed("CoinShopDialogNoIAP");

  // The price is 100: 99 coins were one short, and 150 leave 50.
  GiveCoins(150);
  Tap("BagDialog/cell1/priceButton");
  Wait(0.3);
  EXPECT_EQ(DataMgr::S().player().coins(), 50);
  EXPECT_EQ(Pref<int>("Theme_forcedWinAnimation"), 1);
  // Several win animations can be in use at once. Buying puts the new one in use and leaves the
  // first as it was.
  EXPECT_EQ(Pref<std::string>("Theme_WinAnimation"), "0-2;1-2");
  // With one animation bought, the price moves on to the next locked one.
  EXPECT_TRUE(Exists("BagDialog/cell2/priceButton"));
  Shot("bag_win_bought");

  // Deselected before a win, it is no longer the one to show.
  Tap("BagDialog/cell1");
  // No animation is marked any more; -1 stands for none.
  EXPECT_EQ(Pref<int>("Theme_forcedWinAnimation"), -1);
}

TEST_F(BagTest, AStarChestRewardTagsItsTabUntilItIsUsed) {
  // The switch has to be written before the launch. It brings the bag's test button, which hands
  // out the reward here.
  WriteSdkConfig(R"({"testSwitches": ["Theme"]})");
  Launch();
  OpenBag();
  EXPECT_FALSE(Exists("BagDialog/topNewTagObjs0"));
  Tap("BagDialog/testButton");
  Wait(0.2);
  EXPECT_TRUE(Exists("BagDialog/topNewTagObjs0"));
  EXPECT_TRUE(Exists("BagDialog/cell1/newTagObj"));
  Shot("bag_new_background");

  Tap("BagDialog/cell1");
  Wait(0.2);
  // Using the background takes the tag off the cell and, as no other new one is left on the page,
  // off the tab.
  EXPECT_FALSE(Exists("BagDialog/topNewTagObjs0"));
  EXPECT_FALSE(Exists("BagDialog/cell1/newTagObj"));
}

// The shades over locked themes take the colours of the background in use.
TEST_F(BagTest, LockedThemesAreShadedInTheColoursOfTheBackgroundInUse) {
  PresetPref("Theme_Background", std::string("0-2;1-1"));
  Launch();
  const auto shadeOfBackground = [&](int background) {
    const UITheme::ThemeInfo& info = GameDefines::S()->themeUiInfo.at(background);
    return info.GetColorByType(UITheme::ThemeType::BagLock);
  };
  // The win animations keep the shade in a child of the lock, while the card faces colour the lock
  // itself, so the two pages need different paths.
  const auto shade = [&] {
    return ObjectAt("BagDialog/cell2/lockObj/shade").Get<Image>()->GetColor();
  };
  const auto faceShade = [&] {
    return ObjectAt("BagDialog/cell1/lockObj").Get<Image>()->GetColor();
  };
  // If both backgrounds had the same colour, the checks below would pass without any change of
  // shade.
  ASSERT_NE(shadeOfBackground(0), shadeOfBackground(1));
  OpenBag();
  ShowPage("BagDialog", BagDialog::kCardFaces);
  EXPECT_EQ(faceShade(), shadeOfBackground(0));
  Shot("bag_face_shade_of_first_background");
  ShowPage("BagDialog", BagDialog::kWinAnimations);
  EXPECT_EQ(shade(), shadeOfBackground(0));

  ShowPage("BagDialog", BagDialog::kBackgrounds);
  Tap("BagDialog/cell1");
  Wait(0.2);
  // This page was already shown in the first background's colour, so it must be coloured again
  // when it is turned to.
  ShowPage("BagDialog", BagDialog::kWinAnimations);
  EXPECT_EQ(shade(), shadeOfBackground(1));
  Shot("bag_shade_of_second_background");
}

TEST_F(BagTest, TheInGameBagOpensOnThePageChosenThereLast) {
  Launch();
  OpenBag(BagDialog::eBagType::GAME);
  ShowPage("InGameBagDialog", BagDialog::kCardBacks);
  // The page is stored as soon as it is turned to, before the dialog closes.
  EXPECT_EQ(Pref<int>("Theme_lastThemePageIndex"), BagDialog::kCardBacks);
  Tap("InGameBagDialog/buttonClose");
  WaitUntilClosed("InGameBagDialog");

  OpenBag(BagDialog::eBagType::GAME);
  // The title proves the page: no tab was tapped after this second opening.
  EXPECT_EQ(TextOf("InGameBagDialog/textTitle"), "Card Backs");
  Shot("in_game_bag");
  // Tapping beside the panel closes it too.
  Tap("40,40");
  WaitUntilClosed("InGameBagDialog");
}

TEST_F(BagTest, ABoughtCardIsRevealedAndItsFaceGoesIntoUse) {
  Launch();
  GiveCoins(500);
  OpenBag();
  ShowPage("BagDialog", BagDialog::kCardFaces);
  EXPECT_TRUE(Exists("BagDialog/cell1/priceButton"));
  EXPECT_FALSE(Exists("BagDialog/cell0/priceButton"));
  // The first face is complete from the start, with all 52 cards, so it has nothing to sell.
  EXPECT_EQ(TextOf("BagDialog/cell0/countText"), "52/52");

  Tap("BagDialog/cell1/priceButton");
  WaitUntilOpen("CardFaceNewCardCommingDialog");
  Wait(1.2);
  Shot("card_reveal");
  // Nobody taps here, so the reveal runs to its own end; hence the longer limit.
  WaitUntilClosed("CardFaceNewCardCommingDialog", 8);
  Wait(0.2);
  // One card costs 10 coins: 500 - 10 = 490.
  EXPECT_EQ(DataMgr::S().player().coins(), 490);
  EXPECT_EQ(TextOf("BagDialog/cell1/countText"), "1/52");
  // The face goes into use with its first card, long before it is complete.
  EXPECT_TRUE(Exists("BagDialog/cell1/goSelect"));
  Shot("bag_card_faces_unlocking");

  // Two taps on the reveal: the card shows at once, then the reveal closes.
  Tap("BagDialog/cell1/priceButton");
  WaitUntilOpen("CardFaceNewCardCommingDialog");
  Tap("CardFaceNewCardCommingDialog/buttonSkip");
  EXPECT_TRUE(IsOpen("CardFaceNewCardCommingDialog"));
  Tap("CardFaceNewCardCommingDialog/buttonSkip");
  WaitUntilClosed("CardFaceNewCardCommingDialog");
  EXPECT_EQ(TextOf("BagDialog/cell1/countText"), "2/52");

  Tap("BagDialog/cell1/buttonMinute");
  WaitUntilOpen("BagCardFaceDialog");
  Wait(0.5);
  Shot("card_face_cards");
  // The details are one flag per card, so counting the true ones gives the cards owned: the two
  // bought above.
  EXPECT_EQ(std::ranges::count_if(Themes().GetAllCardFaces()[1].unlockedDetails(), std::identity{}),
            2);
}

}  // namespace
