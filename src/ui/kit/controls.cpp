/*
 * Builds the controls that hold a value: switches, groups of choices, progress bars and text
 * fields. Toggles repaint themselves from onShownValueChanged, while bars and fields are handed
 * the objects they work on through m_fill, m_text and m_placeholder. Segments and Tabs share
 * AddChoices and differ in the holder they pass and in their ChoiceLook.
 */
#include "ui/kit/controls.h"

#include "ui/kit/buttons.h"
#include "ui/kit/labels.h"
#include "ui/kit/pictures.h"

namespace kit {
namespace {

using engine::Toggle;

constexpr float kTrackHeight = 72;
constexpr float kKnobSeconds = 0.12f;

// What differs between segments and tabs.
struct ChoiceLook {
  // Segments leaves this out, which makes it zero, so its choices touch.
  float spacing;
  float radius;
  Color restColor;
  bool stacked;
};

void AddChoiceContents(Object& face, const Choice& choice, Vec2 size, bool stacked) {
  constexpr Vec2 kIconSize{60, 60};
  const bool hasIcon = !choice.icon.empty();
  const bool hasText = !choice.label.empty() || !choice.text.empty();
  LabelOptions label{.size = size - Vec2{space::Gap, 8},
                     .term = choice.label,
                     .text = choice.text,
                     .fontSize = font::Small + 2};
  Vec2 iconAt;
  // Offsets are from the centre. In a tab 140 high, which reaches from -70 to 70, the icon spans
  // -8 to 52 and the label -58 to -14, so they do not overlap.
  if (hasIcon && hasText && stacked) {
    iconAt = {0, 22};
    label.at = {0, -36};
    label.size = {size.x - space::Tight, 44};
    label.fontSize = font::Caption - 2;
  } else if (hasIcon && hasText) {
    // Sets the icon's left edge one gap in from the left: at a width of 200 its centre lies at -70
    // plus the gap. The label moves right and narrows to make room.
    iconAt = {(kIconSize.x - size.x) / 2 + space::Gap, 0};
    label.at = {kIconSize.x / 2 + 8, 0};
    label.size.x -= kIconSize.x + space::Gap;
  }
  if (hasIcon) Icon(face, choice.icon, {.at = iconAt, .size = kIconSize});
  if (hasText) Label(face, "label", label);
}

Toggle& AddChoice(Object& row, std::string name, const Choice& choice, Vec2 size,
                  const ChoiceLook& look) {
  auto& toggle = Box(row, std::move(name), {.size = size}).Add<Toggle>();
  Object& face = AddFace(toggle);
  // Built from back to front: the resting panel, the plate that covers it while the toggle is on,
  // then the contents.
  Panel(face, "rest", {.color = look.restColor, .radius = look.radius});
  Object& plate =
      Panel(face, "plate", {.color = color::Sky, .radius = look.radius, .surface = Surface::Shaded})
          .object();
  Object& contents = Fill(face, "contents");
  AddChoiceContents(contents, choice, size, look.stacked);

  const auto show = [&plate, &contents](bool on) {
    plate.SetActive(on);
    // Icon and label are recoloured in one pass over whatever the contents hold, so these must be
    // filled before show first runs.
    for (const auto& graphic : contents.GetAllInChildren<engine::Graphic>()) {
      graphic->SetColor(on ? color::White : color::SoftInk);
    }
  };
  // Gives the choice its resting look at once, because the handler is added after this and waits
  // for a change.
  show(false);
  toggle.onShownValueChanged.Add(&face, show);
  return toggle;
}

Toggles AddChoices(Object& holder, const ChoiceOptions& options, const ChoiceLook& look) {
  const float count = static_cast<float>(options.choices.size());
  const Vec2 room = options.size;
  // The gaps come off before the width is shared out: three choices in 824 with a spacing of 10
  // get (824 - 20) / 3 = 268 each.
  const Vec2 size{(room.x - look.spacing * (count - 1)) / count, room.y};
  Object& row = Row(holder, "row", {.size = room, .spacing = look.spacing});
  auto& group = holder.Add<engine::ToggleGroup>();

  Toggles toggles;
  for (const Choice& choice : options.choices) {
    // Counts from zero and includes named choices: in a holder called "tabs", a third choice
    // without a name becomes "tabs2".
    const std::string numbered = holder.Name() + std::to_string(toggles.size());
    Toggle& toggle =
        AddChoice(row, choice.name.empty() ? numbered : choice.name, choice, size, look);
    toggle.SetGroup(group);
    toggles.push_back(toggle);
  }
  return toggles;
}

}  // namespace

Toggle& Switch(Object& parent, std::string name, const SwitchOptions& options) {
  auto& toggle = Box(parent, std::move(name), PlaceOf(options)).Add<Toggle>();
  Object& face = AddFace(toggle);
  Image& track = Panel(
      face, "track",
      {.size = {options.size.x, kTrackHeight}, .color = color::Edge, .radius = kTrackHeight / 2});
  // How far the knob's centre moves to either side of the middle: (140 - 72) / 2 = 34 at the
  // default width. The knob starts at -34, the off end.
  const float travel = (options.size.x - kTrackHeight) / 2;
  Object& knob = Picture(face, "knob", {.at = {-travel, 0}}).object();

  toggle.onShownValueChanged.Add(&face, [&toggle, &track, &knob, travel](bool on) {
    track.SetColor(on ? color::Go : color::Edge);
    const Vec2 end{on ? travel : -travel, 0};
    // Stops a slide still under way, which would otherwise go on moving the knob against the new
    // position or tween.
    tween::Kill(knob);
    // The value that a screen opens with is not a change to watch.
    if (!toggle.HasStarted()) return knob.SetAnchoredPosition(end);
    tween::MoveAnchored(knob, end, kKnobSeconds).SetRealTime();
  });
  return toggle;
}

Toggles Segments(Object& parent, const std::string& name, const ChoiceOptions& options) {
  Image& track =
      Panel(parent, name, {options.at, options.size, options.anchor, color::Sand, space::Radius});
  return AddChoices(track.object(), options,
                    {.radius = space::Radius, .restColor = engine::kClear});
}

Toggles Tabs(Object& parent, const std::string& name, const ChoiceOptions& options) {
  return AddChoices(
      Box(parent, name, PlaceOf(options)), options,
      {.spacing = 10, .radius = space::Radius - 4, .restColor = color::Sand, .stacked = true});
}

engine::Slider& ProgressBar(Object& parent, std::string name, const ProgressOptions& options) {
  const float radius = options.size.y / 2;
  Object& track = Panel(parent, std::move(name),
                        {options.at, options.size, options.anchor, options.trackColor, radius})
                      .object();
  Image& fill =
      Panel(track, "fill", {.color = options.color, .radius = radius, .surface = Surface::Shaded});
  // Green alone stands for brightness here: a track with a green of 0.2 gets a white raised
  // caption, one with 0.8 a plain ink one.
  const bool onDarkTrack = options.trackColor.g < 0.5f;
  Label(track, options.captionName,
        {.fontSize = options.size.y * 0.66f,
         .color = onDarkTrack ? color::White : color::Ink,
         .lettering = onDarkTrack ? Lettering::Raised : Lettering::Plain});

  auto& bar = track.Add<engine::Slider>();
  bar.m_fill = fill.object();
  return bar;
}

// Finds the caption by type, so a Text added to the track ahead of it would be taken instead.
Text& CaptionOf(const engine::Slider& bar) { return *bar.object().GetInChildren<Text>(); }

engine::InputField& TextField(Object& parent, std::string name, const FieldOptions& options) {
  Object& box = Panel(parent, std::move(name), {options.at, options.size, options.anchor}).object();
  Panel(box, "border", {.color = color::Frame, .surface = Surface::Outline});
  const Vec2 room = options.size - Vec2{2 * space::Margin, space::Gap};

  auto& field = box.Add<engine::InputField>();
  field.m_placeholder =
      Label(box, "placeholder", {.size = room, .term = options.placeholder, .color = color::Edge})
          .object();
  field.m_text = Label(box, "text", {.size = room, .fontSize = font::Heading});
  engine::TextStyle style = field.m_text->Style();
  // Typed markup is to appear as the characters entered, not change the look of the text.
  style.richText = false;
  field.m_text->SetStyle(style);
  return field;
}

}  // namespace kit
