/*
 * Lays out the invite dialog and hands the component its texts and buttons. The picture stage and
 * the reward row are anchored to the top of the body, and the share button goes among the dialog's
 * actions. The two texts that depend on the reward get no content here, as Start fills them in.
 */
#include "platform/share/messenger_invite_dialog.h"
#include "ui/kit/kit.h"

Object& BuildMessengerInviteDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Invite Friends", .height = 1040});
  auto& invite = dialog.root.Add<UIFBMessengerInviteDialog>();

  Object& stage = kit::Box(dialog.body, "stage", {.size = {800, 400}, .anchor = anchor::Top});
  kit::Shine(stage, {.size = {520, 520}}, kit::color::Gold);
  kit::Bob(kit::Picture(stage, "ads/invite").object());

  Object& reward = kit::Row(
      dialog.body, "reward",
      {.at = {0, -410}, .size = {800, 120}, .anchor = anchor::Top, .spacing = kit::space::Tight});
  kit::Picture(reward, "coin", {.size = {104, 104}});
  invite.m_textCoins = kit::Label(
      reward, "textCoins",
      {.size = {170, 110}, .fontSize = 84, .color = kit::color::Amber, .align = kit::Align::Left});
  invite.m_textCon = kit::Label(
      dialog.body, "textCon",
      {.at = {0, -550}, .size = {760, 160}, .anchor = anchor::Top, .fontSize = 44, .wrap = true});

  invite.m_shareButton =
      kit::Button(dialog.actions, "shareButton",
                  {.size = {440, kit::space::ButtonHeight}, .label = "Share", .icon = "share"});
  // The kit dialog brings its own close button, so that one is taken over and renamed.
  invite.m_closeButton = dialog.close;
  dialog.close->object().SetName("closeButton");
  return dialog.root;
}
