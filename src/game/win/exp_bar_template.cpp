/*
 * Builds the experience bar as a rounded panel and hands its parts to an ExpBar component on the
 * panel's root. The trophy sits at the left, with the level text and the slider stacked at the
 * right. The component finds its parts through the references set here, so a new layout has to
 * fill the same ones.
 */
#include "game/win/exp_bar.h"
#include "profile/trophies/trophy_templates.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
constexpr Vec2 kSize{420, 110};
constexpr float kTrophyScale = 0.24f;

}  // namespace

ExpBar& BuildExpBar(Object& parent, const std::string& name, Vec2 at, Vec2 anchor) {
  // A radius of half the height, 55 of 110, turns the short sides into half circles.
  Object& root = kit::Panel(parent, name,
                            {.at = at,
                             .size = kSize,
                             .anchor = anchor,
                             .color = color::Navy,
                             .radius = kSize.y / 2,
                             .surface = kit::Surface::Shaded})
                     .object();
  auto& bar = root.Add<ExpBar>();
  bar.m_sliderExp = kit::ProgressBar(root, "sliderExp",
                                     {.at = {-24, -16},
                                      .size = {250, 34},
                                      .anchor = anchor::Right,
                                      .color = color::Sky,
                                      .trackColor = color::DeepFelt});
  // The slider only displays progress; the player must not drag it.
  bar.m_sliderExp->SetInteractable(false);
  // Shares the slider's x offset, width and anchor, so text and fill line up; change them
  // together.
  bar.m_textLevel = kit::Label(root, "textLevel",
                               {.at = {-24, 22},
                                .size = {250, 44},
                                .anchor = anchor::Right,
                                .fontSize = kit::font::Small,
                                .color = color::White,
                                .lettering = kit::Lettering::Raised,
                                .align = kit::Align::Left});
  bar.m_buttonTrophy = BuildButtonTrophy(
      root, "buttonTrophy", {.at = {70, 0}, .scale = kTrophyScale, .anchor = anchor::Left});
  // The same constant that scales the button on creation, so the two stay in step.
  bar.m_buttonTrophy->m_iconScale = kTrophyScale;
  bar.m_sprExp = kit::PictureSprite("star");
  return bar;
}
