#include "game/win/best_score_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
constexpr float kBandHeight = 620;

void AddExpPanel(Object& band, BestScoreDialog& dialog) {
  Object& panel = kit::Box(band, "goExpScaleArea", {.at = {0, -120}, .size = {420, 150}});
  kit::Panel(panel, "pill", {.color = color::Navy, .radius = 75, .surface = kit::Surface::Shaded});
  Object& star = kit::Box(panel, "trPos", {.at = {-110, 0}, .size = {130, 130}});
  kit::Shine(star, {.size = {220, 220}}, color::Sun);
  kit::Picture(star, "star", {.size = {120, 120}});
  dialog.m_trPos = star;
  dialog.m_textExp = kit::Label(panel, "textExp",
                                {.at = {60, 0},
                                 .size = {220, 120},
                                 .text = "+10",
                                 .fontSize = 84,
                                 .color = color::Sun,
                                 .lettering = kit::Lettering::Raised});
  dialog.m_goExpScaleArea = panel;
}

}  // namespace

// Leaves the table's win animation in sight and its touches to the page, which uses them to
// skip the animation.
Object& BuildBestScoreDialog(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .blocksTouches = false});
  auto& dialog = root.Add<BestScoreDialog>();

  Object& band = kit::Box(root, "band", {.size = {1080, kBandHeight}});
  dialog.m_imageBg = kit::Panel(band, "imageBg", {.color = color::Scrim, .radius = 0});
  dialog.m_textSpecialWin = kit::Ribbon(band, "", {.at = {0, 110}, .size = {900, 150}});
  dialog.m_textSpecialWin->SetFontSize(kit::font::Title);
  AddExpPanel(band, dialog);
  return root;
}
