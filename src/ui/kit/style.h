#pragma once

#include "engine/core/math.h"

// The game's colours, type sizes and spacing, in canvas units. The canvas is at least 1080 x 1920.
namespace kit {

namespace color {
using engine::Color;
inline constexpr Color White = engine::kWhite;
inline constexpr Color Felt = Color::Hex(0x1f9a62);
inline constexpr Color DeepFelt = Color::Hex(0x0a4f36);
inline constexpr Color Frame = Color::Hex(0x3a82e0);
inline constexpr Color Navy = Color::Hex(0x10295a);
inline constexpr Color Paper = Color::Hex(0xfff6e0);
inline constexpr Color Sand = Color::Hex(0xe9dcbc);  // Tracks and wells on paper.
inline constexpr Color Edge = Color::Hex(0xe2cfa2);  // The lower lip of a card on paper.
inline constexpr Color Ink = Color::Hex(0x4a3417);
inline constexpr Color Outline = Color::Hex(0x3a2408);  // The edge of outlined lettering.
inline constexpr Color SoftInk = Color::Hex(0x7d6137);
inline constexpr Color Amber = Color::Hex(0xb06a08);  // Coin amounts on paper.
inline constexpr Color Ribbon = Color::Hex(0xd12c45);
inline constexpr Color Alert = Color::Hex(0xf03e56);  // Badges: brighter than the ribbon.
inline constexpr Color Gold = Color::Hex(0xf5ae1f);
inline constexpr Color Sun = Color::Hex(0xffe27a);  // Highlights on dark ground.
inline constexpr Color Go = Color::Hex(0x2aa348);
inline constexpr Color Lime = Color::Hex(0x4fd468);
inline constexpr Color Sky = Color::Hex(0x54a8ff);
inline constexpr Color Glass = Color::Hex(0x000000, 0.34f);  // Bars over the table.
inline constexpr Color Shadow = Color::Hex(0x000000, 0.35f);
inline constexpr Color Scrim = Color::Hex(0x02100c, 0.72f);
}  // namespace color

namespace font {
inline constexpr float Tiny = 26;  // Badges.
inline constexpr float Caption = 30;
inline constexpr float Small = 34;
inline constexpr float Body = 40;
inline constexpr float Heading = 48;
inline constexpr float Title = 66;
inline constexpr float Hero = 96;
}  // namespace font

namespace space {
inline constexpr float Tight = 12;
inline constexpr float Gap = 24;
inline constexpr float Margin = 32;
inline constexpr float Radius = 28;
inline constexpr float ButtonHeight = 112;
inline constexpr float RowHeight = 124;
}  // namespace space

}  // namespace kit
