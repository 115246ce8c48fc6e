#include "game/menus/pause_dialog.h"
#include "game/menus/pause_panel.h"
#include "store/offers/offers.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

void AddTitles(kit::DialogParts& dialog, PausePanel& panel) {
  dialog.title.SetText("");
  panel.m_goPauseTitle = dialog.title.object().Parent();
  kit::Label(*panel.m_goPauseTitle, "text",
             {.term = "Paused",
              .fontSize = kit::font::Title,
              .color = color::White,
              .lettering = kit::Lettering::Raised});
  Text& quit = kit::Ribbon(dialog.panel, "Leaving already?",
                           {.at = {0, 60}, .size = {720, 150}, .anchor = anchor::Top});
  panel.m_goQuitTitle = quit.object().Parent();
}

void AddSound(Object& body, PausePanel& panel) {
  panel.m_buttonSound = kit::BareButton(
      body, "buttonSound", {.at = {0, 20}, .size = {120, 120}, .anchor = anchor::TopRight});
  Object& face = kit::FaceOf(*panel.m_buttonSound);
  kit::Picture(face, "round_blue", {.size = {120, 120}});
  kit::Icon(face, "sound", {.size = {64, 64}, .name = "buttonOn"});
  kit::Icon(face, "sound_off", {.size = {64, 64}, .name = "buttonOff"});
}

void AddVideoBars(Object& body, PausePanel& panel) {
  Object& enable = kit::Box(body, "goBottomBarEnable",
                            {.at = {0, 190}, .size = {720, 150}, .anchor = anchor::Bottom});
  panel.m_buttonWatchVideo = kit::Button(enable, "buttonWatchVideo",
                                         {.size = {600, 130},
                                          .label = "Free Coins",
                                          .style = kit::Golden,
                                          .video = true,
                                          .price = 100});
  kit::Pulse(kit::FaceOf(*panel.m_buttonWatchVideo), 1.04f);
  panel.m_textWatchReward = kit::PriceOf(*panel.m_buttonWatchVideo);

  Object& disable = kit::Card(body, "goBottomBarDisable",
                              {.at = {0, 200}, .size = {720, 130}, .anchor = anchor::Bottom});
  kit::Icon(disable, "video",
            {.at = {30, 0}, .size = {64, 64}, .anchor = anchor::Left, .color = color::SoftInk});
  kit::Label(disable, "text",
             {.at = {110, 0},
              .size = {400, 90},
              .anchor = anchor::Left,
              .term = "video is not available",
              .fontSize = kit::font::Small,
              .color = color::SoftInk,
              .align = kit::Align::Left,
              .wrap = true});
  panel.m_textWatchRewardDisable = kit::Label(disable, "textWatchRewardDisable",
                                              {.at = {-30, 0},
                                               .size = {150, 70},
                                               .anchor = anchor::Right,
                                               .fontSize = kit::font::Heading,
                                               .color = color::Edge});
  panel.m_goBottomBarEnable = enable;
  panel.m_goBottomBarDisable = disable;
}

void AddResult(Object& body, PausePanel& panel) {
  Object& result = kit::Card(body, "goWatchResultDialog", {.size = {760, 620}});
  kit::PopIn(result);
  panel.m_goWatchResultDialog = result;
  panel.m_textTitle = kit::Label(result, "textTitle",
                                 {.at = {0, -40},
                                  .size = {680, 80},
                                  .anchor = anchor::Top,
                                  .fontSize = kit::font::Title,
                                  .color = color::Ribbon});
  Object& icon = kit::Box(result, "imageRewardIcon", {.at = {-70, 20}, .size = {200, 200}});
  kit::Shine(icon, {.size = {300, 300}}, color::Gold);
  kit::Picture(icon, "coins_large", {.size = {190, 190}});
  panel.m_imageRewardIcon = icon;
  panel.m_textRewardCount = kit::Label(
      result, "textRewardCount",
      {.at = {130, 20}, .size = {240, 110}, .fontSize = kit::font::Hero, .color = color::Amber});
  panel.m_textContent =
      kit::Label(result, "textContent",
                 {.at = {0, 20}, .size = {640, 200}, .fontSize = kit::font::Body, .wrap = true});
  panel.m_buttonDone =
      kit::Button(result, "buttonDone", {.at = {0, 50}, .anchor = anchor::Bottom, .label = "OK"});
}

void AddActions(kit::DialogParts& dialog, PausePanel& panel) {
  panel.m_buttonStart =
      kit::Button(dialog.actions, "buttonStart",
                  {.size = {480, space::ButtonHeight}, .label = "Continue", .icon = "play"});
  panel.m_buttonQuit = kit::Button(
      dialog.actions, "buttonQuit",
      {.size = {330, space::ButtonHeight}, .label = "Quit", .style = kit::Danger, .icon = "exit"});
  panel.m_buttonQuitStart =
      kit::Button(dialog.actions, "buttonQuitStart",
                  {.size = {330, space::ButtonHeight}, .label = "Keep Playing"});
}

}  // namespace

// Covers the whole table with its own picture, so that a frozen deal never shows half-drawn.
Object& BuildPausePanel(Object& parent) {
  // Above the block over the table: while the panel shows, the game's time stands still, so a
  // block that waits for an animation cannot lift until the panel is closed.
  constexpr engine::SortingLayer kLayer = engine::SortingLayer::SystemLayer;
  constexpr int kOrder = 1;
  Object& root = kit::Overlay(parent, {.layer = kLayer, .order = kOrder, .scrim = engine::kClear});
  auto& panel = root.Add<PausePanel>();
  panel.m_imageBG = kit::Fill(root, "imageBG").Add<Image>();
  panel.m_imageBG->SetColor(color::DeepFelt);
  kit::Fill(root, "shade").Add<Image>().SetColor(color::Shadow);

  auto dialog = kit::Dialog(
      root, {.title = "Paused", .height = 1180, .close = false, .layer = kLayer, .order = kOrder});
  AddTitles(dialog, panel);
  Object& stage =
      kit::Box(dialog.body, "stage", {.at = {0, -10}, .size = {560, 380}, .anchor = anchor::Top});
  kit::Bob(kit::Picture(stage, "game/pause", {.size = {500, 350}}).object(), 8);
  BuildPauseInfo(dialog.body, -400);
  AddSound(dialog.body, panel);
  AddVideoBars(dialog.body, panel);
  panel.m_goAD =
      kit::Box(dialog.root, "goAD", {.at = {0, 60}, .size = {1080, 180}, .anchor = anchor::Bottom});
  // Over the dialog's dimmed ground, like the ad it stands in for.
  panel.m_goIAPTemplate = [](Object& parent) -> Object& {
    return BuildIAPBundleBBanner(parent, {0, 60}, anchor::Bottom);
  };
  AddActions(dialog, panel);
  AddResult(dialog.body, panel);
  return root;
}
