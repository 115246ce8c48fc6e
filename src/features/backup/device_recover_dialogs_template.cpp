/*
 * Builds the object trees of the two device restore dialogs and connects them to their components.
 * Each builder adds the component to the dialog's root, where Show looks for it, and then fills in
 * the Ref fields. All of these must be set, because Start, Prepare and Fill use them without a
 * null check. Texts that depend on the data get no term here; the components write them when the
 * dialog is shown.
 */
#include "features/backup/device_recover_dialogs.h"
#include "features/backup/summary_card.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kSideSize{380, 600};
constexpr float kSideGap = 44;
constexpr Vec2 kConfirmCardSize{640, 260};
constexpr Vec2 kSidePictureSize{180, 150};

struct Side {
  Ref<Text> coins;
  Ref<Text> rank;
  Ref<Button> use;
  Ref<Image> mark;
};

// A card per side with its button, over a gold panel that frames the better one.
Side AddSide(Object& row, const std::string& name, bool isCloud) {
  Object& holder = kit::Box(row, name, {.size = kSideSize});
  Side side;
  // The frame is 404 by 624 behind a card of 380 by 600, which leaves a rim of 12 on each side.
  // The radius grows by the same 12, so that the rim stays equally wide around the corners. It is
  // made before the card to lie beneath it, and Prepare gives it its colour and shows it on one
  // side only.
  side.mark = kit::Panel(holder, "imageMark",
                         {.size = kSideSize + Vec2{24, 24}, .radius = space::Radius + 12});
  const SummaryCard card = AddSummaryCard(holder, "card", isCloud, kSideSize);
  side.rank = card.rank;
  side.coins = card.coins;
  // Hangs on the card and not on the holder, so its offset of 30 counts from the card's bottom
  // edge.
  side.use = kit::Button(card.card, "buttonUse",
                         {.at = {0, 30},
                          .size = {320, space::ButtonHeight},
                          .anchor = anchor::Bottom,
                          .label = "BackupUse",
                          .style = kit::Primary});
  return side;
}

}  // namespace

Object& BuildDeviceRecoverSelectDialog(Object& parent) {
  // Without a close button the player has to pick a side, which matters because game time stands
  // still until then.
  auto dialog =
      kit::Dialog(parent, {.title = "DeviceRecoverTitle", .height = 1060, .close = false});
  auto& select = dialog.root.Add<DeviceRecoverSelectDialog>();
  kit::Label(dialog.body, "textHint",
             {.at = {0, -10},
              .size = {800, 180},
              .anchor = anchor::Top,
              .term = "DeviceRecoverHint",
              .fontSize = kit::font::Body,
              .lettering = kit::Lettering::Light,
              .wrap = true});
  // The row is 2 * 380 + 44 = 804 wide, an exact fit for both sides and the gap between them.
  Object& sides = kit::Row(dialog.body, "sides",
                           {.at = {0, -220},
                            .size = {2 * kSideSize.x + kSideGap, kSideSize.y + 20},
                            .anchor = anchor::Top,
                            .spacing = kSideGap});
  const Side cloud = AddSide(sides, "goCloud", true);
  select.m_textCloudCoins = cloud.coins;
  select.m_textCloudRank = cloud.rank;
  select.m_buttonCloudUse = cloud.use;
  // AddSide calls the button "buttonUse" on both sides; the new name tells the two apart.
  select.m_buttonCloudUse->object().SetName("buttonCloudUse");
  select.m_imageCloudMark = cloud.mark;
  const Side local = AddSide(sides, "goLocal", false);
  select.m_textLocalCoins = local.coins;
  select.m_textLocalRank = local.rank;
  select.m_buttonLocalUse = local.use;
  select.m_buttonLocalUse->object().SetName("buttonLocalUse");
  select.m_imageLocalMark = local.mark;
  return dialog.root;
}

Object& BuildDeviceRecoverConfirmDialog(Object& parent) {
  // This one can be closed, which takes the player back to the choice without replacing anything.
  auto dialog = kit::Dialog(parent, {.title = "BackupConfirmTitle", .height = 920, .order = 1});
  auto& confirm = dialog.root.Add<DeviceRecoverConfirmDialog>();
  confirm.m_buttonClose = dialog.close;
  // Has no term, because Fill picks the question by side: use the cloud copy or use the local one.
  confirm.m_textTitle = kit::Label(dialog.body, "textQuestion",
                                   {.at = {0, -10},
                                    .size = {800, 130},
                                    .anchor = anchor::Top,
                                    .fontSize = kit::font::Heading,
                                    .wrap = true});
  // The chosen side: where it lives, its level and its coins.
  Object& card = kit::Card(dialog.body, "card",
                           {.at = {0, -160}, .size = kConfirmCardSize, .anchor = anchor::Top});
  // The cloud is only the first picture; Fill sets the sprite at each showing and changes it to
  // the phone for the local side.
  confirm.m_imageSide = kit::Picture(
      card, "cloud", {.at = {40, 0}, .size = kSidePictureSize, .anchor = anchor::Left});
  // The picture starts at 40 and is 180 wide, so it ends at 220; the text begins 40 further on, at
  // 260.
  const float textX = 80 + kSidePictureSize.x;
  // Leaves a margin of 30 at the right edge: 640 - 260 - 30 = 350.
  const float textWidth = kConfirmCardSize.x - textX - 30;
  confirm.m_textRank = kit::Label(card, "textRank",
                                  {.at = {textX, 45},
                                   .size = {textWidth, 64},
                                   .anchor = anchor::Left,
                                   .fontSize = kit::font::Heading,
                                   .color = color::SoftInk,
                                   .align = kit::Align::Left});
  // Sits as far below the card's middle as the rank sits above it, 45 each way.
  Object& coins = kit::Row(card, "coins",
                           {.at = {textX, -45},
                            .size = {textWidth, 80},
                            .anchor = anchor::Left,
                            .alignment = anchor::Left});
  kit::Picture(coins, "coin", {.size = {70, 70}});
  // Of the row's 350, 90 are kept for the coin, which is 70 wide, and the space beside it; the
  // number gets 260.
  confirm.m_textCoins = kit::Label(coins, "textCoins",
                                   {.size = {textWidth - 90, 76},
                                    .fontSize = kit::font::Title,
                                    .color = color::Amber,
                                    .align = kit::Align::Left});
  // The same warning serves both sides, so it is a fixed term and has no field in the component.
  kit::Label(dialog.body, "textWarning",
             {.at = {0, 130},
              .size = {800, 120},
              .anchor = anchor::Bottom,
              .term = "BackupConfirmHint",
              .fontSize = kit::font::Small,
              .color = color::Ribbon,
              .lettering = kit::Lettering::Light,
              .wrap = true});
  confirm.m_buttonConfirm =
      kit::Button(dialog.actions, "buttonConfirm",
                  {.size = {440, space::ButtonHeight}, .label = "Confirm", .style = kit::Golden});
  return dialog.root;
}
