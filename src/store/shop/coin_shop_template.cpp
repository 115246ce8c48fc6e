/*
 * Builds the two coin shops out of kit widgets and hands the parts to the references of the dialog
 * components. Both stack cards of one size in a column; small helpers make the cards and return
 * the parts that a dialog needs later. Rewards are created without text and prices as "$0", and
 * the dialogs write the real ones. The Start methods use most of these references without a check,
 * so a new one has to be filled here before it is used there.
 */
#include "store/shop/coin_shop_dialog.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

// Each offer is a card: its picture, what it gives, and the button that buys it.
namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kCellWidth = 824;
constexpr float kCellHeight = 176;
constexpr Vec2 kPictureSize{140, 140};
constexpr Vec2 kBuyButtonSize{250, 104};
// The text starts at 176 and is 368 wide, so it ends at 544; the button begins at 824 - 250 -
// space::Gap, which is 574 less the gap. Changing one of these sizes means checking the sum again.
constexpr float kTextLeft = 176;
// Up to the buttons.
constexpr float kTextWidth = 368;

struct Offer {
  std::string name;     // Of the cell.
  std::string picture;  // A kit picture.
  std::string title;    // A term.
};

Object& AddCell(Object& column, const Offer& offer, Color tint = color::White) {
  Object& cell = kit::Card(column, offer.name, {.size = {kCellWidth, kCellHeight}, .color = tint});
  kit::Picture(cell, offer.picture,
               {.at = {space::Gap, 0}, .size = kPictureSize, .anchor = anchor::Left});
  // The title sits 30 above the middle of the card, which leaves the lower half for AddReward or
  // AddNote. Those two use the same place, so a card takes one or the other.
  kit::Label(cell, "textTitle",
             {.at = {kTextLeft, 30},
              .size = {kTextWidth, 60},
              .anchor = anchor::Left,
              .term = offer.title,
              .fontSize = kit::font::Heading,
              .align = kit::Align::Left});
  return cell;
}

// A coin and the amount under the title.
Text& AddReward(Object& cell, std::string name) {
  kit::Picture(cell, "coin", {.at = {kTextLeft, -34}, .size = {56, 56}, .anchor = anchor::Left});
  // The amount starts 66 further right, past the 56 wide coin and 10 of space, and is narrower by
  // the same 66, so it ends where the title does. It has no text until the dialog sets one.
  return kit::Label(cell, std::move(name),
                    {.at = {kTextLeft + 66, -34},
                     .size = {kTextWidth - 66, 60},
                     .anchor = anchor::Left,
                     .fontSize = kit::font::Heading,
                     .color = color::Amber,
                     .lettering = kit::Lettering::Plain,
                     .align = kit::Align::Left});
}

// Under the title, on two lines where one does not hold it.
Text& AddNote(Object& cell, const std::string& term) {
  return kit::Label(cell, "textNote",
                    {.at = {kTextLeft, -40},
                     .size = {kTextWidth, 84},
                     .anchor = anchor::Left,
                     .term = term,
                     .fontSize = kit::font::Small,
                     .color = color::SoftInk,
                     .align = kit::Align::Left,
                     .wrap = true});
}

Button& AddBuyButton(Object& cell, std::string name, std::string priceName,
                     kit::ButtonStyle style = kit::Primary) {
  // The "$0" stands until LayoutButtons writes the price. The price is the button's own label,
  // which callers fetch with kit::LabelOf.
  return kit::Button(cell, std::move(name),
                     {.at = {-space::Gap, 0},
                      .size = kBuyButtonSize,
                      .anchor = anchor::Right,
                      .text = "$0",
                      .style = style,
                      .labelName = std::move(priceName)});
}

Object& AddSoldOut(Object& cell, std::string name) {
  // It has the offset, size and anchor of the buy button because it appears in its place;
  // LayoutButtons keeps just one of the two active.
  Object& mark =
      kit::Box(cell, std::move(name),
               {.at = {-space::Gap, 0}, .size = kBuyButtonSize, .anchor = anchor::Right});
  kit::Tag(mark, "textSoldOut",
           {.size = {kBuyButtonSize.x, 74}, .term = "Sold out", .color = color::SoftInk});
  return mark;
}

// Carries the parts from the helper to the builder; the references point into the object tree, and
// the dialog keeps its own Ref to each.
struct PackCell {
  Object& cell;
  Text& reward;
  Button& buy;
};

