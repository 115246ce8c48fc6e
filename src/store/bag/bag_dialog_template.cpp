/*
 * Builds the bag dialog, its grid cells and the button that opens the bag, and fills in the Ref
 * fields the behaviours work through. BuildBag serves both the home and the in-game bag: frame
 * first, then tabs, grid, card-face page, developer buttons and coin bar. The cell builders are
 * not called here but handed to the grid as templates. The tabs, their dots and those templates
 * are parallel lists indexed by page, so they have to keep the order of BagDialog::Page. Later
 * siblings lie over earlier ones, which makes the order of the calls part of the layout.
 */
#include "features/guide/guide_button.h"
#include "store/bag/bag_cells.h"
#include "store/bag/bag_dialog.h"
#include "store/cardface/card_face_table_view.h"
#include "store/shop/coin_bar.h"
#include "store/themes/theme_color.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

// The bag is a wide framed dialog: the five tabs across its top, a grid of three themes a row
// below them, and the coin bar above the frame.
namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kWidth = 1016;  // So that the body is 900 wide, as the card-face rows are.
constexpr float kBodyWidth = 900;
constexpr float kTabHeight = 150;
constexpr Vec2 kThumbnail{240, 320};
// Three cells and two gaps fill the body exactly: 3 * 280 + 2 * 30 = 900. Both cell kinds keep
// that width; kWinCell is 104 taller to make room for the price button.
constexpr Vec2 kBaseCell{280, 366};
constexpr Vec2 kWinCell{280, 470};
constexpr float kGridGap = 30;

// The tag becomes a std::string, which must not be made from a null pointer, so callers with an
// optional tag test it first.
void AddGuide(Object& object, std::string tag) {
  object.Add<GuideButton>().guideTag = std::move(tag);
}

// The pieces every theme cell has, on a white card whose face is the cell's button.
void FillCellBase(Object& root, BagBaseCell& cell, Vec2 size) {
  Button& button = kit::BareButton(root, "mainButton", {.size = size});
  cell.m_mainButton = button;
  Object& face = kit::FaceOf(button);
  kit::Card(face, "card", {.size = size});
  // The frame stands 8 units out from the thumbnail on each side. Its offset is the formula the
  // callers use for their pictures; change one without the other and the frame slips off the
  // picture. The tick is its child, so switching m_goSelect switches both.
  cell.m_goSelect = kit::Panel(face, "goSelect",
                               {.at = {0, (size.y - kThumbnail.y) / 2 - 20},
                                .size = kThumbnail + Vec2{16, 16},
                                .color = color::Go,
                                .radius = 22,
                                .surface = kit::Surface::Outline})
                        .object();
  Object& tick = kit::Picture(*cell.m_goSelect, "round_green",
                              {.at = {12, -12}, .size = {72, 72}, .anchor = anchor::BottomRight})
                     .object();
  kit::Icon(tick, "check", {.size = {44, 44}});
}

void AddNewTag(Object& root, BagBaseCell& cell) {
  Object& tag =
      kit::Box(root, "newTagObj", {.at = {-6, -6}, .size = {110, 50}, .anchor = anchor::TopLeft});
  kit::Tag(tag, "textNew", {.size = {110, 50}, .term = "NEW", .color = color::Ribbon});
  cell.m_newTagObj = tag;
}

// Won from the star chest: until then a sealed tile.
Object& BuildThemeCell(Object& parent, const char* guideTag) {
  Object& root = kit::Box(parent, "cell", {.size = kBaseCell});
  auto& cell = root.Add<BagBaseCell>();
  FillCellBase(root, cell, kBaseCell);
  Object& face = kit::FaceOf(*cell.m_mainButton);
  // Leaves 20 units above the thumbnail whatever the cell's height. Here (366 - 320) / 2 - 20 = 3,
  // so the thumbnail's top is at 3 + 160 = 163, and the cell's edge is at 183.
  const Vec2 at{0, (kBaseCell.y - kThumbnail.y) / 2 - 20};
  cell.m_bgImage = kit::Panel(face, "bgImage",
                              {.at = at, .size = kThumbnail, .color = color::Sand, .radius = 18});
  cell.m_itemImage =
      kit::Picture(face, "coin", {.at = at, .size = kThumbnail, .name = "itemImage"});
  Object& lock = kit::Box(face, "lockObj", {.at = at, .size = kThumbnail});
  kit::Picture(lock, "chest_closed", {.at = {0, 40}, .size = {150, 150}});
  kit::Label(lock, "textFromChest",
             {.at = {0, -90},
              .size = {220, 80},
              .term = "From the star chest",
              .fontSize = kit::font::Caption,
              .color = color::SoftInk,
              .wrap = true});
  cell.m_lockObj = lock;
  // FillCellBase made the frame before the pictures existed, so it is raised over the image and
  // the lock now. The NEW tag is added afterwards and so lies above the frame.
  cell.m_goSelect->SetAsLastSibling();
  AddNewTag(face, cell);
  if (guideTag) AddGuide(root, guideTag);
  return root;
}

