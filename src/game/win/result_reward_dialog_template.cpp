/*
 * Builds the screen for ResultRewardDialog: a dark overlay with a stage that holds the title, the
 * chest, the hint and the buttons. It creates the objects and stores references to them in the
 * component, which hides the buttons and connects their clicks in its Start. The chest has to
 * exist before the coin position is set, since that comes from the chest's own text.
 */
#include "game/win/result_reward_dialog.h"
#include "store/offers/offers.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;
// Seven minus one is six, the same number of extra shares that OnVideoResult pays.
constexpr int kKnocks = ResultRewardDialog::kMultiples - 1;
// Darker than a dialog's dimming: it opens over the win screen, whose ribbon and buttons would
// otherwise read through the chest's title and hint.
constexpr Color kDeepScrim = Color::Hex(0x02100c, 0.93f);

void AddTitle(Object& stage, ResultRewardDialog& dialog) {
  // The label sits in a box of its own, because Start scales that box from 0 to 1.
  Object& title = kit::Box(stage, "goTitle", {.at = {0, 660}, .size = {900, 200}});
  dialog.m_textTitle = kit::Label(title, "textTitle",
                                  {.size = {900, 180},
                                   .fontSize = kit::font::Title,
                                   .color = color::White,
                                   .lettering = kit::Lettering::Outlined});
  dialog.m_goTitle = title;
}

void AddButtons(Object& stage, ResultRewardDialog& dialog) {
  Object& actions =
      kit::Column(stage, "actions", {.at = {0, -540}, .size = {700, 260}, .spacing = space::Gap});
  dialog.m_buttonWatch = kit::Button(actions, "buttonWatch",
                                     {.size = {560, space::ButtonHeight},
                                      .label = "Claim x7",
                                      .style = kit::Golden,
                                      .video = true});
  // PopIn acts on the button and Pulse on its face, so the two animations do not work on the same
  // object.
  kit::PopIn(dialog.m_buttonWatch->object());
  kit::Pulse(kit::FaceOf(*dialog.m_buttonWatch));
  dialog.m_buttonClaim =
      kit::Button(actions, "buttonClaim", {.size = {560, space::ButtonHeight}, .label = "Claim"});
  kit::PopIn(dialog.m_buttonClaim->object());
  dialog.m_buttonRemoveAds = BuildButtonRemoveAds(
      actions, {.size = {560, space::ButtonHeight}, .style = kit::Secondary, .icon = "shield"});
  // Placed on the stage, not in the column, so it keeps its place while Watch gives way to Claim.
  dialog.m_buttonClose = kit::Button(
      stage, "buttonClose",
      {.at = {0, -760}, .size = {360, 96}, .label = "No Thanks", .style = kit::Secondary});
}

}  // namespace

// Framed by nothing but the dark: the chest is the whole screen that the banner leaves.
Object& BuildResultRewardDialog(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = kDeepScrim});
  auto& dialog = root.Add<ResultRewardDialog>();
  Object& stage = kit::Stage(root);
  AddTitle(stage, dialog);
  dialog.m_resultChest = BuildResultChest(stage, {0, 220}, kKnocks);
  // The claimed coins fly from the chest's number.
  dialog.m_trCoinPos = dialog.m_resultChest->m_textRewardCount->object();
  dialog.m_textHint = kit::Label(stage, "textHint",
                                 {.at = {0, -230},
                                  .size = {860, 150},
                                  .fontSize = kit::font::Body,
                                  .color = color::White,
                                  .wrap = true});
  AddButtons(stage, dialog);
  return root;
}
