/*
 * Draws the sample banner along the top or bottom edge of the device canvas. One reference per run
 * holds it, so showing a banner replaces the one before.
 */
#include "engine/scene/screen.h"
#include "sandbox/screens/cover.h"
#include "sandbox/screens/widgets.h"

namespace sandbox {
namespace {

constexpr float kHeight = 100;
// Up to the slogan's end.
constexpr float kMostTagWidth = 285;

PerRun<Ref<Object>> s_banner;

}  // namespace

// Converts canvas units to pixels: on a canvas 2000 high and a screen of 1000 pixels, 100 units
// are 50 pixels.
float BannerHeight() { return kHeight * engine::Screen::Size().y / DeviceCanvas().Size().y; }

void ShowBanner(const SampleGame& game, bool top) {
  using engine::Align;

  HideBanner();
  const Vec2 edge = top ? anchor::Top : anchor::Bottom;
  Object& banner = AddObject(DeviceCanvas(), "SampleBanner", {.size = {0, kHeight}});
  banner.SetAnchors({0, edge.y}, {1, edge.y});
  banner.SetPivot(edge);
  // First among its siblings, so that a cover comes after it in order even when that opened
  // earlier.
  banner.SetSiblingIndex(0);
  banner.SetTakesTouches(true);
  banner.Add<Image>().SetColor(kInk);
  AddPicture(banner, game.Icon(), {{-470, 0}, {80, 80}});
  AddLabel(banner, game.name, {{-90, 19}, {630, 46}}, engine::kWhite,
           {.size = 34, .weight = engine::Weight::Black, .align = Align::Left});
  AddLabel(banner, game.Slogan(), {{-90, -22}, {630, 40}}, engine::kWhite.WithAlpha(0.75f),
           {.size = 28, .weight = engine::Weight::Regular, .align = Align::Left});
  // The right side stays at 400 + 110 = 510. At its widest the tag begins at 510 - 285 = 225,
  // where the slogan's label ends.
  AddSampleTag(banner, Say("SandboxSampleAd"), {{400, 0}, {220, 48}}, kMostTagWidth, 1);
  *s_banner = banner;
}

void HideBanner() {
  if (*s_banner) (*s_banner)->Destroy();
}

}  // namespace sandbox
