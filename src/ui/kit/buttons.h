#pragma once

#include <optional>

#include "ui/kit/boxes.h"

// Buttons dip when pressed and grey out when not interactable. They make no sound: their handlers
// choose one. Each keeps its look in a child named "face".
namespace kit {

enum ButtonStyle { Primary, Secondary, Golden, Danger };

struct ButtonOptions {
  Vec2 at;
  Vec2 size{360, space::ButtonHeight};
  Vec2 anchor = anchor::Center;
  std::string label;  // A term.
  std::string text;   // In place of a label, shown as it is, on one line.
  ButtonStyle style = Primary;
  std::string icon;          // A white icon before the label.
  bool video = false;        // The video mark before the label.
  std::optional<int> price;  // A coin and this amount after the label.
  std::string labelName = "label";
};
engine::Button& Button(Object& parent, std::string name, const ButtonOptions& options);
Text& LabelOf(const engine::Button& button);
Text& PriceOf(const engine::Button& button);
// The mark that `video` put before the label; null on a button without one.
Ref<Object> VideoMarkOf(const engine::Button& button);

struct IconButtonOptions {
  Vec2 at;
  Vec2 size{space::ButtonHeight, space::ButtonHeight};
  Vec2 anchor = anchor::Center;
  std::string icon;
  ButtonStyle style = Secondary;  // Any but Danger.
};
engine::Button& IconButton(Object& parent, std::string name, const IconButtonOptions& options);
engine::Button& CloseButton(Object& parent, std::string name, const Place& place);

// The stretched plate of a button of that style and height, put on `object`: for a button that
// builds its own faces.
Image& Plate(Object& object, ButtonStyle style, float height);

// A button with no look of its own: build one in FaceOf(button).
engine::Button& BareButton(Object& parent, std::string name, const Place& place);
Object& FaceOf(const engine::Button& button);
// Gives a button, or a toggle, its face and the dip.
Object& AddFace(engine::Button& button);

struct TileOptions {
  Vec2 at;
  Vec2 size{260, 240};
  Vec2 anchor = anchor::Center;
  std::string picture;
  std::string label;
};
// A card with a picture above its label, for menus.
engine::Button& Tile(Object& parent, std::string name, const TileOptions& options);

struct RowOptions {
  Vec2 at;
  Vec2 size{824, space::RowHeight};
  Vec2 anchor = anchor::Center;
  std::string icon;
  std::string label;
  float reserve = 200;  // Kept free at the right for a switch or a value.
};
// A card with an icon and a label at its left.
Object& ListRow(Object& parent, std::string name, const RowOptions& options);
// The icon and the label alone, for a card that holds more than one row.
void FillRow(Object& card, const RowOptions& options);
// A ListRow as a button, with an arrow at its right.
engine::Button& RowButton(Object& parent, std::string name, const RowOptions& options);

}  // namespace kit
