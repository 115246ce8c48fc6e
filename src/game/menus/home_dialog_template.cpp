/*
 * Builds the home menu: a mask over the screen, and a sheet with the main buttons, a grid of tiles
 * and a row of offers. BuildHomeDialog makes the sheet first and passes it with the HomeDialog
 * component to the helpers, which add their parts and store references to them in the menu. The
 * table of slots drives the feature tiles, while the store tiles and the one for more games are
 * added by hand after them. What shows and how tall the sheet is get decided later by HomeDialog,
 * from the lists and sizes filled here.
 */
#include "ads/widgets/button_watch_video.h"
#include "ads/widgets/fix_banner.h"
#include "features/daily_goals/daily_goal_buttons.h"
#include "features/daily_sign/daily_sign_dialog.h"
#include "features/flip_card/flip_card_dialog.h"
#include "features/lucky_spin/button_spin.h"
#include "features/star_chest/button_star_chest.h"
#include "game/dev/test_dialog.h"
#include "game/menus/button_challenge.h"
#include "game/menus/button_more.h"
#include "game/menus/home_dialog.h"
#include "game/win/win_offers.h"
#include "platform/bridge/kv_jni.h"
#include "platform/share/button_fb_messenger.h"
#include "profile/statistics/statistics_dialog.h"
#include "profile/trophies/trophy_dialog.h"
#include "store/bag/bag_dialog.h"
#include "store/offers/offers.h"
#include "store/shop/coin_shop_dialog.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

// The height is only a start: HomeDialog::FitSheet sets it to the base, plus the offers row if one
// shows, plus the rows of tiles.
constexpr Vec2 kSheet{1040, 1240};
// The sheet without tiles and offers: title and main buttons.
constexpr float kSheetBase = 370;
constexpr Vec2 kTile{214, 214};
// Also decides the row count in FitSheet: eight active tiles give (8 + 3) / 4 = 2 rows, nine give
// 3.
constexpr int kColumns = 4;

// A Slot holds a plain function without arguments, so the bag type is bound here.
void OpenBag() { ButtonTheme::Open(BagDialog::eBagType::HOME); }

// In the order they show. Each opens its screen through the code of the screen's own entry
// button, so that it keeps the button's rules; a tile whose screen is not registered stays
// hidden. The spin and the flip cards have no tile: their own buttons stand in the offers row.
struct Slot {
  const char* name;
  const char* picture;
  const char* label;
  UIDialogName dialog;
  void (*open)();
  // Null means that a registered screen is enough for the tile to show.
  bool (*isOnOffer)() = nullptr;
  bool (*isMarked)() = nullptr;  // The bag button's dot.
};
// The order here is also the order in which the tiles pop in. The names serve as keys for the
// lookups in AddTiles.
const Slot kSlots[] = {
    {"buttonBag", "bag", "Themes", UIDialogName::BagDialog, OpenBag, nullptr, ButtonTheme::HasNew},
    {"buttonCoinShop", "coins_large", "Coin Shop", UIDialogName::CoinShopDialog,
     CoinShopDialog::Show},
    {"buttonTrophy", "trophy", "Trophies", UIDialogName::TrophyDialog, TrophyDialog::Show},
    {"buttonStatistics", "chart", "Statistics", UIDialogName::StatisticsDialog,
     StatisticsDialog::Show},
    {"buttonDailyGoals", "goals", "Daily Goals", UIDialogName::DailyGoalDialog,
     ButtonDailyGoal::Open, ButtonDailyGoal::IsAvailable},
    {"buttonChallenge", "calendar", "Daily Challenge", UIDialogName::DailyChallenge,
     ButtonChallenge::Open, ButtonChallenge::IsAvailable},
    {"buttonDailySign", "gift", "Daily Bonus", UIDialogName::DailySignDialog,
     ButtonDailySign::Open},
    {"buttonStarChest", "chest_closed", "Star Chest", UIDialogName::StarChest,
     ButtonStarChest::Open},
};

Object& AddSheet(Object& root, HomeDialog& menu) {
  Object& sheet =
      kit::Box(root, "rtMainButton", {.at = {0, 0}, .size = kSheet, .anchor = anchor::Bottom});
  // The mask behind the sheet closes the menu when tapped; the sheet takes its own touches so that
  // a tap on bare paper does not count as one on the mask.
  sheet.SetTakesTouches(true);
  // The offers along the sheet's foot would otherwise sit under the banner.
  sheet.Add<FixBanner>();
  sheet.Add<Image>(kit::PictureSprite("frame")).SetSlices(Insets::All(60));
  Object& paper = kit::Fill(sheet, "paper", {.left = 20, .top = 70, .right = 20, .bottom = 20});
  kit::Panel(paper, "sheet", {.color = color::Paper});
  kit::Ribbon(sheet, "Menu", {.at = {0, 50}, .size = {620, 150}, .anchor = anchor::Top});
  menu.m_buttonClose = kit::CloseButton(
      sheet, "buttonClose", {.at = {-20, 44}, .size = {128, 128}, .anchor = anchor::TopRight});
  BuildButtonTest(sheet, {30, -30}, anchor::TopLeft);
  menu.m_rtMainButton = sheet;
  return sheet;
}

// HomeDialog::Start hooks both buttons up without a null check, so both must be set here.
void AddMainButtons(Object& sheet, HomeDialog& menu) {
  Object& row =
      kit::Row(sheet, "main", {.at = {0, -140}, .size = {960, 130}, .anchor = anchor::Top});
  menu.m_buttonNewGame =
      kit::Button(row, "buttonNewGame", {.size = {450, 130}, .label = "New Deal", .icon = "play"});
  menu.m_buttonRestart = kit::Button(
      row, "buttonRestart",
      {.size = {450, 130}, .label = "Restart", .style = kit::Secondary, .icon = "restart"});
}