Object& BuildBackgroundCell(Object& parent) { return BuildThemeCell(parent, "BackgroundItem"); }
Object& BuildEffectCell(Object& parent) { return BuildThemeCell(parent, "EffectItem"); }
// Card backs carry no guide tag; the null makes BuildThemeCell skip AddGuide.
Object& BuildCardBackCell(Object& parent) { return BuildThemeCell(parent, nullptr); }

// Bought for coins, so it shows what it is even while locked.
Object& BuildWinAnimationCell(Object& parent) {
  Object& root = kit::Box(parent, "cell", {.size = kWinCell});
  auto& cell = root.Add<BagWinAnimationCell>();
  FillCellBase(root, cell, kWinCell);
  Object& face = kit::FaceOf(*cell.m_mainButton);
  const Vec2 at{0, (kWinCell.y - kThumbnail.y) / 2 - 20};
  cell.m_previewImage =
      kit::Picture(face, "coin", {.at = at, .size = kThumbnail, .name = "previewImage"});
  // The lock box spans the whole cell but its shade only the thumbnail, which leaves the line
  // about the unlocking order readable below it.
  Object& lock = kit::Box(face, "lockObj", {.size = kWinCell});
  kit::Panel(lock, "shade",
             {.at = at, .size = kThumbnail, .color = Color::Hex(0x10295a, 0.55f), .radius = 18})
      .object()
      .Add<ThemeColor>()
      .m_type = UITheme::ThemeType::BagLock;
  kit::Picture(lock, "lock", {.at = at, .size = {110, 110}});
  kit::Label(lock, "textInOrder",
             {.at = {0, 40},
              .size = {240, 60},
              .anchor = anchor::Bottom,
              .term = "Unlocks in turn",
              .fontSize = kit::font::Caption,
              .color = color::SoftInk});
  cell.m_lockObj = lock;
  cell.m_goSelect->SetAsLastSibling();

  // The pill and the price button share the strip under the thumbnail, which is 470 - 20 - 320 =
  // 130 units high.
  Object& owned = kit::Panel(face, "goSelectP",
                             {.at = {0, 24},
                              .size = {200, 70},
                              .anchor = anchor::Bottom,
                              .color = color::Sand,
                              .radius = 35})
                      .object();
  kit::Label(
      owned, "textOwned",
      {.size = {180, 56}, .term = "Owned", .fontSize = kit::font::Small, .color = color::SoftInk});
  cell.m_goSelectP = owned;

  // Hangs from the root and not from the main button's face, so it is a button beside the main one
  // and not a part of it.
  Button& price = kit::Button(root, "priceButton",
                              {.at = {0, 18},
                               .size = {236, 92},
                               .anchor = anchor::Bottom,
                               .style = kit::Golden,
                               .price = 0});
  cell.m_priceButton = price;
  cell.m_priceText = kit::PriceOf(price);
  AddNewTag(face, cell);
  return root;
}

struct Tab {
  const char* term;
  const char* icon;
  const char* guideTag;
};
// The position in this table is the page number, so entry 2 is kCardFaces. A null guideTag leaves
// the tab without a GuideButton.
constexpr Tab kTabs[] = {{"TabTables", "home", "BackgroundTab"},
                         {"TabEffects", "star", "EffectTab"},
                         {"TabFaces", "heart", nullptr},
                         {"TabBacks", "cards", nullptr},
                         {"TabWins", "play", nullptr}};

void AddTabs(Object& body, BagDialog& bag) {
  std::vector<kit::Choice> choices;
  for (const Tab& tab : kTabs) choices.push_back({.label = tab.term, .icon = tab.icon});
  bag.m_topToggles =
      kit::Tabs(body, "topToggles",
                {.size = {kBodyWidth, kTabHeight}, .anchor = anchor::Top, .choices = choices});
  for (size_t page = 0; page < std::size(kTabs); ++page) {
    Object& tab = bag.m_topToggles[page]->object();
    if (kTabs[page].guideTag) AddGuide(tab, kTabs[page].guideTag);
    // Dots are pushed in page order, so m_topNewTagObjs[page] belongs to m_topToggles[page]. They
    // stay hidden until something new is found for the page.
    Object& dot = kit::Badge(tab, fmt::format("topNewTagObjs{}", page));
    dot.SetActive(false);
    bag.m_topNewTagObjs.push_back(dot);
  }
}

