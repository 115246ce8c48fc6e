/*
 * Builds the widgets of the win scene and hands them to InGameDailyChallengeDialog, whose Start
 * and later steps animate them. The tree has separate branches under the root because they move
 * and hide separately: the container with the calendar, bar and trophies, the shine and the stamp,
 * and the award with its light. Start uses these references without testing them, so it must not
 * run before the builder has returned.
 */
#include "features/daily_challenge/daily_challenge_dialog.h"
#include "features/daily_challenge/in_game_daily_challenge_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kWidth = 900;
// Has to match the size BuildChallengeCell gives its cells, as the grid area below is measured
// with it.
constexpr Vec2 kCell{104, 96};

MedalBar AddBar(Object& content, InGameDailyChallengeDialog& dialog) {
  Object& card = kit::Card(content, "medalBar",
                           {.at = {0, 40}, .size = {kWidth - 60, 130}, .anchor = anchor::Bottom});
  // A stop on the stamp's way: StampRoutine moves the medal here before sending it to the bar. It
  // shows the same seal picture as the stamp.
  dialog.m_expPos = kit::Box(
      card, "expPos", {.at = {space::Gap + 42, 0}, .size = {84, 84}, .anchor = anchor::Left});
  kit::Picture(*dialog.m_expPos, "features/seal_day", {.size = {84, 84}});
  Object* endBox = nullptr;
  MedalBar bar = AddMedalBarBody(card, endBox);
  Object& end = *endBox;
  // The end box holds no trophy here, so the label can sit in its middle with a larger font.
  bar.m_textMaxmedal =
      kit::Label(end, "textMaxmedal",
                 {.size = {120, 60}, .fontSize = kit::font::Heading, .color = color::SoftInk});
  return bar;
}

void AddTrophies(Object& content, InGameDailyChallengeDialog& dialog) {
  Object& shelf =
      kit::Row(content, "trophies",
               {.at = {0, 200}, .size = {kWidth, 120}, .anchor = anchor::Bottom, .spacing = 60});
  // Index 0 holds cup_1 and index 2 holds cup_3; the trophy index in ShowTrophy picks from this
  // order. Three cups and two gaps take 330 + 120 = 450 of the 900 wide shelf.
  for (int i = 0; i < 3; ++i) {
    dialog.m_trTrophy[i] =
        kit::Picture(shelf, "features/cup_" + std::to_string(i + 1),
                     {.size = {110, 110}, .name = "trTrophy" + std::to_string(i)})
            .object();
  }
}

}  // namespace

// The calendar of the won month flies up over the dark; the medal is stamped and carried to the
// bar.
Object& BuildInGameDailyChallengeDialog(Object& parent) {
  Object& root = kit::Overlay(parent);
  auto& dialog = root.Add<InGameDailyChallengeDialog>();
  kit::FadeIn(root);

  Object& container = kit::Box(root, "rtContainer", {.size = {1080, 1920}});
  dialog.m_rtContainer = container;
  Object& content = kit::Box(container, "goContent", {.at = {0, 60}, .size = {kWidth, 1260}});
  dialog.m_goContent = content;
  content.Add<Image>(kit::PictureSprite("frame")).SetSlices(Insets::All(60));
  kit::Panel(
      content, "paper",
      {.at = {0, -70}, .size = {kWidth - 40, 1170}, .anchor = anchor::Top, .color = color::Paper});
  kit::Ribbon(content, "Daily Challenge",
              {.at = {0, 70}, .size = {640, 150}, .anchor = anchor::Top});
  dialog.m_monthly = kit::Label(
      content, "monthly",
      {.at = {0, -110}, .size = {600, 70}, .anchor = anchor::Top, .fontSize = kit::font::Heading});
  dialog.m_goTodayCrow =
      kit::Picture(
          content, "crown",
          {.at = {-60, -100}, .size = {90, 90}, .anchor = anchor::TopRight, .name = "goTodayCrow"})
          .object();
  // The height allows six rows and five gaps, 576 + 125 = 701. A month of 31 days after six blanks
  // fills 37 cells, which needs that sixth row.
  dialog.m_trGrid = kit::Box(
      content, "trGrid",
      {.at = {0, -190}, .size = {kWidth - 80, 6 * kCell.y + 5 * 25}, .anchor = anchor::Top});
  dialog.m_goCell = BuildChallengeCell;
  dialog.m_medalBar = AddBar(content, dialog);
  AddTrophies(content, dialog);

  // The shine and the stamp hang on the root, so they neither fly in with the container nor vanish
  // when goContent is hidden.
  dialog.m_effect = kit::Shine(root, {.size = {300, 300}});
  dialog.m_effect->SetName("effect");
  dialog.m_goCrow = kit::Picture(root, "features/seal_day",
                                 {.at = {0, 560}, .size = {260, 260}, .name = "goCrow"})
                        .object();

  // ShowTrophy puts the won cup into this box and then scales the whole box to 0, so whatever is
  // added here shrinks along with it.
  Object& award = kit::Box(root, "award", {.size = {1080, 1080}});
  Object& light = kit::Box(award, "goLight", {.size = {900, 900}});
  kit::Shine(light, {.size = {900, 900}});
  dialog.m_goLight = light;
  // As a child of goLight, the title appears and disappears with the light, which Start switches
  // off until a trophy is won.
  kit::Label(light, "textTrophy",
             {.at = {0, -380},
              .size = {900, 120},
              .term = "New Trophy",
              .fontSize = kit::font::Title,
              .color = color::Sun,
              .lettering = kit::Lettering::Outlined});
  return root;
}