PackCell AddCoinPack(Object& column, int pack) {
  // The three tables are read with the same index, which must be 0 to 2 as it is not checked. Pack
  // 1 becomes "Bag of Coins" in "cellBuyCoin199", with "textIAP199Reward", "buttonBuyCoin199" and
  // "textIAP199Price".
  static const char* const kPictures[] = {"coins_small", "coins_medium", "coins_large"};
  static const char* const kTitles[] = {"Pile of Coins", "Bag of Coins", "Chest of Coins"};
  // These are only parts of object names, not prices: the catalog asks 2.99 for the pack called
  // 199 here.
  static const char* const kNames[] = {"099", "199", "999"};
  Object& cell = AddCell(column, {.name = fmt::format("cellBuyCoin{}", kNames[pack]),
                                  .picture = kPictures[pack],
                                  .title = kTitles[pack]});
  Text& reward = AddReward(cell, fmt::format("textIAP{}Reward", kNames[pack]));
  Button& buy = AddBuyButton(cell, fmt::format("buttonBuyCoin{}", kNames[pack]),
                             fmt::format("textIAP{}Price", kNames[pack]));
  return {cell, reward, buy};
}

struct VideoCell {
  Object& cell;
  Button& button;
  Text& reward;
};

VideoCell AddVideoCell(Object& column) {
  // Both shops use this card, so its objects have the same names in each.
  Object& cell =
      AddCell(column, {.name = "cellWatchVideo", .picture = "video", .title = "Free Coins"});
  Text& reward = AddReward(cell, "textWatchReward");
  Button& watch = kit::Button(cell, "buttonWatchVideo",
                              {.at = {-space::Gap, 0},
                               .size = kBuyButtonSize,
                               .anchor = anchor::Right,
                               .label = "Watch",
                               .style = kit::Secondary,
                               .video = true});
  return {cell, watch, reward};
}

struct SpinCell {
  Object& cell;
  Button& button;
};

SpinCell AddLuckySpinCell(Object& column) {
  Object& cell =
      AddCell(column, {.name = "cellLuckySpin", .picture = "wheel", .title = "Lucky Spin"});
  AddNote(cell, "Spin the wheel for coins");
  Button& spin = kit::Button(cell, "buttonLuckySpin",
                             {.at = {-space::Gap, 0},
                              .size = kBuyButtonSize,
                              .anchor = anchor::Right,
                              .label = "Spin",
                              .style = kit::Secondary});
  // The cell is returned with the button because BindLuckySpin hides the whole card when the game
  // has no spin.
  return {cell, spin};
}

Button& AddTestButton(Object& row, std::string name, std::string text) {
  // Test buttons are built in any case; ShowTestButton decides in Start whether they are seen.
  return kit::Button(row, std::move(name),
                     {.size = {300, 96}, .text = std::move(text), .style = kit::Danger});
}

}  // namespace

