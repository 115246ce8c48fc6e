/*
 * Builds the node trees of the daily bonus dialog and of the menu button for it, and hands the
 * nodes over through the public fields of DailySignDialog and ButtonDailySign. Nothing here
 * depends on the current day: the seven panels are built whatever the streak, and the labels for
 * reward, date, streak and refresh time are left without text. Build order matters, since a later
 * sibling draws in front of an earlier one.
 */
#include "features/daily_sign/daily_sign_dialog.h"
#include "features/guide/guide_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kDay{190, 250};
constexpr Vec2 kButton{380, space::ButtonHeight};
constexpr Vec2 kDaySpacing{20, 20};
constexpr int kDayColumns = 4;
// The 2 is the number of rows, written by hand because seven days in four columns fill two. A
// column count below four needs more rows, and this height has to follow. As it stands the grid is
// 4 * 190 + 3 * 20 = 820 wide and 2 * 250 + 20 = 520 high.
constexpr Vec2 kDaysSize{kDayColumns * kDay.x + (kDayColumns - 1) * kDaySpacing.x,
                         2 * kDay.y + kDaySpacing.y};

// Four days a row from the top left. Placed by hand, not by a grid layout, so that today's panel
// can come last among its siblings and draw in front without moving.
Vec2 DayCellAt(int day) {
  // Days count from 1 and cells from 0, hence day - 1. Positions are cell centres measured from
  // the middle of the grid: day 1 lands at (-315, 135) and day 6, in column 1 of row 1, at (-105,
  // -135). The cell after day 7 stays empty.
  const int column = (day - 1) % kDayColumns;
  const int row = (day - 1) / kDayColumns;
  return {-kDaysSize.x / 2 + kDay.x / 2 + static_cast<float>(column) * (kDay.x + kDaySpacing.x),
          kDaysSize.y / 2 - kDay.y / 2 - static_cast<float>(row) * (kDay.y + kDaySpacing.y)};
}

// Content first (its third child holds the reward text first), then the open and the closed note.
void AddDayPanel(Object& parent, DailySignDialog& dialog, int day) {
  // `day` must be 1 to 7, as it indexes m_imageRewardIcon. Only the reward icon is handed to the
  // dialog here. The tick, the note and the reward text get no field, so code that wants them has
  // just names, components and child order to go by; keep those steady when adding nodes.
  const Vec2 size = kDay;
  Object& panel =
      kit::Box(parent, "ToolPanel" + std::to_string(day), {.at = DayCellAt(day), .size = size});
  Object& content = kit::Box(panel, "content", {.size = size});
  kit::Card(content, "card", {.size = size, .color = day == 7 ? color::Sun : color::White});
  kit::Label(content, "dayName",
             {.at = {0, -10},
              .size = {size.x - 20, 44},
              .anchor = anchor::Top,
              .term = "Day " + std::to_string(day),
              .fontSize = kit::font::Small,
              .color = color::SoftInk});
  Object& rewardRow =
      kit::Row(content, "reward",
               {.at = {0, 12}, .size = {size.x - 20, 50}, .anchor = anchor::Bottom, .spacing = 4});
  kit::Label(rewardRow, "textReward",
             {.size = {110, 50},
              .fontSize = kit::font::Body,
              .color = color::Amber,
              .lettering = kit::Lettering::Plain});
  kit::Picture(rewardRow, "coin", {.size = {40, 40}});

  Object& bottom = kit::Box(panel, "BottomPanel", {.at = {0, 6}, .size = {size.x, 140}});
  // The picture follows the day, not the amount in kRewards: days 1 to 3 get the small one, 4 to 6
  // the medium and 7 the large. Changing a reward leaves its picture as it is.
  const std::string coins = day == 7 ? "coins_large" : day >= 4 ? "coins_medium" : "coins_small";
  dialog.m_imageRewardIcon[day - 1] =
      kit::Picture(bottom, coins, {.size = {130, 130}, .name = "Image" + std::to_string(day)});
  Image& tick = kit::Picture(bottom, "tick",
                             {.at = {size.x / 2 - 40, -40}, .size = {70, 70}, .name = "duiGou"});
  // A fill mode lets the tick be drawn in part, which DailySignCheckerCtrl relies on to make it
  // grow.
  tick.SetFill(Image::Fill::Clockwise);
  tick.object().Add<DailySignCheckerCtrl>();

  // Shares its offset with the bottom panel and comes after it, so the closed note lies over the
  // reward icon and the tick.
  Object& note = kit::Box(panel, "DayTitlePanel", {.at = {0, 6}, .size = {size.x - 30, 140}});
  Object& paper = kit::Box(note, "DayImage" + std::to_string(day), {.size = {size.x - 30, 140}});
  // The component stores the paper's position when it wakes, so the paper is placed before the
  // component is added.
  paper.Add<DailySignPaperAnimation>();
  kit::Panel(paper, "paper",
             {.size = {size.x - 40, 130},
              .color = color::Paper,
              .radius = 16,
              .surface = kit::Surface::Shaded});
  kit::Picture(paper, "gift", {.size = {110, 110}});
}

