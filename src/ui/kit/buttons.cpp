/*
 * Builds buttons in two layers: an object that carries engine::Button and has the size and place,
 * and a child face that holds the look and dips on a press. BareButton makes both, and the
 * finished buttons fill the face with plates, pictures, labels or a card. Changes of
 * interactability reach the look through onInteractableChanged: Button swaps its plate for a grey
 * one, while the other finished buttons fade the whole face. The accessors find parts again by
 * child name or by type, so names and building order matter.
 */
#include "ui/kit/buttons.h"

#include "engine/ui/layout.h"
#include "ui/kit/labels.h"
#include "ui/kit/pictures.h"

namespace kit {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.18f;
constexpr float kDisabledOpacity = 0.45f;

// As drawn in the button pictures.
constexpr float kButtonEnd = 56;
constexpr float kLipOffset = 4;

constexpr float kSidePadding = 28;
constexpr float kMarkSize = 60;
constexpr float kPriceWidth = 130;
constexpr char kVideoMark[] = "video";

// Indexed by the enum's value, so the names must keep the order of ButtonStyle: Golden is 2 and
// gives "gold", hence the pictures "button_gold" and "round_gold".
std::string ColorName(ButtonStyle style) {
  constexpr const char* kNames[] = {"green", "blue", "gold", "red"};
  return kNames[style];
}

void FadeWhenDisabled(engine::Button& button) {
  Object& face = FaceOf(button);
  button.onInteractableChanged.Add(
      &face, [&face](bool interactable) { face.SetOpacity(interactable ? 1 : kDisabledOpacity); });
}

void AddPlate(engine::Button& button, const ButtonOptions& options) {
  Image& plate = Plate(FaceOf(button), options.style, options.size.y);
  // The handler keeps the style's own sprite in lit, so that enabling the button again brings back
  // its colour after the grey.
  button.onInteractableChanged.Add(&plate, [&plate, lit = plate.GetSprite()](bool interactable) {
    plate.SetSprite(interactable ? lit : PictureSprite("button_grey"));
  });
}

// Overwrites the size, font size, colour and lettering in the options, so callers choose just the
// term or text and the wrapping. The font follows the row's height up to a limit: a row 50 high
// gives at most 26.
Text& AddFittedLabel(Object& row, std::string name, LabelOptions options, float maxWidth) {
  options.size = {maxWidth, row.Size().y};
  options.fontSize = std::min(font::Heading + 8, row.Size().y * 0.52f);
  options.color = color::White;
  options.lettering = Lettering::Raised;
  Text& label = Label(row, std::move(name), options);
  label.object().Add<engine::TextFitter>(engine::TextFitter::Axis::Width, maxWidth);
  return label;
}

void AddContents(Object& face, const ButtonOptions& options) {
  const Vec2 room = options.size - Vec2{2 * kSidePadding, 24};
  Object& row = Row(face, "row", {.at = {0, kLipOffset}, .size = room, .spacing = space::Tight});
  const Vec2 mark{kMarkSize, kMarkSize};
  const float markWidth = kMarkSize + space::Tight;
  // What remains for the caption once marks and price are taken off. A button 360 wide starts with
  // 304; a price takes 60 for the coin, 130 for the amount and a gap, which leaves 114 less that
  // gap.
  float labelWidth = room.x;

  if (options.video) Picture(row, kVideoMark, {.size = mark});
  if (!options.icon.empty()) Icon(row, options.icon, {.size = mark});
  if (options.video || !options.icon.empty()) labelWidth -= markWidth;
  if (options.price) labelWidth -= markWidth + kPriceWidth;

  // Without a caption no empty label is made, and the price gets all the room beside the coin
  // instead of the fixed 130. LabelOf then finds the price's text.
  const bool priceOnly = options.price && options.label.empty() && options.text.empty();
  if (!priceOnly) {
    // A long caption takes a second line rather than shrinking far; a number stays whole.
    AddFittedLabel(row, options.labelName,
                   {.term = options.label, .text = options.text, .wrap = options.text.empty()},
                   labelWidth);
  }
  if (options.price) {
    Picture(row, "coin", {.size = mark});
    AddFittedLabel(row, "textPrice", {.text = std::to_string(*options.price)},
                   priceOnly ? room.x - markWidth : kPriceWidth);
  }
}

}  // namespace

Image& Plate(Object& object, ButtonStyle style, float height) {
  auto& plate = object.Add<Image>(PictureSprite("button_" + ColorName(style)));
  // The ends scale with the height and so keep their proportions: at half of ButtonHeight the
  // scale is 0.5, and ends of 56 are drawn 28 wide.
  plate.SetSlices({.left = kButtonEnd, .right = kButtonEnd}, height / space::ButtonHeight);
  return plate;
}

