#include "game/win/result_reward_dialog.h"
#include "store/offers/offers.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;
constexpr int kKnocks = ResultRewardDialog::kMultiples - 1;

void AddTitle(Object& root, ResultRewardDialog& dialog) {
  Object& title = kit::Box(root, "goTitle", {.at = {0, 560}, .size = {900, 200}});
  dialog.m_textTitle = kit::Label(title, "textTitle",
                                  {.size = {900, 180},
                                   .fontSize = kit::font::Title,
                                   .color = color::White,
                                   .lettering = kit::Lettering::Outlined});
  dialog.m_goTitle = title;
}

void AddButtons(Object& root, ResultRewardDialog& dialog) {
  Object& actions =
      kit::Column(root, "actions", {.at = {0, -640}, .size = {700, 260}, .spacing = space::Gap});
  dialog.m_buttonWatch = kit::Button(actions, "buttonWatch",
                                     {.size = {560, space::ButtonHeight},
                                      .label = "Claim x7",
                                      .style = kit::Golden,
                                      .video = true});
  kit::PopIn(dialog.m_buttonWatch->object());
  kit::Pulse(kit::FaceOf(*dialog.m_buttonWatch));
  dialog.m_buttonClaim =
      kit::Button(actions, "buttonClaim", {.size = {560, space::ButtonHeight}, .label = "Claim"});
  kit::PopIn(dialog.m_buttonClaim->object());
  dialog.m_buttonRemoveAds = kit::Button(actions, "buttonRemoveAds",
                                         {.size = {560, space::ButtonHeight},
                                          .label = "Remove Ads",
                                          .style = kit::Secondary,
                                          .icon = "shield"});
  dialog.m_buttonClose = kit::Button(
      root, "buttonClose",
      {.at = {0, -860}, .size = {360, 96}, .label = "No Thanks", .style = kit::Secondary});
}

}  // namespace

// Framed by nothing but the dark: the chest is the whole screen.
Object& BuildResultRewardDialog(Object& parent) {
  Object& root = kit::Overlay(parent);
  auto& dialog = root.Add<ResultRewardDialog>();
  AddTitle(root, dialog);
  dialog.m_resultChest = BuildResultChest(root, {0, 120}, kKnocks);
  dialog.m_trCoinPos = dialog.m_resultChest->m_textRewardCount->object();
  dialog.m_textHint = kit::Label(root, "textHint",
                                 {.at = {0, -330},
                                  .size = {860, 150},
                                  .fontSize = kit::font::Body,
                                  .color = color::White,
                                  .wrap = true});
  AddButtons(root, dialog);
  return root;
}
