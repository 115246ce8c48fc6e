/*
 * Builds the notice as one moving panel that holds two siblings, the banner with its texts and the
 * round badge, and wires them to the component that animates them. The split matters because the
 * animation slides the panel as a whole, then shrinks the banner alone while the badge lives on.
 */
#include "features/daily_goals/daily_goal_notification.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kBanner{820, 150};
constexpr Vec2 kBadge{150, 150};

}  // namespace

// A banner under the top bar with the goals' badge at its left; nothing else takes touches.
Object& BuildDailyGoalNotification(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .blocksTouches = false});
  auto& notice = root.Add<DailyGoalNotification>();
  Object& panel = kit::Box(root, "rtT", {.at = {0, -330}, .size = kBanner, .anchor = anchor::Top});
  Object& banner = kit::Panel(panel, "rtBg",
                              {.size = kBanner,
                               .color = color::Navy,
                               .radius = kBanner.y / 2,
                               .surface = kit::Surface::Shaded})
                       .object();
  // Both texts are children of the banner, so they shrink away with it; their x starts one gap
  // past the badge's width.
  kit::Label(banner, "textTitle",
             {.at = {kBadge.x + space::Gap, 24},
              .size = {560, 60},
              .anchor = anchor::Left,
              .term = "New Daily Goals",
              .fontSize = kit::font::Heading,
              .color = color::Sun,
              .lettering = kit::Lettering::Raised,
              .align = kit::Align::Left});
  kit::Label(banner, "textInfo",
             {.at = {kBadge.x + space::Gap, -34},
              .size = {560, 48},
              .anchor = anchor::Left,
              .term = "Three fresh goals are waiting",
              .fontSize = kit::font::Small,
              .color = color::White,
              .align = kit::Align::Left});
  // The x is -820 / 2 + 150 / 2 = -335, which sets the badge flush with the banner's left end. The
  // animation later moves it to x 0, the panel's middle.
  Object& badge =
      kit::Box(panel, "rtRound", {.at = {-kBanner.x / 2 + kBadge.x / 2, 0}, .size = kBadge});
  kit::Picture(badge, "round_gold", {.size = kBadge});
  kit::Picture(badge, "goals", {.size = kBadge * 0.7f});
  notice.m_rtT = panel;
  notice.m_rtBg = banner;
  notice.m_rtRound = badge;
  return root;
}
