/*
 * Builds the object trees of the card-face screens: a table page with its row cells, a dialog with
 * a grid of cards, and a panel that turns a card over. Each builder puts the screen's component on
 * the root, stores references to the parts in that component's fields and returns the root. Rows
 * and grid cards are not built with their screens: the page and the grid receive BuildFaceCell and
 * BuildCardCell as templates to make cells from. Counts, lock texts and prices are left blank or
 * at zero here, so their values have to arrive through the stored references.
 */
#include "cardgame/view/card_template.h"
#include "engine/animation/animator.h"
#include "store/cardface/card_face_reveal.h"
#include "store/cardface/card_face_table_view.h"
#include "store/themes/theme_color.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kPreviewWidth = 124;
constexpr float kRowGap = 20;  // Between the cards of two rows.

// The four cards fanned at the left of the row.
void AddPreviews(Object& fan, BagCardFaceCell& cell) {
  constexpr float kStep = 78;
  constexpr float kTurn = 8;
  // The offsets run -1.5, -0.5, 0.5, 1.5, so the cards sit at x -117, -39, 39 and 117, with y -15
  // for the outer two and -5 for the inner two, turned by 12, 4, -4 and -12 degrees. Before
  // turning they span 234 + 124 = 358 units, inside the fan box's 420.
  for (int i = 0; i < 4; ++i) {
    const float offset = static_cast<float>(i) - 1.5f;
    CardGame::CardUI& card = CardGame::AddCardPreview(
        fan, fmt::format("goCardUI{}", i), {offset * kStep, -std::abs(offset) * 10}, kPreviewWidth);
    card.object().SetRotation({.z = -offset * kTurn});
    // The loop's four passes fill m_goCardUI from left to right, so an index in the cell is also a
    // place in the fan.
    cell.m_goCardUI[static_cast<size_t>(i)] = card;
  }
}

Object& BuildFaceCell(Object& parent) {
  const Vec2 size = BagCardFaceCell::kPlainSize;
  Object& root = kit::Box(parent, "cell", {.size = size});
  auto& cell = root.Add<BagCardFaceCell>();
  cell.m_rtCell = root;

  Button& main = kit::BareButton(root, "mainButton", {});
  // The cell's lowest 20 units stay outside the button, which makes the gap to the next row part
  // of the cell itself.
  main.object().Stretch({.bottom = kRowGap});
  cell.m_mainButton = main;
  Object& face = kit::FaceOf(main);
  kit::Card(face, "card", {});
  // A fixed height, the plain cell's less the row gap, hung from the top edge: the fan, the count
  // and the mark keep their places even if the cell is given another height. The price button
  // hangs from the bottom of the face instead.
  Object& top = kit::Box(face, "top", {.size = {size.x, size.y - kRowGap}, .anchor = anchor::Top});
  Object& fan = kit::Box(top, "fan", {.at = {40, -14}, .size = {420, 230}, .anchor = anchor::Left});
  AddPreviews(fan, cell);

  cell.m_countText = kit::Label(top, "countText",
                                {.at = {-170, 30},
                                 .size = {220, 80},
                                 .anchor = anchor::Right,
                                 .fontSize = kit::font::Title - 6,
                                 .color = color::Ink});
  // The caption is a child of the count text, so moving or hiding the count takes the caption
  // along.
  kit::Label(cell.m_countText->object(), "textCards",
             {.at = {0, -64},
              .size = {220, 50},
              .term = "cards unlocked",
              .fontSize = kit::font::Caption,
              .color = color::SoftInk});
  cell.m_buttonMinute = kit::IconButton(
      top, "buttonMinute", {.at = {-space::Gap, 50}, .anchor = anchor::Right, .icon = "cards"});

  // A radius of 48 on a 96 square makes a full circle. The 88 wide tick picture inside leaves a
  // sand rim of 4 units, and since the rim and the tick are stored separately, the tick can be
  // switched off while the empty circle stays.
  Object& mark = kit::Panel(top, "goSelectP",
                            {.at = {-space::Gap, -60},
                             .size = {96, 96},
                             .anchor = anchor::Right,
                             .color = color::Sand,
                             .radius = 48})
                     .object();
  cell.m_goSelectP = mark;
  Object& tick = kit::Picture(mark, "round_green", {.size = {88, 88}, .name = "goSelect"}).object();
  kit::Icon(tick, "check", {.size = {54, 54}});
  cell.m_goSelect = tick;

  // Everything that belongs to the locked look hangs below this one object, so a single SetActive
  // on m_lockObj shows or hides the glimpse, the padlock and the text together.
  Object& lock = kit::Panel(face, "lockObj", {.color = Color::Hex(0x10295a, 0.6f)}).object();
  lock.Add<ThemeColor>().m_type = UITheme::ThemeType::BagLock;
  Object& glimpse =
      kit::Box(lock, "glimpse", {.at = {60, -14}, .size = {150, 220}, .anchor = anchor::Left});
  glimpse.SetRotation({.z = 6});
  // The picture is built with the coin image but named for its role; the cell reaches it through
  // m_imageLockedFace to change what it shows.
  cell.m_imageLockedFace =
      kit::Picture(glimpse, "coin", {.size = {150, 220}, .name = "imageLockedFace"});
  cell.m_imageLockedFace->SetColor(Color::Hex(0xffffff, 0.55f));
  kit::Picture(glimpse, "lock", {.size = {110, 110}});
  cell.m_textLocked = kit::Label(lock, "textLocked",
                                 {.at = {250, 30},
                                  .size = {440, 120},
                                  .anchor = anchor::Left,
                                  .fontSize = kit::font::Body,
                                  .color = color::White,
                                  .lettering = kit::Lettering::Raised,
                                  .wrap = true});
  cell.m_lockObj = lock;

  Object& tag =
      kit::Box(face, "newTagObj", {.at = {-6, -6}, .size = {110, 50}, .anchor = anchor::TopLeft});
  kit::Tag(tag, "textNew", {.size = {110, 50}, .term = "NEW", .color = color::Ribbon});
  cell.m_newTagObj = tag;

  // The price of 0 is only there to build the button. PriceOf then finds the button's price text,
  // which the cell needs in order to set the real amount.
  Button& price = kit::Button(face, "priceButton",
                              {.at = {-space::Gap, 26},
                               .size = {520, 104},
                               .anchor = anchor::BottomRight,
                               .label = "Unlock a card",
                               .style = kit::Golden,
                               .price = 0});
  cell.m_priceButton = price;
  cell.m_priceText = kit::PriceOf(price);
  return root;
}

