/*
 * Builds the object trees of the three wheel dialogs. The public builders at the end differ only
 * in the type they pass to BuildSpin, which adds the dialog component to an overlay, sets its type
 * and then fills its Ref fields as it creates the widgets. AddSlots and AddLamps fill the prize
 * texts and the lamps. Parts that a type does not use are not built, so their fields keep their
 * initial state.
 */
#include <cmath>

#include "features/lucky_spin/lucky_spin_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

using Type = LuckySpinDialog::LuckySpinType;

constexpr float kWheel = 640;
// Prize centres lie 200 from the wheel's centre, inside its radius of 320.
constexpr float kSlotRadius = 200;
// Lamp centres fall between the wheel's edge at 320 and the gold disc's edge at 380, so a change
// to either size has to move this radius too.
constexpr float kLampRadius = 350;
constexpr int kLamps = 12;
constexpr float kPi = 3.14159265f;

// Slot i sits a clockwise i x 72 degrees from the top, so that turning the wheel by i x 72
// degrees brings it under the pointer.
void AddSlots(Object& wheel, LuckySpinDialog& dialog) {
  for (int i = 0; i < LuckySpinDialog::kSlots; ++i) {
    const float degrees = LuckySpinDialog::kSlotDegrees * static_cast<float>(i);
    const float radians = degrees * kPi / 180;
    // Sine for x and cosine for y start the ring at the top and run it clockwise: slot 1 stands at
    // 72 degrees, about (190, 62).
    Object& slot =
        kit::Box(wheel, "slot" + std::to_string(i),
                 {.at = {kSlotRadius * std::sin(radians), kSlotRadius * std::cos(radians)},
                  .size = {200, 170}});
    // Negative degrees turn clockwise, so each slot leans outward with its position. Slot 1 is at
    // -72, and a wheel turned by +72 stands it upright under the pointer.
    slot.SetRotation({0, 0, -degrees});
    // The picture follows the slot's index, not its amount: slots 0 and 1 are small, 2 and 3
    // medium, 4 large. It suits prizes that grow with the index.
    kit::Picture(slot,
                 i == 4   ? "coins_large"
                 : i >= 2 ? "coins_medium"
                          : "coins_small",
                 {.at = {0, 30}, .size = {110, 110}});
    dialog.m_allBonusTexts[i] = kit::Label(slot, "textBonus",
                                           {.at = {0, 0},
                                            .size = {200, 60},
                                            .anchor = anchor::Bottom,
                                            .fontSize = kit::font::Heading,
                                            .color = color::White,
                                            .lettering = kit::Lettering::Outlined});
  }
}

// Lamps are children of the frame, not of the wheel, so they stay still while it turns. They are
// pushed in clockwise order from the top, 30 degrees apart: lamp 3 is at the right, (350, 0).
void AddLamps(Object& frame, LuckySpinDialog& dialog) {
  for (int i = 0; i < kLamps; ++i) {
    const float radians = 2 * kPi * static_cast<float>(i) / kLamps;
    dialog.m_allLampImages.push_back(
        kit::Picture(frame, "features/lamp_0",
                     {.at = {kLampRadius * std::sin(radians), kLampRadius * std::cos(radians)},
                      .size = {64, 64},
                      .name = "lamp" + std::to_string(i)}));
  }
  // Sprite i comes from "features/lamp_i"; the 4 has to equal the size of m_allLampSprites, or the
  // loop runs past the array or leaves sprites unset.
  for (int i = 0; i < 4; ++i)
    dialog.m_allLampSprites[i] = kit::PictureSprite("features/lamp_" + std::to_string(i));
}

const char* TitleOf(Type type) {
  switch (type) {
    case Type::InGameToGetCoins:
      return "Lucky Spin";
    case Type::RetainBonus:
      return "Welcome Back";
    // The menu type leaves the switch for the shared return below, which also gives a title to a
    // value outside the enum.
    case Type::InMenuToGetCoins:
      break;
  }
  return "Lucky Wheel";
}

