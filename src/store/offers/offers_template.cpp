/*
 * Builds the looks of the sale bundle's offers and attaches the components that run them. The
 * dialog and the banner get references to their price button and texts, which their Start fills
 * with the real coins and price. The two entry buttons need no wiring, because their components
 * look up the button on their own object. AddPromise is the dialog's row of icons and words, and
 * it returns the one text that has to change.
 */
#include "engine/ui/layout.h"
#include "store/offers/offers.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

// "No ads" beside a coin and the bundle's coins, whose text brings its own "+".
Text& AddPromise(Object& parent, Vec2 at, float fontSize) {
  // The parts take at most 72 + 340 + 72 + 200 = 684 units, which leaves 76 of the 760 for the
  // three gaps between them.
  Object& row = kit::Row(parent, "promise", {.at = at, .size = {760, 80}, .spacing = space::Tight});
  kit::Picture(row, "no_ads", {.size = {72, 72}});
  // As wide as its words, up to what the row leaves it, so that the row stays together in
  // every language.
  constexpr float kWidestNoAds = 340;
  Text& noAds = kit::Label(row, "textNoAds",
                           {.size = {kWidestNoAds, 72}, .term = "No Ads", .fontSize = fontSize});
  // The label starts at its widest and the fitter narrows it to the words, with the same constant
  // as its upper bound; the two should change together.
  noAds.object().Add<engine::TextFitter>(engine::TextFitter::Axis::Width, kWidestNoAds);
  kit::Picture(row, "coin", {.size = {72, 72}});
  // Left aligned, so that the number stays next to the coin whatever its length. It has no text
  // yet, and the caller must store the reference for Start to fill.
  return kit::Label(
      row, "coinNumText",
      {.size = {200, 72}, .fontSize = fontSize, .color = color::Amber, .align = kit::Align::Left});
}

}  // namespace

Object& BuildIAPBundleDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Special Offer", .height = 1060});
  auto& offer = dialog.root.Add<IAPBundleDialog>();
  // Start uses the coin text, the price text and both buttons without checking them, so these
  // references must be set before it runs.
  offer.m_titleText = dialog.title;
  offer.m_closeButton = dialog.close;
  // The shine shares the gift's centre but is a child of the body, so it keeps still while the
  // gift bobs.
  kit::Shine(dialog.body, {.at = {0, 170}, .size = {520, 520}});
  Object& gift = kit::Picture(dialog.body, "gift", {.at = {0, 170}, .size = {330, 330}}).object();
  kit::Bob(gift);
  // Attached to the gift, so the badge moves along with it.
  kit::Badge(gift, "badgeSale", "SALE", {-20, -10});
  offer.m_coinNumText = AddPromise(dialog.body, {0, -110}, kit::font::Title - 10);
  kit::Label(dialog.body, "textForever",
             {.at = {0, -200},
              .size = {760, 60},
              .term = "Play without ads, for good",
              .fontSize = kit::font::Body,
              .color = color::SoftInk});
  // The "$0" makes the button build a text label, which Start then overwrites with the store's
  // price or the catalog's.
  offer.m_priceButton = kit::Button(dialog.actions, "priceButton",
                                    {.size = {460, space::ButtonHeight},
                                     .text = "$0",
                                     .style = kit::Golden,
                                     .labelName = "priceText"});
  offer.m_priceText = kit::LabelOf(*offer.m_priceButton);
  return dialog.root;
}

Object& BuildIAPBundleBBanner(Object& parent, Vec2 at, Vec2 anchor) {
  Object& banner = kit::Card(parent, "IAPBundleBBanner",
                             {.at = at, .size = {824, 180}, .anchor = anchor, .color = color::Sun});
  // The component sits on the banner's root, so destroying the banner also runs its OnDestroy and
  // ends its subscription.
  auto& offer = banner.Add<IAPBundleBBanner>();
  kit::Picture(banner, "gift", {.at = {space::Gap, 0}, .size = {140, 140}, .anchor = anchor::Left});
  // The title and the coin line share a box 380 wide, placed at 180 to clear the gift, so both can
  // be moved as one.
  Object& texts =
      kit::Box(banner, "texts", {.at = {180, 0}, .size = {380, 150}, .anchor = anchor::Left});
  kit::Label(texts, "textTitle",
             {.at = {0, 36},
              .size = {380, 60},
              .term = "No Ads + Coins",
              .fontSize = kit::font::Heading,
              .align = kit::Align::Left});
  kit::Picture(texts, "coin", {.at = {0, -34}, .size = {56, 56}, .anchor = anchor::Left});
  // Starts at 66, just past the coin's 56, and ends at 366, within the box's 380. Stored in the
  // same way as the dialog's coin text, and filled from the same reward text.
  offer.m_coinNumText = kit::Label(texts, "coinNumText",
                                   {.at = {66, -34},
                                    .size = {300, 60},
                                    .anchor = anchor::Left,
                                    .fontSize = kit::font::Heading,
                                    .color = color::Amber,
                                    .align = kit::Align::Left});
  offer.m_priceButton = kit::Button(banner, "priceButton",
                                    {.at = {-space::Gap, 0},
                                     .size = {230, 104},
                                     .anchor = anchor::Right,
                                     .text = "$0",
                                     .style = kit::Golden,
                                     .labelName = "priceText"});
  offer.m_priceText = kit::LabelOf(*offer.m_priceButton);
  return banner;
}

engine::Button& BuildButtonOnSale(Object& parent, Vec2 at, Vec2 anchor) {
  engine::Button& button =
      kit::BareButton(parent, "buttonOnSale", {.at = at, .size = {150, 150}, .anchor = anchor});
  Object& gift = kit::Picture(kit::FaceOf(button), "gift", {.size = {130, 130}}).object();
  // Only the gift pulses; the tag is its sibling on the button's face and stays still and
  // readable.
  kit::Pulse(gift);
  kit::Tag(kit::FaceOf(button), "textSale",
           {.at = {0, -58}, .size = {140, 50}, .term = "SALE", .color = color::Ribbon});
  // The button is returned as built; whether it is shown is decided in ButtonOnSale::Start, from
  // the wins, the store support and the no-ads state.
  button.object().Add<ButtonOnSale>();
  return button;
}

engine::Button& BuildButtonRemoveAds(Object& parent, kit::ButtonOptions look) {
  // The look is taken by value, so filling in the label leaves the caller's options alone. A host
  // that sets either a label or a plain text keeps its own wording.
  if (look.label.empty() && look.text.empty()) look.label = "Remove Ads";
  engine::Button& button = kit::Button(parent, "buttonRemoveAds", look);
  // Must go on the button's own object, because Start gets the Button from there and later hides
  // that same object.
  button.object().Add<ButtonRemoveAds>();
  return button;
}
