/*
 * Builds the goal dialog: a head with the progress bar and three chests, a column for the goal
 * rows and a line for the renewal time. `BuildDailyGoalDialog` adds the component first and then
 * passes it down, so the helpers can store the widgets the dialog will drive. The rows are not
 * made at this point: `BuildGoalRow` is handed over as the template, and the dialog makes one per
 * goal when it starts. Chest parts are found again by name, other widgets through stored
 * references.
 */
#include "features/daily_goals/daily_goal_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kWidth = 824;
constexpr float kRowHeight = 196;
constexpr float kHeadHeight = 360;
constexpr Vec2 kBox{170, 170};

// Picture names count from 1: box 0 uses "features/goal_slot_1" and "features/goal_chest_1".
std::string Grade(int box) { return std::to_string(box + 1); }

// Puts the closed and the open chest in the same spot; `SetUpBoxes` later leaves one of them
// showing. The child names are the ones `BoxPart` asks for, so a renamed child is no longer found.
void AddBox(Object& row, DailyGoalDialog& dialog, int i) {
  Object& box = kit::Box(row, "goRewardBox" + std::to_string(i), {.size = kBox});
  kit::Picture(box, "features/goal_slot_" + Grade(i), {.size = kBox, .name = "ImageBox"});
  kit::Shine(box, {.size = kBox * 1.3f}).SetName("ImageBoxCanOpen");
  kit::Picture(box, "features/goal_chest_" + Grade(i),
               {.at = {0, 6}, .size = kBox * 0.86f, .name = "ImageBoxClose"});
  kit::Picture(box, "features/goal_chest_" + Grade(i) + "_open",
               {.at = {0, 6}, .size = kBox * 0.86f, .name = "ImageBoxOpen"});
  dialog.m_goRewardBoxs[i] = box;
  // The sprites are kept beside the pictures because `SetUpBoxes` sets them again by state.
  dialog.m_resDailyGoalBox[i] = kit::PictureSprite("features/goal_slot_" + Grade(i));
  dialog.m_resDailyGoalBoxClose[i] = kit::PictureSprite("features/goal_chest_" + Grade(i));
  dialog.m_resDailyGoalBoxOpen[i] = kit::PictureSprite("features/goal_chest_" + Grade(i) + "_open");
}

// The day's bar with the token it fills from, and the three chests it opens.
void AddHead(Object& body, DailyGoalDialog& dialog) {
  Object& head =
      kit::Card(body, "head", {.at = {0, 0}, .size = {kWidth, kHeadHeight}, .anchor = anchor::Top});
  kit::Label(head, "textHint",
             {.at = {space::Margin, -space::Gap},
              .size = {kWidth - 2 * space::Margin, 52},
              .anchor = anchor::TopLeft,
              .term = "GoalsChestHint",
              .color = color::SoftInk,
              .align = kit::Align::Left});
  dialog.m_imageTopExp = kit::Picture(head, "features/goal_token",
                                      {.at = {space::Margin, 60},
                                       .size = {72, 72},
                                       .anchor = anchor::Left,
                                       .name = "imageTopExp"})
                             .object();
  // From 120 the bar runs 824 - 170 = 654 wide and ends at 774, which leaves 50 free on the right.
  dialog.m_sliderActive = kit::ProgressBar(
      head, "sliderActive",
      {.at = {120, 60}, .size = {kWidth - 170, 40}, .anchor = anchor::Left, .color = color::Gold});
  // Three chests of 170 with two gaps of 90 take 690 of the 824 available.
  Object& boxes = kit::Row(
      head, "goRewardBoxs",
      {.at = {0, space::Tight}, .size = {kWidth, kBox.y}, .anchor = anchor::Bottom, .spacing = 90});
  for (int i = 0; i < DailyGoalDialog::kBoxCount; ++i) AddBox(boxes, dialog, i);
}

