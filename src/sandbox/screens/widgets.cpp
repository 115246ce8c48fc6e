/*
 * Builds the widgets of the device's screens in layers. AddObject creates and places an object,
 * the picture, panel and label helpers put an image or a text on it, and the tag and the button
 * combine those. The returned references let callers adjust a widget further, and the parent holds
 * the new object.
 */
#include "sandbox/screens/widgets.h"

namespace sandbox {
namespace {

// The corners of the stretched pictures, in their own pixels.
constexpr float kPanelCorner = 64;
constexpr Insets kButtonCorners{52, 50, 52, 56};
constexpr float kPressedScale = 0.95f;
constexpr float kTagPadding = 24;

}  // namespace

Object& AddObject(Object& parent, std::string name, const Place& place) {
  Object& object = parent.AddChild(std::move(name));
  // Anchored to a single point, so the size delta is the object's full size and does not depend on
  // the parent's.
  object.SetAnchor(place.anchor);
  object.SetAnchoredPosition(place.position);
  object.SetSizeDelta(place.size);
  return object;
}

Object& AddPicture(Object& parent, const std::string& sprite, const Place& place, Color color) {
  Object& object = AddObject(parent, "picture", place);
  auto& image = object.Add<Image>(LoadSprite(sprite));
  // The sprite keeps its proportions within the place, so the size given is a limit and not always
  // the size seen.
  image.SetPreserveAspect(true);
  image.SetColor(color);
  return object;
}

Object& AddPanel(Object& parent, std::string name, const Place& place, Color color, float radius) {
  Object& object = AddObject(parent, std::move(name), place);
  auto& image = object.Add<Image>(LoadSprite("kit/rounded"));
  // The second argument scales the corners: a radius of 56 draws the 64 pixel corner at 0.875 of
  // its size.
  image.SetSlices(Insets::All(kPanelCorner), radius / kPanelCorner);
  image.SetColor(color);
  return object;
}

Text& AddLabel(Object& parent, std::string text, const Place& place, Color color,
               engine::TextStyle style) {
  // Overrides whatever the caller's style says, so no label made here reads markup.
  style.richText = false;
  auto& label = AddObject(parent, "label", place).Add<Text>(std::move(text), std::move(style));
  label.SetColor(color);
  return label;
}

void AddSampleTag(Object& parent, std::string text, const Place& place, float mostWidth,
                  float keptSide) {
  // A radius of half the height makes the ends full half circles.
  Object& tag = AddPanel(parent, "sampleTag", place, kGold, place.size.y / 2);
  Text& label =
      AddLabel(tag, std::move(text), {.size = place.size - Vec2{kTagPadding, 0}}, kInk,
               {.size = place.size.y / 2, .weight = engine::Weight::Black, .letterSpacing = 2});
  // The place's width is the least and must not exceed mostWidth, as std::clamp requires. In a
  // place 220 wide, a text of 240.3 gives 241 + 24 = 265.
  const float width =
      std::clamp(std::ceil(label.PreferredWidth()) + kTagPadding, place.size.x, mostWidth);
  tag.SetSizeDelta({width, place.size.y});
  // Widening spreads to both sides of the centre, so the centre moves by half the growth. With 45
  // more and keptSide 1 it moves by -22.5, and the right side stays put.
  tag.SetAnchoredPosition(place.position + Vec2{(0.5f - keptSide) * (width - place.size.x), 0});
  label.object().SetSizeDelta({width - kTagPadding, place.size.y});
}

Button& MakeButton(Object& object) {
  auto& button = object.Add<Button>();
  // Letting go sets the scale to 1, so a button should not be given another scale of its own.
  button.onPressedChanged.Add(
      &object, [&object](bool pressed) { object.SetScale(pressed ? kPressedScale : 1); });
  return button;
}

Button& AddButton(Object& parent, std::string name, std::string label, const std::string& sprite,
                  const Place& place) {
  Object& object = AddObject(parent, std::move(name), place);
  object.Add<Image>(LoadSprite(sprite)).SetSlices(kButtonCorners);
  AddLabel(object, std::move(label), {{0, 6}, place.size - Vec2{60, 30}}, engine::kWhite,
           {.size = 48,
            .weight = engine::Weight::Black,
            .shadowColor = engine::kBlack.WithAlpha(0.3f),
            .shadowOffset = {0, -3}});
  return MakeButton(object);
}

}  // namespace sandbox
