#pragma once

#include <string>

#include "engine/prelude.h"

// The few plain widgets that the pretended phone is drawn with.
namespace sandbox {

inline constexpr Color kInk = Color::Hex(0x1e2638);
inline constexpr Color kSoftInk = Color::Hex(0x5a6478);
inline constexpr Color kGold = Color::Hex(0xf5ae1f);

// Where a widget's centre lies from a point of its parent, and its size.
struct Place {
  Vec2 position;
  Vec2 size;
  Vec2 anchor = ::anchor::Center;
};

Object& AddObject(Object& parent, std::string name, const Place& place);
Object& AddPicture(Object& parent, const std::string& sprite, const Place& place,
                   Color color = engine::kWhite);
Object& AddPanel(Object& parent, std::string name, const Place& place, Color color, float radius);
// Shown as it is: what reaches the sandbox from the game is never read as markup.
Text& AddLabel(Object& parent, std::string text, const Place& place, Color color,
               engine::TextStyle style);
// The mark that tells a sample from the real thing. A longer word widens it up to `mostWidth`,
// keeping its left side (`keptSide` 0) or its right side (1) where `place` puts it.
void AddSampleTag(Object& parent, std::string text, const Place& place, float mostWidth,
                  float keptSide);

// Makes an object tappable, with a dip while it is pressed.
Button& MakeButton(Object& object);
Button& AddButton(Object& parent, std::string name, std::string label, const std::string& sprite,
                  const Place& place);

}  // namespace sandbox