void AddGrid(Object& pages, BagDialog& bag) {
  Object& area = kit::Fill(pages, "uGridListView");
  auto& grid = area.Add<Korva::UGridListView>();
  // One builder for each page number. Card faces have a table view of their own, so the card-back
  // builder at index 2 only holds the place and keeps kCardBacks at 3 and kWinAnimations at 4.
  grid.itemTemplate = {BuildBackgroundCell, BuildEffectCell, BuildCardBackCell, BuildCardBackCell,
                       BuildWinAnimationCell};
  grid.m_MaxRow = 3;
  grid.spacing = {kGridGap, kGridGap};
  grid.padding = {0, -12};
  bag.m_uGridListView = grid;
}

// Added after the pages, so the row lies over their lower end instead of taking height away from
// them.
void AddDeveloperButtons(Object& body, BagDialog& bag) {
  Object& row = kit::Row(body, "developer",
                         {.at = {0, 8}, .size = {kBodyWidth, 96}, .anchor = anchor::Bottom});
  bag.m_testButton = kit::Button(row, "testButton",
                                 {.size = {320, 96}, .text = "Star chest", .style = kit::Danger});
  bag.m_skipButton = kit::Button(row, "skipButton",
                                 {.size = {320, 96}, .text = "Skip reveal", .style = kit::Danger});
}

template <class Behaviour>
Object& BuildBag(Object& parent, BagDialog::eBagType type) {
  auto dialog = kit::Dialog(parent, {.title = "Backgrounds", .height = 1540, .width = kWidth});
  auto& bag = dialog.root.Add<Behaviour>();
  // Overwrites whatever the behaviour's constructor set, so the type passed in has to agree with
  // Behaviour.
  bag.m_eBagType = type;
  bag.m_rtContainer = dialog.panel;
  bag.m_buttonClose = dialog.close;
  AddGuide(dialog.close->object(), "CloseTheme");
  bag.m_textTitle = dialog.title;

  Button& mask = kit::BareButton(dialog.root, "buttonCloseMask", {});
  mask.object().Stretch();
  // As the newest child the mask would lie over everything already under the root, the close
  // button included; index 1 moves it down to second place.
  mask.object().SetSiblingIndex(1);
  // Only the in-game bag lets a tap on the mask through to the button; on the home bag the mask
  // takes no clicks.
  mask.SetInteractable(type == BagDialog::eBagType::GAME);
  bag.m_buttonCloseMask = mask;

  AddTabs(dialog.body, bag);
  Object& pages = kit::Fill(dialog.body, "pages", {.top = kTabHeight + space::Gap});
  AddGrid(pages, bag);
  // The page is built with an empty skip button because the developer row has to come after it.
  // The button is handed over below, and that must happen before CardFaceTableView::Start, which
  // uses it unconditionally.
  bag.m_uTableView = BuildCardFacePage(pages, {}).Get<CardFaceTableView>();
  AddDeveloperButtons(dialog.body, bag);
  bag.m_uTableView->m_skipButton = bag.m_skipButton;

  // The coin bar has its own container under the root, apart from m_rtContainer, so the bag can
  // move the frame and the bar separately.
  Object& coins = kit::Box(dialog.root, "rtContainerCoins",
                           {.at = {0, -30}, .size = {kWidth, 110}, .anchor = anchor::Top});
  Object& bar = BuildCoinBar(coins, {space::Gap, 0}, anchor::Left);
  bar.Get<CoinBar>()->followsCoinMessages = true;
  bag.m_rtContainerCoins = coins;
  return dialog.root;
}

}  // namespace

Object& BuildBagDialog(Object& parent) {
  return BuildBag<BagDialog>(parent, BagDialog::eBagType::HOME);
}

Object& BuildInGameBagDialog(Object& parent) {
  return BuildBag<InGameBagDialog>(parent, BagDialog::eBagType::GAME);
}

engine::Button& BuildButtonTheme(Object& parent, BagDialog::eBagType type, const std::string& name,
                                 Vec2 at, Vec2 anchor) {
  engine::Button& button = kit::Tile(
      parent, name,
      {.at = at, .size = {180, 180}, .anchor = anchor, .picture = "bag", .label = "Themes"});
  Object& dot = kit::Badge(button.object(), "ImageNewTag");
  dot.SetActive(false);
  button.object().Add<ButtonTheme>().m_bagType = type;
  return button;
}