// Fills two lists that serve different ends: m_doors holds the tiles whose taps and visibility the
// menu handles, m_goAnimations holds every tile that pops in and counts towards the sheet's
// height. A tile left out of the second list would get no room.
void AddTiles(Object& sheet, HomeDialog& menu) {
  Object& grid = kit::Grid(sheet, "tiles",
                           {.at = {0, -300},
                            .size = {960, 700},
                            .anchor = anchor::Top,
                            .columns = kColumns,
                            .cell = kTile});
  for (const Slot& slot : kSlots) {
    engine::Button& tile =
        kit::Tile(grid, slot.name, {.size = kTile, .picture = slot.picture, .label = slot.label});
    Ref<Object> mark;
    // The badge and isMarked go together: HomeDialog::OpenDoors calls isMarked without a check
    // whenever a door has a mark.
    if (slot.isMarked) mark = kit::Badge(kit::FaceOf(tile), "imageNewtag");
    // The values follow the field order of HomeDialog::Door, where the mark stands between the two
    // conditions.
    menu.m_doors.push_back({tile, slot.dialog, slot.open, slot.isOnOffer, mark, slot.isMarked});
    menu.m_goAnimations.push_back(tile.object());
  }
  // These tiles show their features' state through their buttons' marks; the menu opens them.
  AddDailyGoalMarks(*grid.Find("buttonDailyGoals")->Get<engine::Button>(), false);
  // These lookups use the names in kSlots and dereference the result at once, so a slot can't be
  // renamed or dropped there alone.
  AddDailySignMarks(*grid.Find("buttonDailySign")->Get<engine::Button>(), false);
  AddChallengeMarks(*grid.Find("buttonChallenge")->Get<engine::Button>());
  AddStarChestMarks(*grid.Find("buttonStarChest")->Get<engine::Button>());
  menu.m_goTiles = grid;
  menu.m_sheetBaseHeight = kSheetBase;
  // The gap is part of the row height, so two rows take 2 * (214 + space::Gap).
  menu.m_tileRowHeight = kTile.y + space::Gap;
  menu.m_tileColumns = kColumns;

  // The store's own buttons: each opens the sale bundle and goes once it is bought.
  engine::Button& sale =
      kit::Tile(grid, "buttonSale", {.size = kTile, .picture = "gift", .label = "Sale"});
  sale.object().Add<ButtonOnSale>();
  // Has no entry in m_doors, as ButtonOnSale handles it. The menu only reads whether it is active,
  // and then hides the Remove Ads tile.
  menu.m_goSale = sale.object();
  menu.m_goAnimations.push_back(sale.object());
  engine::Button& removeAds = kit::Tile(
      grid, "buttonRemoveAds", {.size = kTile, .picture = "no_ads", .label = "Remove Ads"});
  removeAds.object().Add<ButtonRemoveAds>();
  menu.m_buttonRemoveAds = removeAds;
  menu.m_goAnimations.push_back(removeAds.object());

  engine::Button& more =
      kit::Tile(grid, "buttonMore", {.size = kTile, .picture = "gamepad", .label = "More Games"});
  // The component sits on the tile's own object because ButtonMore::Awake looks for its Button
  // there.
  auto& button = more.object().Add<ButtonMore>();
  Object& hint =
      kit::Row(more.object(), "goMoreGameAddCoinHint",
               {.at = {-4, -4}, .size = {110, 44}, .anchor = anchor::TopRight, .spacing = 4});
  kit::Picture(hint, "coin", {.size = {36, 36}});
  kit::Label(hint, "text",
             {.size = {64, 40},
              .text = "+20",
              .fontSize = kit::font::Caption,
              .color = color::Amber,
              .lettering = kit::Lettering::Plain});
  button.m_goMoreGameAddCoinHint = hint;
  menu.m_goAnimations.push_back(more.object());
}

// Each takes itself away when it has nothing to offer.
void AddOffers(Object& sheet, HomeDialog& menu) {
  // FitSheet adds this row's height, 270, to the sheet while any offer shows.
  Object& row =
      kit::Row(sheet, "offers", {.at = {0, 30}, .size = {960, 270}, .anchor = anchor::Bottom});
  Object& spin = BuildButtonSpin(row, ButtonSpin::Position::Home);
  Object& flip = BuildButtonFlipCard(row, ButtonFlipCard::Position::Home);
  Object& video = BuildButtonWatchVideo(row, ButtonWatchVideo::Position::Home);
  // For the first three the content inside the button is listed, not the button's root, which
  // stays active so that its component keeps running. For the messenger button the object that its
  // builder returns is listed.
  menu.m_offerFaces = {
      spin.Get<ButtonSpin>()->m_buttonContent->object(),
      flip.Get<ButtonFlipCard>()->m_buttonContent->object(),
      video.Get<ButtonWatchVideo>()->m_buttonContent->object(),
      BuildButtonFBMessenger(row),
  };
  menu.m_goOffers = row;
}

}  // namespace

Object& BuildHomeDialog(Object& parent) {
  Object& root = kit::Overlay(parent);
  auto& menu = root.Add<HomeDialog>();
  menu.m_buttonMask = kit::BareButton(root, "buttonMask", {.size = {1080, 1920}});
  // Stretched to the parent, so the mask does not stay at the 1080 by 1920 it was made with.
  menu.m_buttonMask->object().Stretch();
  Object& sheet = AddSheet(root, menu);
  AddMainButtons(sheet, menu);
  AddTiles(sheet, menu);
  AddOffers(sheet, menu);
  return root;
}
