/*
 * Builds the reward screen: a ribbon, the chest with its prize row, and the Collect button.
 * AddChest makes the chest's pictures and fills its sprite table, and the dialog keeps references
 * to the chest and the button, which its Show relies on.
 */
#include "features/daily_goals/daily_goal_reward_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kChest{520, 520};

DailyGoalsChestBehaviour& AddChest(Object& root) {
  Object& box = kit::Box(root, "goBonusBox", {.at = {0, 80}, .size = kChest});
  auto& chest = box.Add<DailyGoalsChestBehaviour>();
  // Made before the pictures so that it lies behind them; the chest's Start hides it until the lid
  // opens.
  chest.m_goShine = kit::Shine(box, {.size = kChest * 1.6f});
  // The grade's medallion, faint and large, as a halo behind the chest.
  chest.m_imageBox =
      kit::Picture(box, "features/goal_slot_1",
                   {.size = kChest * 1.25f, .color = Color{1, 1, 1, 0.45f}, .name = "imageBox"});
  // The closed and open chests share one place and size, so swapping which is active looks like
  // one chest opening. The grade 1 pictures are placeholders until Start picks by level.
  chest.m_imageBoxClose =
      kit::Picture(box, "features/goal_chest_1", {.size = kChest, .name = "imageBoxClose"});
  chest.m_imageBoxOpen =
      kit::Picture(box, "features/goal_chest_1_open", {.size = kChest, .name = "imageBoxOpen"});
  // Fills three runs of three: level 2 goes to 1, 4 and 7. DailyGoalsChestBehaviour::Start reads
  // with the same offsets, so change both together, also when kLevels changes.
  for (int level = 1; level <= DailyGoalsChestBehaviour::kLevels; ++level) {
    const std::string grade = std::to_string(level);
    chest.m_resBoxs[level - 1] = kit::PictureSprite("features/goal_slot_" + grade);
    chest.m_resBoxs[level + 2] = kit::PictureSprite("features/goal_chest_" + grade + "_open");
    chest.m_resBoxs[level + 5] = kit::PictureSprite("features/goal_chest_" + grade);
  }
  // The row hangs from the root and not the chest's box, so its position is measured from the
  // screen's overlay.
  Object& prize =
      kit::Row(root, "prize", {.at = {0, -300}, .size = {600, 120}, .spacing = space::Tight});
  kit::Picture(prize, "coin", {.size = {104, 104}});
  // The chest's Start scales this text to 0 and grows it with the burst; the coin beside it is
  // visible throughout.
  chest.m_textPicReward = kit::Label(prize, "textPicReward",
                                     {.size = {300, 120},
                                      .fontSize = kit::font::Hero,
                                      .color = color::Sun,
                                      .lettering = kit::Lettering::Outlined,
                                      .align = kit::Align::Left});
  return chest;
}

}  // namespace

// Only the dark behind it: the chest is the whole screen.
Object& BuildDailyGoalRewardDialog(Object& parent) {
  Object& root = kit::Overlay(parent);
  auto& dialog = root.Add<DailyGoalRewardDialog>();
  kit::Ribbon(root, "Goal Reward", {.at = {0, 560}, .size = {700, 160}});
  dialog.m_goBonusBox = AddChest(root);
  dialog.m_buttonDone = kit::Button(root, "buttonDone",
                                    {.at = {0, -560},
                                     .size = {440, space::ButtonHeight},
                                     .label = "Collect",
                                     .style = kit::Golden});
  kit::PopIn(dialog.m_buttonDone->object(), 0.6f);
  return root;
}
