/*
 * Builds the object trees of the select dialog and the confirm dialog and wires them to their
 * components. Each builder opens a kit dialog, adds its component to the root, stores the widgets
 * in the component's public Ref fields as they are made, and returns the root. No click handler is
 * attached and nothing is hidden here, so behaviour is left to the components. A new public Ref
 * has to be filled here before the component can use it.
 */
#include "features/backup/fb_recover_dialogs.h"
#include "features/backup/summary_card.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kWidth = 960;
constexpr Vec2 kActionSize{620, space::ButtonHeight};

// What the cloud under the login is for, over a picture of the sync, and what it keeps: one block
// in the middle of the card, which is taller before login than after.
Object& AddExplanation(Object& body) {
  // Built at the logged-out height. The content below spans 341 above to 341 below the middle, 682
  // in all, so it also fits the logged-in height of 760.
  Object& card = kit::Card(
      body, "rectTextBg",
      {.at = {0, 0}, .size = FBRecoverSelectDialog::kLoggedOutTextSize, .anchor = anchor::Top});
  // The offsets are from the card's middle: the picture runs from 341 down to 81, the hint from 71
  // to -79 and the list from -89 to -341. That leaves gaps of 10, so a taller block must push the
  // others.
  Object& stage = kit::Box(card, "stage", {.at = {0, 211}, .size = {420, 260}});
  kit::Picture(stage, "backup/sync", {.size = {420, 260}});
  kit::Bob(stage, 6);
  kit::Label(card, "textHint",
             {.at = {0, -4},
              .size = {760, 150},
              .term = "FBRecoverHint",
              .fontSize = kit::font::Body,
              .lettering = kit::Lettering::Light,
              .wrap = true});
  // Room for three rows of 72 with a spacing of 12, counted as 84 a row. A fourth row needs a
  // larger factor and new offsets above.
  Object& kept = kit::Column(
      card, "kept",
      {.at = {0, -215}, .size = {700, 3 * 84}, .spacing = 12, .alignment = anchor::Left});
  const std::pair<const char*, const char*> rows[] = {
      {"coin", "FBKeptCoins"}, {"bag", "FBKeptThemes"}, {"cards", "FBKeptDeal"}};
  // The term is both the row's object name and its text key. Picture and label take 672 of the
  // 700, which leaves 28 for the gap.
  for (const auto& [picture, term] : rows) {
    Object& row =
        kit::Row(kept, term, {.size = {700, 72}, .spacing = space::Gap, .alignment = anchor::Left});
    kit::Picture(row, picture, {.size = {72, 72}});
    kit::Label(row, "text",
               {.size = {600, 64},
                .term = term,
                .fontSize = kit::font::Body,
                .color = color::Ink,
                .align = kit::Align::Left});
  }
  return card;
}

}  // namespace

Object& BuildFBRecoverSelectDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "FBRecoverTitle", .height = 1500, .width = kWidth});
  auto& select = dialog.root.Add<FBRecoverSelectDialog>();
  select.m_buttonClose = dialog.close;
  select.m_rectTextBg = AddExplanation(dialog.body);
  Object& buttons =
      kit::Column(dialog.body, "buttons",
                  {.at = {0, 10}, .size = {kActionSize.x, 260}, .anchor = anchor::Bottom});
  select.m_buttonFBLogin = kit::Button(buttons, "buttonFBLogin",
                                       {.size = kActionSize, .label = "FBLogin", .icon = "user"});
  select.m_buttonUpload = kit::Button(
      buttons, "buttonUpload",
      {.size = kActionSize, .label = "Upload to Cloud", .style = kit::Secondary, .icon = "up"});
  select.m_buttonDownload = kit::Button(
      buttons, "buttonDownload",
      {.size = kActionSize, .label = "Download from Cloud", .style = kit::Golden, .icon = "down"});
  return dialog.root;
}

Object& BuildFBRecoverConfirmDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "BackupConfirmTitle", .height = 1040});
  auto& confirm = dialog.root.Add<FBRecoverConfirmDialog>();
  confirm.m_buttonClose = dialog.close;
  // Title and description are made without a term, because their words depend on the direction
  // passed to Show, which is not known here.
  confirm.m_textTitle = kit::Label(dialog.body, "textTitle",
                                   {.at = {0, -10},
                                    .size = {800, 70},
                                    .anchor = anchor::Top,
                                    .fontSize = kit::font::Heading,
                                    .color = color::Ink});
  confirm.m_textDescription = kit::Label(dialog.body, "textDescription",
                                         {.at = {0, -90},
                                          .size = {800, 150},
                                          .anchor = anchor::Top,
                                          .fontSize = kit::font::Small,
                                          .color = color::SoftInk,
                                          .lettering = kit::Lettering::Light,
                                          .wrap = true});
  Object& sides =
      kit::Row(dialog.body, "sides",
               {.at = {0, -260}, .size = {800, 400}, .anchor = anchor::Top, .spacing = 40});
  // Two cards of 380 and the spacing of 40 fill the row's 800 exactly, so these numbers have to
  // change together.
  constexpr Vec2 kSideSize{380, 380};
  // The flag picks the cloud's look, and the refs must go to the matching fields: swapped, the
  // dialog would show the progress that is about to be lost as the one that is kept.
  const SummaryCard cloud = AddSummaryCard(sides, "goCloud", true, kSideSize);
  confirm.m_textCloudRank = cloud.rank;
  confirm.m_textCloudCoins = cloud.coins;
  const SummaryCard local = AddSummaryCard(sides, "goLocal", false, kSideSize);
  confirm.m_textLocalRank = local.rank;
  confirm.m_textLocalCoins = local.coins;
  confirm.m_buttonConfirm =
      kit::Button(dialog.actions, "buttonConfirm",
                  {.size = {440, space::ButtonHeight}, .label = "Confirm", .style = kit::Golden});
  return dialog.root;
}