Object& BuildCoinShopDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Shop", .height = 1586});
  auto& shop = dialog.root.Add<CoinShopDialog>();
  shop.m_buttonClose = dialog.close;
  // Seven cards of 176 with six gaps of 20 take 1352 of the 1410, so an eighth would need a taller
  // column and dialog.
  Object& column = kit::Column(
      dialog.body, "offers", {.size = {kCellWidth, 1410}, .spacing = 20, .alignment = anchor::Top});

  // The order of the cards is free of the product positions: the bundle comes first here but is
  // position 4, and the removal of ads is position 3.
  Object& bundle = AddCell(
      column, {.name = "cellSaleBundle", .picture = "gift", .title = "No Ads + Coins"}, color::Sun);
  shop.m_cellSaleBundle = bundle;
  shop.m_textIAPSaleBundleReward = AddReward(bundle, "textIAPSaleBundleReward");
  shop.m_buttonSaleBundle =
      AddBuyButton(bundle, "buttonSaleBundle", "textIAPSaleBundlePrice", kit::Golden);
  shop.m_textIAPSaleBundlePrice = kit::LabelOf(*shop.m_buttonSaleBundle);
  // After the button, whose corner it overlaps.
  kit::Badge(bundle, "badgeSale", "SALE", {-12, -12});
  shop.m_goIAPSaleBundleSoldOut = AddSoldOut(bundle, "goIAPSaleBundleSoldOut");

  Object& noAd = AddCell(column, {.name = "cellNoAd", .picture = "no_ads", .title = "Remove Ads"});
  AddNote(noAd, "No more ads between games");
  shop.m_cellNoAd = noAd;
  shop.m_buttonNoAD = AddBuyButton(noAd, "buttonNoAD", "textIAPNoAdPrice");
  shop.m_textIAPNoAdPrice = kit::LabelOf(*shop.m_buttonNoAD);
  shop.m_goIAPNoAdSoldOut = AddSoldOut(noAd, "goIAPNoAdSoldOut");

  // The pack number has to equal the position that Start binds to the same button, here 0 for
  // m_buttonBuyCoin099.
  const PackCell small = AddCoinPack(column, 0);
  shop.m_cellBuyCoin099 = small.cell;
  shop.m_textIAP099Reward = small.reward;
  shop.m_buttonBuyCoin099 = small.buy;
  shop.m_textIAP099Price = kit::LabelOf(small.buy);
  const PackCell medium = AddCoinPack(column, 1);
  shop.m_cellBuyCoin199 = medium.cell;
  shop.m_textIAP199Reward = medium.reward;
  shop.m_buttonBuyCoin199 = medium.buy;
  shop.m_textIAP199Price = kit::LabelOf(medium.buy);
  const PackCell large = AddCoinPack(column, 2);
  shop.m_cellBuyCoin999 = large.cell;
  shop.m_textIAP999Reward = large.reward;
  shop.m_buttonBuyCoin999 = large.buy;
  shop.m_textIAP999Price = kit::LabelOf(large.buy);

  const VideoCell video = AddVideoCell(column);
  shop.m_cellWatchVideo = video.cell;
  shop.m_buttonWatchVideo = video.button;
  shop.m_textWatchReward = video.reward;
  const SpinCell spin = AddLuckySpinCell(column);
  shop.m_cellLuckySpin = spin.cell;
  shop.m_buttonLuckySpin = spin.button;

  Object& restore = kit::Box(column, "goRestore", {.size = {kCellWidth, 96}});
  // The box is what gets hidden, and the button inside goes with it.
  shop.m_goRestore = restore;
  shop.m_buttonRestore = kit::Button(
      restore, "buttonRestore", {.size = {420, 96}, .label = "Restore", .style = kit::Secondary});

  Object& tests = kit::Row(column, "tests", {.size = {kCellWidth, 96}});
  // Start binds these by index: the first gives coins, the second clears the no-ads state.
  shop.m_buttonTest = {AddTestButton(tests, "buttonTest0", "+100000"),
                       AddTestButton(tests, "buttonTest1", "Clear no ads")};
  return dialog.root;
}

Object& BuildCoinShopNoIAPDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Free Coins", .height = 1060});
  auto& shop = dialog.root.Add<CoinShopNoIAPDialog>();
  shop.m_buttonClose = dialog.close;
  // The stage, the invitation and two cards take 300 + 110 + 2 * 176, and with three gaps of 24
  // that makes 834 of the 884.
  Object& column = kit::Column(
      dialog.body, "offers", {.size = {kCellWidth, 884}, .spacing = 24, .alignment = anchor::Top});
  Object& stage = kit::Box(column, "stage", {.size = {kCellWidth, 300}});
  // Added before the picture so that it lies behind it.
  kit::Shine(stage, {.size = {420, 420}});
  kit::Bob(kit::Picture(stage, "video", {.size = {250, 250}}).object());
  kit::Label(column, "textInvite",
             {.size = {kCellWidth, 110},
              .term = "Watch a short video and the coins are yours",
              .fontSize = kit::font::Body,
              .color = color::SoftInk,
              .wrap = true});
  const VideoCell video = AddVideoCell(column);
  shop.m_cellWatchVideo = video.cell;
  shop.m_buttonWatchVideo = video.button;
  shop.m_textWatchReward = video.reward;
  const SpinCell spin = AddLuckySpinCell(column);
  shop.m_cellLuckySpin = spin.cell;
  shop.m_buttonLuckySpin = spin.button;
  Object& tests = kit::Row(column, "tests", {.size = {kCellWidth, 96}});
  shop.m_buttonTest = AddTestButton(tests, "buttonTest", "+10000");
  return dialog.root;
}