// Both faces have the full button size and the same term, so switching between them changes the
// colour and nothing else. The term is used twice and therefore must not be moved into the first
// label.
engine::Button& AddTwoFacedButton(Object& parent, std::string name, std::string term, Vec2 at) {
  engine::Button& button = kit::BareButton(parent, std::move(name), {.at = at, .size = kButton});
  Object& face = kit::FaceOf(button);
  auto& faces = button.object().Add<ButtonPrefab>();
  Object& green = kit::Box(face, "Green", {.size = kButton});
  kit::Plate(green, kit::Primary, kButton.y);
  kit::Label(green, "label",
             {.size = kButton - Vec2{40, 20},
              .term = term,
              .fontSize = kit::font::Heading,
              .color = color::White,
              .lettering = kit::Lettering::Raised});
  Object& blue = kit::Box(face, "Blue", {.size = kButton});
  kit::Plate(blue, kit::Secondary, kButton.y);
  kit::Label(blue, "label",
             {.size = kButton - Vec2{40, 20},
              .term = term,
              .fontSize = kit::font::Heading,
              .color = color::White,
              .lettering = kit::Lettering::Raised});
  faces.m_goGreenNode = green;
  faces.m_goBlueNode = blue;
  // Comes after both nodes are assigned, because switching faces works on those two fields.
  faces.ShowGreenButton();
  return button;
}

// The kit's own video mark is the only one: the guided five-fold reward hides it.
engine::Button& AddVideoButton(Object& parent, std::string name, Vec2 at, Ref<Text>& label,
                               Ref<Object>& icon, std::string iconName) {
  // "x5" is written out and not derived from DailySignDialog::kVideoMultiple, so a new multiple
  // has to be entered in both places. The label and the icon go back through the reference
  // parameters, which lets one function serve both video buttons.
  engine::Button& button =
      kit::Button(parent, std::move(name),
                  {.at = at, .size = kButton, .text = "x5", .style = kit::Golden, .video = true});
  label = kit::LabelOf(button);
  icon = kit::VideoMarkOf(button);
  icon->SetName(std::move(iconName));
  return button;
}

}  // namespace