Object& BuildCardCell(Object& parent) {
  Object& root = kit::Box(parent, "card", {.size = {132, 190}});
  auto& cell = root.Add<BagCardFaceDialogCell>();
  // The lock panel and the card preview are both 124 wide in a cell of 132, which leaves 4 units
  // free on either side.
  Object& lock =
      kit::Panel(root, "goLock", {.size = {124, 182}, .color = color::Sand, .radius = 12}).object();
  kit::Picture(lock, "lock", {.size = {64, 64}});
  cell.m_goLock = lock;
  cell.m_cardUI = CardGame::AddCardPreview(root, "cardUI", {}, 124);
  return root;
}

}  // namespace

Object& BuildCardFacePage(Object& parent, Ref<Button> skipButton) {
  Object& root = kit::Fill(parent, "uTableView");
  auto& page = root.Add<CardFaceTableView>();
  page.m_tableView = root.Add<UITableView>();
  // The builder itself is handed over, not a built cell, so the page can make as many rows as it
  // needs. BuildFaceCell must therefore go on returning a root that carries a BagCardFaceCell.
  page.m_goTemplatesCell = BuildFaceCell;
  // The button belongs to the caller's screen; the page only keeps the reference it was given.
  page.m_skipButton = skipButton;
  return root;
}

Object& BuildBagCardFaceDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "CardFace", .height = 1540, .width = 1016});
  auto& view = dialog.root.Add<BagCardFaceDialog>();
  view.m_buttonClose = dialog.close;
  Object& area = kit::Fill(dialog.body, "uGridListView");
  auto& grid = area.Add<Korva::UGridListView>();
  grid.itemTemplate = {BuildCardCell};
  // Six cells of 132 side by side with five gaps of 20 come to 892 units, which fits the dialog's
  // width of 1016. A wider card or gap needs this sum again.
  grid.m_MaxRow = 6;
  grid.spacing = {20, 20};
  view.m_uGridListView = grid;
  return dialog.root;
}

Object& BuildCardFaceNewCommingPanel(Object& parent) {
  // The overlay's own scrim is clear, so any dimming is left to the separate mask image, which the
  // panel holds and can change by itself.
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .showsBeneath = true});
  auto& panel = root.Add<CardFaceNewCommingPanel>();
  Object& mask = kit::Fill(root, "maskImage");
  panel.m_maskImage = mask.Add<Image>();
  Button& skip = kit::BareButton(root, "buttonSkip", {});
  // Stretched over the whole overlay, so a tap anywhere on it counts as a skip.
  skip.object().Stretch();
  panel.m_buttonSkip = skip;

  Object& container = kit::Box(root, "cardContainerObj", {.size = {300, 440}});
  // The card container lies in the area of the skip button; without this, a tap on the card would
  // not reach it.
  container.SetIgnoresTouches(true);
  panel.m_cardContainerObj = container;
  Object& card = kit::Box(container, "animatedCardObj", {.size = {300, 440}});
  // The card starts hidden and has to be activated through m_animatedCardObj before its flip can
  // be seen.
  card.SetActive(false);
  panel.m_animatedCardObj = card;
  auto& animation = card.Add<CardFaceAnimation>();
  kit::Shine(card, {.size = {640, 640}});
  Object& back = kit::Box(card, "cardBack", {.size = {300, 440}});
  animation.m_cardBackObj = back.Add<Image>();
  Object& front = kit::Box(card, "cardFace", {.size = {300, 440}});
  front.Add<Image>();
  animation.m_cardFaceContainerObj = front;
  // The front holds two ways to show a face, a plain picture and a real card preview 300 wide.
  // Both are handed to the animation component, which can then use either.
  animation.m_imagePreview =
      kit::Picture(front, "coin", {.size = {300, 440}, .name = "imagePreview"});
  animation.m_realShopCardTemplate =
      CardGame::AddCardPreview(front, "realShopCardTemplate", {}, 300);
  // The animator sits on the card, not on the container, and the state is looked up by its name,
  // so "Flip" must match the name used by whoever plays it.
  card.Add<engine::Animator>().AddState("Flip", CardFlipClip());
  return root;
}
