/*
 * Lays out the suit guide's dialog and hands its parts to GuideSuitDialog, which fills them in.
 * All five buttons are built into one row, and Present then leaves two of them active, or just one
 * for the note.
 */
#include "features/guide/guide_suit_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kPairButton{360, space::ButtonHeight};

}  // namespace

Object& BuildGuideSuitDialog(Object& parent) {
  // The title is empty because Present sets it. There is no close button, so the player leaves
  // through one of the answers.
  auto dialog = kit::Dialog(parent, {.title = "", .height = 1000, .close = false});
  auto& guide = dialog.root.Add<GuideSuitDialog>();
  guide.m_textTitle = dialog.title;
  Object& stage =
      kit::Box(dialog.body, "stage", {.at = {0, -10}, .size = {560, 370}, .anchor = anchor::Top});
  // Built before the picture, so that it is drawn behind it.
  kit::Shine(stage, {.size = {520, 520}}, color::Gold);
  guide.m_imageContent =
      kit::Picture(stage, "guide/suits_offer", {.size = {540, 354}, .name = "imageContent"});
  kit::Bob(stage, 8);
  guide.m_textContent = kit::Label(dialog.body, "textContent",
                                   {.at = {0, -400},
                                    .size = {780, 220},
                                    .anchor = anchor::Top,
                                    .fontSize = kit::font::Body,
                                    .lettering = kit::Lettering::Light,
                                    .wrap = true});
  // At most two buttons show at a time, and two of 360 take 720 of the row's 800.
  Object& buttons = kit::Row(dialog.actions, "buttons", {.size = {800, space::ButtonHeight}});
  guide.m_buttonNotNow = kit::Button(
      buttons, "buttonNotNow", {.size = kPairButton, .label = "Not Now", .style = kit::Secondary});
  guide.m_buttonTryNow = kit::Button(
      buttons, "buttonTryNow", {.size = kPairButton, .label = "Try Now", .style = kit::Golden});
  guide.m_buttonNo = kit::Button(buttons, "buttonNo",
                                 {.size = kPairButton, .label = "No", .style = kit::Secondary});
  guide.m_buttonYes = kit::Button(buttons, "buttonYes", {.size = kPairButton, .label = "Yes"});
  guide.m_buttonOk = kit::Button(buttons, "buttonOk", {.size = kPairButton, .label = "OK"});
  // In the order of the steps, offer, question and note, because Present indexes this array with
  // the step.
  guide.m_sprites = {kit::PictureSprite("guide/suits_offer"),
                     kit::PictureSprite("guide/suits_question"),
                     kit::PictureSprite("guide/suits_settings")};
  return dialog.root;
}