Object& BuildDailySignDialog(Object& parent) {
  auto frame = kit::Dialog(parent, {.title = "Daily Bonus", .height = 1100});
  auto& dialog = frame.root.Add<DailySignDialog>();
  dialog.m_buttonClose = frame.close;
  dialog.m_spriteCoin = kit::PictureSprite("coins_small");

  // Before the days, so that today's falling note passes over it.
  dialog.m_textNextRefreshTime = kit::Label(frame.body, "textNextRefreshTime",
                                            {.at = {0, -10 - kDaysSize.y - space::Gap},
                                             .size = {824, 50},
                                             .anchor = anchor::Top,
                                             .fontSize = kit::font::Small,
                                             .color = color::SoftInk});

  // The grid takes y -10 to -530 below the top of the body, and the refresh label above repeats
  // that sum to start one gap lower. Moving the grid means changing both.
  Object& days = kit::Box(frame.body, "transToolsImagePanel",
                          {.at = {0, -10}, .size = kDaysSize, .anchor = anchor::Top});
  for (int day = 1; day <= 7; ++day) AddDayPanel(days, dialog, day);
  dialog.transToolsImagePanel = days;

  // Fully transparent but taking touches, the mask blocks what was built before it while it is
  // active. The button rows and the Close button come later, so they stay in front of it.
  Object& mask = kit::Fill(frame.root, "imageClaimMask");
  dialog.m_imageClaimMask = mask.Add<Image>();
  dialog.m_imageClaimMask->SetColor(Color{0, 0, 0, 0});
  mask.SetTakesTouches(true);
  Object& glowBox = kit::Box(mask, "glow", {.at = {0, 150}, .size = {300, 300}});
  dialog.m_imageLight = kit::Picture(glowBox, "glow", {.size = {300, 300}, .name = "imageLight"});

  Object& buttons = kit::Box(frame.root, "buttons", {.at = {0, -350}, .size = {900, 140}});
  // On a day taken plainly the two never show together: Collect comes in place of the video
  // once it has paid, so both stand in the middle.
  dialog.doneButton = AddTwoFacedButton(buttons, "doneButton", "Collect", {0, 0});
  dialog.videoButton = AddVideoButton(buttons, "videoButton", {0, 0}, dialog.m_textVideoButton,
                                      dialog.m_goVideoIcon, "goVideoIcon");
  // This row has the same place and size as `buttons`: it is the side-by-side alternative to the
  // single centred button. With buttons 380 wide, centres at -200 and 200 leave a gap of 20
  // between them.
  Object& panel = kit::Box(frame.root, "buttonPanel", {.at = {0, -350}, .size = {900, 140}});
  dialog.m_buttonPanel = panel;
  dialog.doneButtonNew = AddTwoFacedButton(panel, "doneButtonNew", "Collect", {-200, 0});
  dialog.videoButtonNew =
      AddVideoButton(panel, "videoButtonNew", {200, 0}, dialog.m_textVideoButtonNew,
                     dialog.m_goVideoIconNew, "goVideoIconNew");
  // Only this video button carries the guide's tag; the centred one has none.
  dialog.videoButtonNew->object().Add<GuideButton>().guideTag = DailySignDialog::kGuideTag;
  dialog.m_buttonFinish =
      kit::Button(frame.root, "buttonFinish",
                  {.at = {0, -460}, .size = {300, 96}, .label = "Close", .style = kit::Secondary});
  return frame.root;
}

// The component overwrites the shared instance when it wakes, so a second tile takes
// ButtonDailySign::S() over from the first. Without `opensItself`, m_buttonSign stays empty and
// the tap is left to whoever owns the tile.
ButtonDailySign& AddDailySignMarks(engine::Button& tile, bool opensItself) {
  Object& face = kit::FaceOf(tile);
  auto& sign = tile.object().Add<ButtonDailySign>();
  if (opensItself) sign.m_buttonSign = tile;
  sign.m_imageNewtag = kit::Badge(face, "imageNewtag");
  // Today's date on a small leaf at the picture's foot, clear of the picture itself.
  Object& leaf = kit::Panel(face, "dayLeaf",
                            {.at = {-16, kit::kTileCountAt.y},
                             .size = {64, 48},
                             .anchor = anchor::BottomRight,
                             .color = color::Ribbon,
                             .radius = 12})
                     .object();
  sign.m_textDay = kit::Label(
      leaf, "textDay",
      {.fontSize = kit::font::Small, .color = color::White, .lettering = kit::Lettering::Raised});
  sign.m_imageComplete =
      kit::Picture(
          face, "tick",
          {.at = {-10, -10}, .size = {56, 56}, .anchor = anchor::TopRight, .name = "imageComplete"})
          .object();
  // Takes the bottom left corner, opposite the date leaf, at the same kTileCountAt height.
  sign.m_textCout = kit::Tag(face, "textCout",
                             {.at = kit::kTileCountAt,
                              .size = kit::kTileCountSize,
                              .anchor = anchor::BottomLeft,
                              .color = color::Navy});
  return sign;
}

ButtonDailySign& BuildButtonDailySign(Object& parent, const kit::Place& place) {
  engine::Button& button = kit::Tile(parent, "buttonDailySign",
                                     {.at = place.at,
                                      .size = place.size,
                                      .anchor = place.anchor,
                                      .picture = "calendar",
                                      .label = "Daily Bonus"});
  return AddDailySignMarks(button, true);
}
