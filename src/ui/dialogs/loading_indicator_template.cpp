/*
 * Builds the waiting screen in the pose its animation starts from: a clear mask, two empty lines,
 * four cards without width and a text label. LoadingIndicator tweens the parts from there, so a
 * change to a starting value here also changes how they appear.
 */
#include "ui/dialogs/loading_indicator.h"
#include "ui/kit/kit.h"

namespace {

Object& AddSuitCard(Object& row, size_t index, const char* suit) {
  Object& card =
      kit::Card(row, "goSuit" + std::to_string(index), {.size = {120, 168}, .radius = 16});
  // Spade (0) and club (2) get navy, heart (1) and diamond (3) get ribbon, so the ink depends on
  // the order of the list below.
  const Color ink = index % 2 == 0 ? kit::color::Navy : kit::color::Ribbon;
  kit::Icon(card, suit, {.size = {88, 88}, .color = ink});
  // Full height but no width, because LoopSuits tweens only the x scale.
  card.SetScale({0, 1});
  return card;
}

Image& AddLine(Object& root, size_t index, float y, Image::Fill fill) {
  auto& line = kit::Box(root, "lines" + std::to_string(index), {.at = {0, y}, .size = {620, 6}})
                   .Add<Image>();
  line.SetColor(kit::color::Gold);
  line.SetFill(fill);
  line.SetFillAmount(0);
  return line;
}

}  // namespace

Object& BuildLoadingIndicator(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear});
  auto& indicator = root.Add<LoadingIndicator>();
  // Clear until the indicator is shown, which darkens it.
  indicator.m_maskImage = kit::Fill(root, "maskImage").Add<Image>();
  indicator.m_maskImage->SetColor(engine::kClear);

  indicator.m_lines = {AddLine(root, 0, 190, Image::Fill::FromLeft),
                       AddLine(root, 1, -70, Image::Fill::FromRight)};
  Object& row = kit::Row(root, "suits", {.at = {0, 60}, .size = {620, 168}});
  for (const char* suit : {"spade", "heart", "club", "diamond"}) {
    // The size before the push is the new card's index, which gives goSuit0 to goSuit3.
    indicator.m_goSuit.push_back(AddSuitCard(row, indicator.m_goSuit.size(), suit));
  }
  indicator.m_textLoading = kit::Label(
      root, "textLoading",
      {.at = {0, -170}, .size = {860, 140}, .fontSize = kit::font::Heading, .wrap = true});
  return root;
}
