#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/kit/boxes.h"

namespace kit {

// By default at the right end of a ListRow.
struct SwitchOptions {
  Vec2 at{-space::Gap, 3};
  Vec2 size{140, 96};
  Vec2 anchor = anchor::Right;
};
engine::Toggle& Switch(Object& parent, std::string name, const SwitchOptions& options = {});

struct Choice {
  std::string label;  // A term.
  std::string text;   // In place of a label, shown as it is.
  std::string icon;
  std::string name;  // The group's name and the index when left out.
};
struct ChoiceOptions {
  Vec2 at;
  Vec2 size{824, 96};
  Vec2 anchor = anchor::Center;
  std::vector<Choice> choices;
};
using Toggles = std::vector<Ref<engine::Toggle>>;
// One of a few, side by side in a track. None is on at first.
Toggles Segments(Object& parent, const std::string& name, const ChoiceOptions& options);
// The same as separate tabs, each with its icon above its label; give them about 140 in height.
Toggles Tabs(Object& parent, const std::string& name, const ChoiceOptions& options);

struct ProgressOptions {
  Vec2 at;
  Vec2 size{400, 46};
  Vec2 anchor = anchor::Center;
  Color color = color::Lime;
  Color trackColor = color::Sand;
  std::string captionName = "caption";
};
engine::Slider& ProgressBar(Object& parent, std::string name, const ProgressOptions& options = {});
// The text across the bar; empty at first.
Text& CaptionOf(const engine::Slider& bar);

struct FieldOptions {
  Vec2 at;
  Vec2 size{700, space::ButtonHeight};
  Vec2 anchor = anchor::Center;
  std::string placeholder;  // A term.
};
engine::InputField& TextField(Object& parent, std::string name, const FieldOptions& options);

}  // namespace kit
