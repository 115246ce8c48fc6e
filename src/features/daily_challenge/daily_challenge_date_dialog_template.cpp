/*
 * Builds the banner and hands its label and its moving panel to the component, which does the
 * sliding.
 */
#include "features/daily_challenge/daily_challenge_date_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;

constexpr Vec2 kBanner{760, 130};

}  // namespace

// A ribbon with the calendar leaf, under the top bar; touches go through to the table.
Object& BuildDailyChallengeDateNotification(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .blocksTouches = false});
  auto& notice = root.Add<DailyChallengeDateDialog>();
  // Band, leaf and text are children of this box, so moving it moves them together. Its position
  // here becomes the rest position that Start reads.
  Object& panel = kit::Box(root, "rtT", {.at = {0, -330}, .size = kBanner, .anchor = anchor::Top});
  // A radius of half the height, 65 of 130, gives fully round ends.
  kit::Panel(panel, "band",
             {.size = kBanner,
              .color = color::Ribbon,
              .radius = kBanner.y / 2,
              .surface = kit::Surface::Shaded});
  kit::Picture(panel, "calendar", {.at = {10, 0}, .size = {120, 120}, .anchor = anchor::Left});
  // Shifted right to clear the leaf, which ends 250 left of the middle; the text begins at 240.
  notice.m_textPic = kit::Label(panel, "textPic",
                                {.at = {40, 0},
                                 .size = {560, 80},
                                 .fontSize = kit::font::Heading,
                                 .color = color::White,
                                 .lettering = kit::Lettering::Raised});
  notice.m_rtT = panel;
  return root;
}
