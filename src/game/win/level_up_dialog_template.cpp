/*
 * Lays out the level-up dialog: confetti, the old trophy beside the new one, the level text and a
 * Done button. BuildLevelUpDialog creates the frame and the component, and AddTrophies fills the
 * stage and stores both trophies in that component.
 */
#include "game/win/level_up_dialog.h"
#include "profile/trophies/trophy_templates.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;

void AddTrophies(Object& body, LevelUpDialog& dialog) {
  Object& stage =
      kit::Box(body, "stage", {.at = {0, -20}, .size = {820, 420}, .anchor = anchor::Top});
  // Shares the x of 150 with the holder of the new trophy, so the glow falls behind that one and
  // not the old.
  kit::Shine(stage, {.at = {150, 0}, .size = {560, 560}}, color::Gold);
  dialog.m_imageLastTrophy =
      BuildTrophyItem(stage, "imageLastTrophy", {.at = {-230, -30}, .scale = 0.55f});
  // Faded and smaller, 0.55 against 0.85, so the old trophy steps back behind the new one.
  dialog.m_imageLastTrophy->object().SetOpacity(0.7f);
  kit::Icon(stage, "forward", {.at = {-70, -30}, .size = {90, 90}, .color = color::Go});
  // The trophy keeps its own scale; its holder pops and bobs.
  Object& holder = kit::Box(stage, "current", {.at = {150, 0}, .size = {300, 420}});
  dialog.m_imageCurrentTrophy = BuildTrophyItem(holder, "imageCurrentTrophy", {.scale = 0.85f});
  kit::PopIn(holder, 0.3f);
  kit::Bob(holder, 8);
}

}  // namespace

Object& BuildLevelUpDialog(Object& parent) {
  // No close button: Done is the control that runs the finished callback, so the flow that opened
  // the dialog goes on from there.
  auto dialog = kit::Dialog(parent, {.title = "Level Up", .height = 1040, .close = false});
  // Added before the parts are built, because AddTrophies and the lines below store their
  // references in it.
  auto& levelUp = dialog.root.Add<LevelUpDialog>();
  kit::Confetti(dialog.root);
  AddTrophies(dialog.body, levelUp);
  levelUp.m_textLevels = kit::Label(dialog.body, "textLevels",
                                    {.at = {0, -470},
                                     .size = {760, 110},
                                     .anchor = anchor::Top,
                                     .fontSize = kit::font::Hero,
                                     .color = color::Amber,
                                     .lettering = kit::Lettering::Outlined});
  levelUp.m_buttonDone =
      kit::Button(dialog.actions, "buttonDone",
                  {.size = {440, kit::space::ButtonHeight}, .label = "Done", .style = kit::Golden});
  return dialog.root;
}