// One row: the coin reward at the left, the goal and its progress in the middle, Go or the stamp
// at the right. `topBarExpImage` stays unset, since that target lies in the head; `AddCells` sets
// it.
Object& BuildGoalRow(Object& parent) {
  Object& row = kit::Card(parent, "DailyGoalCell", {.size = {kWidth, kRowHeight}});
  auto& cell = row.Add<DailyGoalCell>();
  // Switched off by `SetCellData` once the row gets its goal.
  cell.m_cellBgImage = kit::Panel(row, "cellBgImage", {.color = color::Sun}).object();

  cell.m_imageTaskRewardIcon = kit::Picture(row, "coin",
                                            {.at = {space::Margin, 26},
                                             .size = {96, 96},
                                             .anchor = anchor::Left,
                                             .name = "imageTaskRewardIcon"});
  cell.m_textTaskReward = kit::Label(row, "textTaskReward",
                                     {.at = {space::Margin - 12, -58},
                                      .size = {120, 48},
                                      .anchor = anchor::Left,
                                      .fontSize = kit::font::Body,
                                      .color = color::Amber,
                                      .lettering = kit::Lettering::Raised});

  // The middle column spans 180 to 560 from the left edge; the text above and the bar below share
  // it so that they line up.
  constexpr float kMiddle = 180;
  constexpr float kMiddleWidth = 380;
  cell.m_textTaskContent = kit::Label(row, "textTaskContent",
                                      {.at = {kMiddle, 46},
                                       .size = {kMiddleWidth, 92},
                                       .anchor = anchor::Left,
                                       .fontSize = kit::font::Heading - 4,
                                       .align = kit::Align::Left,
                                       // A long goal reads better on two lines than shrunk on one.
                                       .wrap = true});
  cell.m_sliderTaskCondition = kit::ProgressBar(row, "sliderTaskCondition",
                                                {.at = {kMiddle, -40},
                                                 .size = {kMiddleWidth, 46},
                                                 .anchor = anchor::Left,
                                                 .captionName = "textTaskCondition"});
  // The count is the bar's own caption, so no second label is made for it.
  cell.m_textTaskCondition = kit::CaptionOf(*cell.m_sliderTaskCondition);

  Object& exp = kit::Row(row, "goExpReward",
                         {.at = {-space::Margin, 62},
                          .size = {200, 44},
                          .anchor = anchor::Right,
                          .spacing = 4,
                          .alignment = anchor::Right});
  // Fixed text: `kExpTokens` in the dialog has to say the same.
  kit::Label(exp, "textExp",
             {.size = {90, 44},
              .text = "+100",
              .fontSize = kit::font::Caption,
              .color = color::SoftInk,
              .align = kit::Align::Right});
  kit::Picture(exp, "features/goal_token", {.size = {40, 40}});
  cell.m_goExpReward = exp;
  cell.m_spriteExp = kit::PictureSprite("features/goal_token");

  cell.m_buttonGo = kit::Button(row, "buttonGo",
                                {.at = {-space::Margin, -22},
                                 .size = {200, 104},
                                 .anchor = anchor::Right,
                                 .label = "Go",
                                 .style = kit::Secondary});
  // Shares the right side with Go; `SetCellData` shows at most one of the two.
  cell.m_imageFinish = kit::Picture(row, "features/goal_stamp",
                                    {.at = {-space::Margin - 10, -8},
                                     .size = {150, 150},
                                     .anchor = anchor::Right,
                                     .name = "imageFinish"})
                           .object();
  // Handed over switched off, so the row is first seen after `AddCells` has filled it.
  row.SetActive(false);
  return row;
}

}  // namespace

Object& BuildDailyGoalDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Daily Goals", .height = 1320});
  auto& goals = dialog.root.Add<DailyGoalDialog>();
  goals.m_buttonClose = dialog.close;
  AddHead(dialog.body, goals);
  // Starts one gap below the head and has room for three rows, 3 * 196 = 588, plus the two gaps
  // between them. A fourth goal would need more height.
  goals.m_goTaskCellContent = kit::Column(dialog.body, "goTaskCellContent",
                                          {.at = {0, -kHeadHeight - space::Gap},
                                           .size = {kWidth, 3 * kRowHeight + 2 * space::Gap},
                                           .anchor = anchor::Top,
                                           .spacing = space::Gap,
                                           .alignment = anchor::Top});
  goals.m_goTaskCell = BuildGoalRow;
  goals.m_textRenewal = kit::Label(dialog.body, "textRenewal",
                                   {.at = {0, space::Tight},
                                    .size = {kWidth, 56},
                                    .anchor = anchor::Bottom,
                                    .fontSize = kit::font::Small,
                                    .color = color::SoftInk});
  return dialog.root;
}