Object& AddFace(engine::Button& button) {
  Object& face = Fill(button.object(), "face");
  // The handler keeps its last tween in dip and kills it before starting another, so that a quick
  // release does not leave two tweens pulling at the same scale.
  button.onPressedChanged.Add(&face, [&face, dip = Tween()](bool pressed) mutable {
    dip.Kill();
    dip = pressed ? tween::Scale(face, kPressedScale, kPressSeconds)
                  : tween::Scale(face, 1, kReleaseSeconds).SetEase(Ease::OutBack);
    dip.SetRealTime();
  });
  return face;
}

// Needs a button that AddFace has been called on, and relies on the child's name given there.
Object& FaceOf(const engine::Button& button) { return *button.object().Find("face"); }
Text& LabelOf(const engine::Button& button) { return *FaceOf(button).GetInChildren<Text>(); }

// For buttons built with a price: the text is looked up by the name that AddContents gives it, and
// must exist.
Text& PriceOf(const engine::Button& button) {
  return *FaceOf(button).FindDescendant("textPrice")->Get<Text>();
}

Ref<Object> VideoMarkOf(const engine::Button& button) {
  // The path follows the names used in AddContents, so the row and the mark cannot be renamed
  // there alone.
  return FaceOf(button).Find(std::string("row/") + kVideoMark);
}

engine::Button& BareButton(Object& parent, std::string name, const Place& place) {
  auto& button = Box(parent, std::move(name), place).Add<engine::Button>();
  AddFace(button);
  return button;
}

engine::Button& Button(Object& parent, std::string name, const ButtonOptions& options) {
  auto& button = BareButton(parent, std::move(name), PlaceOf(options));
  AddPlate(button, options);
  AddContents(FaceOf(button), options);
  return button;
}

engine::Button& IconButton(Object& parent, std::string name, const IconButtonOptions& options) {
  auto& button = BareButton(parent, std::move(name), PlaceOf(options));
  Picture(FaceOf(button), "round_" + ColorName(options.style), {.size = options.size});
  Icon(FaceOf(button), options.icon, {.at = {0, kLipOffset}, .size = options.size * 0.55f});
  FadeWhenDisabled(button);
  return button;
}

engine::Button& CloseButton(Object& parent, std::string name, const Place& place) {
  auto& button = BareButton(parent, std::move(name), place);
  Picture(FaceOf(button), "close");
  FadeWhenDisabled(button);
  return button;
}

engine::Button& Tile(Object& parent, std::string name, const TileOptions& options) {
  constexpr float kLabelHeight = 72;
  auto& button = BareButton(parent, std::move(name), PlaceOf(options));
  Object& card = Card(FaceOf(button), "card");
  // Picture and label share the height: of the default 240, the label gets 72 and the picture 168
  // less one gap.
  const Vec2 room = options.size - Vec2{space::Gap, kLabelHeight + space::Gap};
  Picture(card, options.picture, {.at = {0, -space::Tight}, .size = room, .anchor = anchor::Top});
  Label(card, "label",
        {.at = {0, space::Tight},
         .size = {room.x, kLabelHeight},
         .anchor = anchor::Bottom,
         .term = options.label,
         .fontSize = font::Small,
         .wrap = true});
  FadeWhenDisabled(button);
  return button;
}

void FillRow(Object& card, const RowOptions& options) {
  constexpr float kIconSize = 60;
  float left = space::Margin;
  if (!options.icon.empty()) {
    Icon(card, options.icon,
         {.at = {left, 3},
          .size = {kIconSize, kIconSize},
          .anchor = anchor::Left,
          .color = color::Frame});
    left += kIconSize + space::Gap;
  }
  // The label takes what lies between left and the reserved part: a row 824 wide with 200 reserved
  // gives it 624 less left, and longer text wraps.
  Label(card, "label",
        {.at = {left, 3},
         .size = {options.size.x - left - options.reserve, options.size.y - space::Gap},
         .anchor = anchor::Left,
         .term = options.label,
         .align = Align::Left,
         .wrap = true});
}

Object& ListRow(Object& parent, std::string name, const RowOptions& options) {
  Object& card = Card(parent, std::move(name), {options.at, options.size, options.anchor});
  FillRow(card, options);
  return card;
}

engine::Button& RowButton(Object& parent, std::string name, const RowOptions& options) {
  auto& button = BareButton(parent, std::move(name), PlaceOf(options));
  Object& card = Card(FaceOf(button), "card");
  FillRow(card, options);
  Icon(card, "forward",
       {.at = {-space::Gap, 3}, .size = {48, 48}, .anchor = anchor::Right, .color = color::Edge});
  FadeWhenDisabled(button);
  return button;
}

}  // namespace kit