// Creates the parts that all types share, then the ones that depend on the type. The returned root
// owns the component whose fields point into the tree.
Object& BuildSpin(Object& parent, Type type) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear});
  auto& dialog = root.Add<LuckySpinDialog>();
  // isInGame, isFreeSpin and isRetain read this field, whose default is the menu type, so the
  // other two builders depend on this assignment.
  dialog.luckySpinType = type;
  dialog.m_background = kit::Fill(root, "background").Add<Image>();
  dialog.m_background->SetColor(color::Scrim);
  kit::FadeIn(root);

  kit::Ribbon(root, TitleOf(type), {.at = {0, 700}, .size = {720, 160}});
  Object& frame = kit::Box(root, "wheelFrame", {.at = {0, 150}, .size = {800, 800}});
  kit::PopIn(frame);
  kit::Shine(frame, {.size = {900, 900}}, color::Sun);
  kit::Picture(frame, "round_gold", {.size = {760, 760}});
  // The holder keeps the turning and the fixed parts apart. Only the inner wheelObject goes to the
  // dialog, so rotating it carries the face and the slots while the hub, lamps and pointer stay in
  // place.
  Object& holder = kit::Box(frame, "wheelHolder", {.size = {kWheel, kWheel}});
  Object& wheel = kit::Box(holder, "wheelObject", {.size = {kWheel, kWheel}});
  kit::Picture(wheel, "features/wheel_face", {.size = {kWheel, kWheel}});
  AddSlots(wheel, dialog);
  dialog.m_wheelObject = wheel;
  kit::Picture(holder, "features/wheel_hub", {.size = {150, 150}});
  AddLamps(frame, dialog);
  kit::Picture(frame, "features/wheel_pointer",
               {.at = {0, 330}, .size = {110, 150}, .name = "pointer"});

  Object& mask = kit::Fill(root, "imageClaimMask");
  dialog.m_imageClaimMask = mask.Add<Image>();
  // Zero alpha makes the mask invisible at first, though it is already set to take touches.
  dialog.m_imageClaimMask->SetColor(Color{0, 0, 0, 0});
  mask.SetTakesTouches(true);
  dialog.m_imageLight = kit::Picture(mask, "glow", {.size = {300, 300}, .name = "imageLight"});
  dialog.m_imageLight->object().SetActive(false);
  dialog.m_imageBonusContainer = kit::Fill(root, "imageBonusContainer");

  const bool inGame = type == Type::InGameToGetCoins;
  // In the game a stop costs a video: the button's own mark says so while it does.
  dialog.m_mainButton = kit::Button(root, "mainButton",
                                    {.at = {0, -420},
                                     .size = {460, 130},
                                     .text = "",
                                     .style = kit::Golden,
                                     .video = inGame,
                                     .labelName = "buttonText"});
  // The button is built with empty text; this Ref gives the dialog the label to fill.
  dialog.m_buttonText = kit::LabelOf(*dialog.m_mainButton);
  // Only the menu's spins are counted against a daily maximum.
  if (type == Type::InMenuToGetCoins) {
    // For the other two types m_remainTimesText is never assigned, so code that uses it has to
    // check the type or the Ref first.
    dialog.m_remainTimesText = kit::Label(
        root, "remainTimesText",
        {.at = {0, -530}, .size = {400, 60}, .fontSize = kit::font::Body, .color = color::White});
  }
  if (inGame) {
    // It has the same place and size as the main button, so showing both at once would overlap
    // them.
    dialog.m_videoButton = kit::Button(root, "videoButton",
                                       {.at = {0, -420},
                                        .size = {460, 130},
                                        .label = "Double It",
                                        .style = kit::Primary,
                                        .video = true});
    dialog.m_goDoubleVideoIcon = kit::VideoMarkOf(*dialog.m_videoButton);
    // The main button has this mark because it was built with .video set to inGame; the two
    // conditions have to stay the same.
    dialog.m_goVideoIcon = kit::VideoMarkOf(*dialog.m_mainButton);
    dialog.m_goVideoIcon->SetName("goVideoIcon");
    dialog.m_goVideoIcon->SetActive(false);
    dialog.m_sprShuzi2 = kit::PictureSprite("features/prize_double");
  }
  dialog.m_closeButton = kit::CloseButton(
      root, "closeButton", {.at = {-40, -160}, .size = {120, 120}, .anchor = anchor::TopRight});
  return root;
}

}  // namespace

Object& BuildFullScreenLuckySpinDialog(Object& parent) {
  return BuildSpin(parent, Type::InMenuToGetCoins);
}
Object& BuildInGameSpinDialog(Object& parent) { return BuildSpin(parent, Type::InGameToGetCoins); }
Object& BuildRetainLuckySpinDialog(Object& parent) { return BuildSpin(parent, Type::RetainBonus); }
