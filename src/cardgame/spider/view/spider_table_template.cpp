/*
 * Builds the object tree of the table and hands its parts to the SpiderTableCanvas on the root.
 * BuildSpiderTable adds that component first, since the Add functions fill its lists of piles as
 * they go. A pile's place in its list must match its index in the round, by which the canvas looks
 * it up. The top row is built once and registered for both hands, while the idle hint and the wand
 * block hang from the root, switched off until the canvas needs them.
 */
#include "cardgame/spider/view/spider_table_canvas.h"
#include "cardgame/view/table_template.h"
#include "engine/ui/canvas.h"
#include "ui/components/automatic_layout.h"
#include "ui/kit/boxes.h"

namespace CardGame::Spider {
namespace {

// The status bar lies above the top row; the control bar and a banner lie below the tableau.
constexpr float kTopRowTop = 186;
constexpr float kTableauTop = 376;
constexpr float kTableauBottom = 338;
constexpr float kDealSpotHeight = 470;

constexpr float kColumnStep = 107;
// The columns are centred on 0: with ten of them the outer ones stand 107 * 9 / 2 = 481.5 to
// either side.
constexpr float kOuterColumnX = kColumnStep * (Tableau::kPileCount - 1) / 2;
constexpr float kFoundationStep = 40;
constexpr float kStockStep = 30;

constexpr float kFrameMargin = 5;
constexpr float kFrameGlow = 7;
constexpr float kFrameBorder = 36;
constexpr float kFramePulseSeconds = 1.2f;

// Above the game page, and still below every dialog.
constexpr int kWandBlockOrder = 10000;

template <class PileView>
PileView& AddPile(Object& parent, const std::string& name, int index) {
  return parent.AddChild(name + std::to_string(index)).Add<PileView>();
}

// Its piles overlap from one of the outer columns towards the middle.
Object& AddCornerRow(Object& parent, std::string name, AutomaticLayout::LayoutType side,
                     float step) {
  const float x = side == AutomaticLayout::LayoutType::Left ? -kOuterColumnX : kOuterColumnX;
  // Heights grow upwards, so a place below the top anchor is negative.
  Object& row = kit::Box(parent, std::move(name),
                         {.at = {x, -kTopRowTop}, .size = kCardSize, .anchor = anchor::Top});
  auto& layout = row.Add<AutomaticLayout>();
  layout.m_type = side;
  layout.m_offset = step;
  return row;
}

std::vector<Ref<Object>> AddFoundations(SpiderTableCanvas& table, Object& row) {
  std::vector<Ref<Object>> objects;
  for (int i = 0; i < Collection::kPileCount; ++i) {
    auto& pile = AddPile<SpiderCollectionPile>(row, "goCollectionPiles", i);
    BuildStack(pile);
    AddCollectionEffect(pile);
    table.m_goCollectionPiles.push_back(pile);
    objects.push_back(pile.object());
  }
  AddAreaIcon(*table.m_goCollectionPiles.front());
  return objects;
}

// The pile that is dealt next comes last, and so lies on top.
std::vector<Ref<Object>> AddStock(SpiderTableCanvas& table, Object& row) {
  std::vector<Ref<Object>> objects;
  for (int i = 0; i < Hand::kPileCount; ++i) {
    auto& pile = AddPile<SpiderHandPile>(row, "goHandPile", i);
    BuildStack(pile);
    AddPileLight(pile);
    pile.object().Add<Button>();
    // Touches must pass through the cards to the Button on the pile.
    pile.m_rtCardsContainer->SetIgnoresTouches(true);
    table.m_goHandPile.push_back(pile);
    // Each pile goes in front of the earlier ones: three piles give 2, 1, 0 here, while
    // m_goHandPile keeps 0, 1, 2 for lookup by index.
    objects.insert(objects.begin(), pile.object());
  }
  AddAreaIcon(*table.m_goHandPile.back());
  return objects;
}

void AddTopRow(SpiderTableCanvas& table, Object& parent) {
  using enum AutomaticLayout::LayoutType;
  Object& foundationsLeft = AddCornerRow(parent, "foundationsLeft", Left, kFoundationStep);
  Object& foundationsRight = AddCornerRow(parent, "foundationsRight", Right, kFoundationStep);
  Object& stockLeft = AddCornerRow(parent, "stockLeft", Left, kStockStep);
  Object& stockRight = AddCornerRow(parent, "stockRight", Right, kStockStep);

  const auto foundations = AddFoundations(table, foundationsLeft);
  const auto stock = AddStock(table, stockRight);
  // Both groups hold the same pile objects, which were built under the right-hand rows; only the
  // rows differ, so foundations and stock swap sides with the hand.
  table.m_rightHandLayoutGroups = {{foundationsLeft, foundations}, {stockRight, stock}};
  table.m_leftHandLayoutGroups = {{foundationsRight, foundations}, {stockLeft, stock}};
}

void AddTableau(SpiderTableCanvas& table, Object& parent) {
  Object& tableau = kit::Fill(parent, "tableau", {.top = kTableauTop, .bottom = kTableauBottom});
  for (int i = 0; i < Tableau::kPileCount; ++i) {
    auto& pile = AddPile<SpiderTableauPile>(tableau, "goTableauPiles", i);
    // Anchored to both edges and with no height of its own to add, the pile is as tall as the
    // tableau area and follows it when that changes.
    pile.object().SetAnchors(anchor::Bottom, anchor::Top);
    pile.object().SetSizeDelta({kCardSize.x, 0});
    pile.object().SetAnchoredPosition({kColumnStep * i - kOuterColumnX, 0});
    BuildTableauPile(pile);
    AddPileLight(pile);
    table.m_goTableauPiles.push_back(pile);
  }
}

void AddDealSpot(SpiderTableCanvas& table, Object& parent) {
  Object& spot =
      kit::Box(parent, "goDealCardsPile", {.at = {0, kDealSpotHeight}, .anchor = anchor::Bottom});
  table.m_goDealCardsPile = spot.Add<SpiderDealCardsPile>();
  BuildStack(*table.m_goDealCardsPile);
}

// It sits on the top card of a run and its frame grows upwards from there.
Object& AddIdleHint(Object& parent) {
  Object& hint = parent.AddChild("goAutoHint");
  Object& frame = hint.AddChild("frame");
  frame.SetPivot(anchor::Bottom);
  frame.SetSizeDelta(kCardSize + Vec2{2 * kFrameMargin, 2 * kFrameMargin});
  // The hint stands at the card's centre, so this puts the frame's bottom edge 5 below the card's.
  // FrameMove later changes only the height, and its padding of 10 equals this margin at both
  // ends.
  frame.SetAnchoredPosition({0, -kCardSize.y / 2 - kFrameMargin});
  kit::Fill(frame, "glow", Insets::All(-kFrameGlow))
      .Add<Image>(LoadSprite("cards/hint_frame"))
      .SetSlices(Insets::All(kFrameBorder));

  const auto pulse = [](Object& root, float time) {
    // Opacity runs from 0.4 at the start to 1 at 0.6 seconds and back to 0.4 at 1.2, so the loop
    // has no jump.
    root.SetOpacity(0.7f - 0.3f * std::cos(2 * engine::kPi * time / kFramePulseSeconds));
  };
  hint.Add<engine::Animator>().AddState(
      "pulse", {.length = kFramePulseSeconds, .loop = true, .pose = pulse});
  hint.SetActive(false);
  return hint;
}

Object& AddWandBlock(Object& parent) {
  Object& block = kit::Fill(parent, "goWandBlock");
  block.Add<engine::Canvas>(engine::SortingLayer::UILayer, kWandBlockOrder);
  block.SetTakesTouches(true);
  // Its active state is also a flag: TakesCardInput refuses input while the block is shown.
  block.SetActive(false);
  return block;
}

}  // namespace

Object& BuildSpiderTable(Object& parent) {
  Object& root = parent.AddChild("SpiderTable");
  auto& table = root.Add<SpiderTableCanvas>();
  Object& piles = BuildTableFrame(table);
  table.m_cardTemplate = BuildShadedCard;

  AddDealSpot(table, piles);
  AddTopRow(table, piles);
  AddTableau(table, piles);
  table.m_goAutoHint = AddIdleHint(root);
  table.m_goWandBlock = AddWandBlock(root);
  return root;
}

}  // namespace CardGame::Spider
