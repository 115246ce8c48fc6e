/*
 * Builds the object tree of the Klondike table: a portrait and a landscape layout made of empty
 * slots, and one set of pile views. The layouts come first, because the piles are created inside
 * the portrait slots; SolitaireTableCanvas::PlacePiles later moves them to the layout in use. Each
 * slot for the foundations, waste or stock exists once per hand, and a single element moves
 * between the two.
 */
#include "cardgame/klondike/view/solitaire_table_canvas.h"
#include "cardgame/view/table_template.h"
#include "engine/ui/canvas.h"
#include "ui/kit/boxes.h"

namespace CardGame::Solitaire {
namespace {

using Cell = TableCanvas::HandModeCell;

// Shared with PlacePiles, so that the slots line up with the columns it lays out.
constexpr float kStep = SolitaireTableCanvas::kColumnStep;
// The distance from the middle to the centre of an outer column: 112 * 6 / 2 = 336.
constexpr float kOuterColumn = kStep * (Tableau::kPileCount - 1) / 2;

// Upright, the host's status bar lies above the top row, and its control bar below the tableau.
constexpr float kTopRowTop = 150;
// The tableau starts 36 below the cards of the top row.
constexpr float kTableauTop = kTopRowTop + kCardSize.y + 36;
constexpr float kTableauBottom = 250;
// The waste fans out over one and a half columns, between the foundations and the stock.
constexpr float kWasteFromStock = 1.5f * kStep;
// Four cards side by side: three steps of 112 between the outer centres, plus one card's width.
constexpr Vec2 kFoundationRow{3 * kStep + kCardSize.x, kCardSize.y};

// On its side, the foundations and the stock stand in columns either side of the tableau.
constexpr float kSideColumn = kOuterColumn + 180;
constexpr float kSideTop = 110;
constexpr float kSideBottom = 60;
// The middle of the space between the two insets, measured from the layout's centre: (60 - 110) /
// 2 = -25, so slightly below it.
constexpr float kSideMiddle = (kSideBottom - kSideTop) / 2;
constexpr Vec2 kFoundationColumn{kCardSize.x,
                                 3 * SolitaireTableCanvas::kFoundationRowStep + kCardSize.y};
// Lines the stock up with the top of the foundation column. The card's height cancels out: -25 +
// 480 / 2 = 215, which is also the centre of the first foundation.
constexpr float kStockHeight = kSideMiddle + kFoundationColumn.y / 2 - kCardSize.y / 2;
// Directly below the stock, with a gap of 24 between the two cards.
constexpr float kWasteHeight = kStockHeight - kCardSize.y - 24;

Object& AddSlot(Object& parent, std::string name, Vec2 at, Vec2 size = kCardSize) {
  return kit::Box(parent, std::move(name), {.at = at, .size = size});
}

// One slot of each hand, and the object that moves between them.
struct SidedSlot {
  Ref<Object> right;
  Ref<Object> left;
  Ref<Object> element;
};

// Makes a slot at the right-hand position and its mirror image across the middle, and an element
// that starts in the right one. The field receives the element, not a slot, so piles parented to
// it move along when the hand changes.
SidedSlot AddSidedSlot(Object& parent, const std::string& name, Vec2 rightHandAt, Vec2 size,
                       Ref<Object>& field) {
  SidedSlot slot{AddSlot(parent, name + "Right", rightHandAt, size),
                 AddSlot(parent, name + "Left", {-rightHandAt.x, rightHandAt.y}, size)};
  slot.element = kit::Fill(*slot.right, name);
  field = slot.element;
  return slot;
}

// Both hands' groups name the same element; only the slot it belongs in differs.
void AddCells(SolitaireTableCanvas& table, const std::vector<SidedSlot>& slots) {
  for (const SidedSlot& slot : slots) {
    table.m_rightHandLayoutGroups.push_back(Cell{slot.right, {slot.element}});
    table.m_leftHandLayoutGroups.push_back(Cell{slot.left, {slot.element}});
  }
}

void BuildPortrait(SolitaireTableCanvas& table, Object& piles) {
  Object& layout = kit::Fill(piles, "goPortraitLayout");
  table.m_goPortraitLayout = layout;
  Object& row = kit::Box(layout, "topRow",
                         {.at = {0, -kTopRowTop},
                          .size = {2 * kOuterColumn + kCardSize.x, kCardSize.y},
                          .anchor = anchor::Top});
  // For the right hand, the foundations centre on -168 and so stand above the first four columns,
  // from -336 to 0. The stock is above the last column at 336, and the waste at 168 has room to
  // fan 54 to either side. For the left hand the three slots are mirrored, though the foundations
  // still run from left to right.
  AddCells(table, {AddSidedSlot(row, "goPortraitFoundation", {-kStep * 1.5f, 0}, kFoundationRow,
                                table.m_goPortraitFoundation),
                   AddSidedSlot(row, "goPortraitWaste", {kOuterColumn - kWasteFromStock, 0},
                                kCardSize, table.m_goPortraitWaste),
                   AddSidedSlot(row, "goPortraitHand", {kOuterColumn, 0}, kCardSize,
                                table.m_goPortraitHand)});
  // Set in from the top and bottom rather than given a height, so the room for the columns grows
  // with the screen.
  table.m_goPortraitTableau =
      kit::Fill(layout, "goPortraitTableau", {.top = kTableauTop, .bottom = kTableauBottom});
}

void BuildLandscape(SolitaireTableCanvas& table, Object& piles) {
  Object& layout = kit::Fill(piles, "goLandscapeLayout");
  table.m_goLandscapeLayout = layout;
  // The foundations stand at -516, with the stock and waste at 516; the left hand swaps the sides.
  AddCells(table, {AddSidedSlot(layout, "goLandscapeFoundation", {-kSideColumn, kSideMiddle},
                                kFoundationColumn, table.m_goLandscapeFoundation),
                   AddSidedSlot(layout, "goLandscapeWaste", {kSideColumn, kWasteHeight}, kCardSize,
                                table.m_goLandscapeWaste),
                   AddSidedSlot(layout, "goLandscapeHand", {kSideColumn, kStockHeight}, kCardSize,
                                table.m_goLandscapeHand)});
  Object& tableau =
      kit::Fill(layout, "goLandscapeTableau", {.top = kSideTop, .bottom = kSideBottom});
  table.m_goLandscapeTableau = tableau;
  // Only one layout shows at a time; PlacePiles switches between them.
  layout.SetActive(false);
}

// Beneath everything else of the pile.
void AddAreaBackground(PileUI& pile) {
  Object& area = kit::Box(pile.object(), "imageAreaBg", {.size = kCardSize});
  pile.m_imageAreaBg = area.Add<Image>();
  // Callers add the icon before the background, so without this the background would cover it.
  area.SetSiblingIndex(0);
}

template <class PileView>
PileView& AddPile(Object& parent, const std::string& name) {
  return kit::Box(parent, name, {.size = kCardSize}).Add<PileView>();
}

void AddTableau(SolitaireTableCanvas& table) {
  for (int i = 0; i < Tableau::kPileCount; ++i) {
    // The order of creation is the pile's index, which BindViews and GetPileUI depend on.
    auto& pile = AddPile<SolitaireTableauPile>(*table.m_goPortraitTableau,
                                               fmt::format("goTableauPiles{}", i));
    // Stretched from the bottom to the top of its slot, with no extra height, so the pile is as
    // tall as the tableau area. The width stays that of one card.
    pile.object().SetAnchors(anchor::Bottom, anchor::Top);
    pile.object().SetSizeDelta({kCardSize.x, 0});
    BuildTableauPile(pile);
    table.m_goTableauPiles.push_back(pile);
  }
}

void AddFoundations(SolitaireTableCanvas& table) {
  for (int i = 0; i < Foundation::kPileCount; ++i) {
    auto& pile = AddPile<SolitaireFoundationPile>(*table.m_goPortraitFoundation,
                                                  fmt::format("goFoundationPiles{}", i));
    BuildStack(pile);
    AddAreaIcon(pile);
    AddAreaBackground(pile);
    AddCollectionEffect(pile);
    table.m_goFoundationPiles.push_back(pile);
  }
}

void AddStockAndWaste(SolitaireTableCanvas& table) {
  auto& stock = AddPile<SolitaireHandPile>(*table.m_goPortraitHand, "goHandPile");
  BuildStack(stock);
  AddAreaIcon(stock);
  AddAreaBackground(stock);
  AddPileLight(stock);
  // Taps on a card of the stock draw; on the empty stock they turn the waste back.
  stock.object().Add<Button>();
  table.m_goHandPile = stock;

  auto& waste = AddPile<SolitaireWastePile>(*table.m_goPortraitWaste, "goWastePile");
  BuildStack(waste);
  table.m_goWastePile = waste;
}

}  // namespace

Object& BuildSolitaireTable(Object& parent) {
  Object& root = parent.AddChild("SolitaireTable");
  auto& table = root.Add<SolitaireTableCanvas>();
  Object& piles = BuildTableFrame(table);
  // Must come after BuildTableFrame, as nothing before it gives the root a scaler.
  root.Get<engine::CanvasScaler>()->SetReferenceResolution(
      SolitaireTableCanvas::kReferenceResolution);

  BuildPortrait(table, piles);
  BuildLandscape(table, piles);
  AddTableau(table);
  AddFoundations(table);
  AddStockAndWaste(table);
  return root;
}

}  // namespace CardGame::Solitaire
