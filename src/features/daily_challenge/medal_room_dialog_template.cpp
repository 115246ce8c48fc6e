/*
 * Builds the object tree of the medal room and hands its parts to MedalRoomDialog and MedalCell,
 * which fill them at run time. From top to bottom stand the year bar, the scrolling month grid,
 * the legend and the description. The month cells are not built along with the dialog:
 * BuildMedalCell is stored as a template, and RefreshYear instantiates it. The legend is fixed,
 * while the other cups and texts change with the year and month.
 */
#include "engine/ui/layout.h"
#include "features/daily_challenge/medal_room_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kWidth = 824;
constexpr Vec2 kCell{250, 230};

// The order follows TrophyOf, from no trophy to gold, because its result is used as the index.
std::array<Sprite, 4> TrophySprites() {
  return {kit::PictureSprite("features/cup_0"), kit::PictureSprite("features/cup_1"),
          kit::PictureSprite("features/cup_2"), kit::PictureSprite("features/cup_3")};
}

Object& BuildMedalCell(Object& parent) {
  engine::Button& button = kit::BareButton(parent, "MedalCell", {.size = kCell});
  Object& root = button.object();
  auto& cell = root.Add<MedalCell>();
  Object& face = kit::FaceOf(button);
  kit::Card(face, "card", {.size = kCell});
  // The outline is 12 larger than the cell, 262 by 242, so it reaches 6 past each side when
  // centred. Its radius grows by the same 6 to keep the corners parallel. MedalCell::SetSelected
  // switches it on and off.
  cell.m_imageSelected = kit::Panel(face, "imageSelected",
                                    {.size = kCell + Vec2{12, 12},
                                     .color = color::Gold,
                                     .radius = space::Radius + 6,
                                     .surface = kit::Surface::Outline})
                             .object();
  cell.m_textDate = kit::Label(face, "textDate",
                               {.at = {0, -12},
                                .size = {kCell.x - 20, 44},
                                .anchor = anchor::Top,
                                .fontSize = kit::font::Small});
  // This cup holds the place until SetMedalDate picks the sprite.
  cell.m_imageMedal = kit::Picture(face, "features/cup_0",
                                   {.at = {0, 4}, .size = {110, 110}, .name = "imageMedal"});
  cell.m_textMedalInfo = kit::Label(face, "textMedalInfo",
                                    {.at = {0, 14},
                                     .size = {kCell.x - 20, 40},
                                     .anchor = anchor::Bottom,
                                     .fontSize = kit::font::Small,
                                     .color = color::Amber});
  cell.m_buttonMainButton = button;
  cell.m_medalSmallSprite = TrophySprites();
  return root;
}

void AddYearBar(Object& body, MedalRoomDialog& room) {
  Object& bar = kit::Box(body, "yearBar", {.size = {kWidth, 100}, .anchor = anchor::Top});
  room.m_buttonLastYear =
      kit::IconButton(bar, "buttonLastYear", {.anchor = anchor::Left, .icon = "back"});
  room.m_buttonNextYear =
      kit::IconButton(bar, "buttonNextYear", {.anchor = anchor::Right, .icon = "forward"});
  room.m_textShowYear =
      kit::Label(bar, "textShowYear", {.size = {400, 80}, .fontSize = kit::font::Title - 10});
}

void AddDescription(Object& body, MedalRoomDialog& room) {
  // Takes the lowest 250 units of the body; the legend's offset of 270 counts on this height.
  Object& card = kit::Card(body, "description",
                           {.at = {0, 0}, .size = {kWidth, 250}, .anchor = anchor::Bottom});
  Object& icon =
      kit::Box(card, "icon", {.at = {space::Gap, 0}, .size = {200, 200}, .anchor = anchor::Left});
  room.m_imageLight = kit::Shine(icon, {.size = {240, 240}});
  room.m_imageLight->SetName("imageLight");
  room.m_imageMedalIcon =
      kit::Picture(icon, "features/cup_0", {.size = {170, 170}, .name = "imageMedalIcon"});
  room.m_textDate = kit::Label(card, "textDate",
                               {.at = {240, -30},
                                .size = {540, 60},
                                .anchor = anchor::TopLeft,
                                .fontSize = kit::font::Heading,
                                .align = kit::Align::Left});
  // Wraps because the sentence carries counts and a trophy name, and its length changes with the
  // language.
  room.m_textContent = kit::Label(card, "textContent",
                                  {.at = {240, 20},
                                   .size = {540, 130},
                                   .anchor = anchor::BottomLeft,
                                   .fontSize = kit::font::Small,
                                   .color = color::SoftInk,
                                   .align = kit::Align::Left,
                                   .wrap = true});
}

// What each trophy asks for, on a shelf above the description.
void AddLegend(Object& body) {
  Object& shelf =
      kit::Card(body, "legend", {.at = {0, 270}, .size = {kWidth, 220}, .anchor = anchor::Bottom});
  // Three cups of 230 with two gaps of 40 take 770 of the 824 width.
  Object& row = kit::Row(shelf, "cups", {.size = {kWidth, 200}, .spacing = 40});
  const std::pair<const char*, const char*> cups[] = {{"features/cup_1", "TrophyBronzeNeeds"},
                                                      {"features/cup_2", "TrophySilverNeeds"},
                                                      {"features/cup_3", "TrophyGoldNeeds"}};
  for (const auto& [picture, term] : cups) {
    // The term serves as the object name as well as the text key.
    Object& cup = kit::Box(row, term, {.size = {230, 200}});
    kit::Picture(cup, picture, {.at = {0, 30}, .size = {130, 130}});
    kit::Label(cup, "text",
               {.at = {0, 6},
                .size = {230, 44},
                .anchor = anchor::Bottom,
                .term = term,
                .fontSize = kit::font::Caption,
                .color = color::SoftInk});
  }
}

}  // namespace

Object& BuildMedalRoomDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Medal Room", .height = 1560});
  auto& room = dialog.root.Add<MedalRoomDialog>();
  room.m_buttonClose = dialog.close;
  AddYearBar(dialog.body, room);
  // Starts 110 below the top, which clears the year bar of 100, and ends at 720.
  engine::ScrollView& scroll = kit::ScrollArea(
      dialog.body, "scroll", {.at = {0, -110}, .size = {kWidth, 610}, .anchor = anchor::Top});
  Object& content = *scroll.m_content;
  // Three cells of 250 and two gaps of 22 make 794, which fits kWidth. Columns and spacing are
  // repeated as kColumns and kCellGap in the dialog's code and have to change together. The top
  // padding leaves room for the outline of a selected cell in the first row.
  content.Add<engine::GridLayout>(engine::GridLayout::Options{
      .columns = 3, .cellSize = kCell, .spacing = {22, 22}, .padding = {.top = 12}});
  room.m_goMedalContent = content;
  room.m_goMedalCell = BuildMedalCell;
  // RefreshYear multiplies this, plus the gap, by the number of rows, so it must follow kCell.
  room.m_cellHeight = kCell.y;
  room.m_medalSmallSprite = TrophySprites();
  AddLegend(dialog.body);
  AddDescription(dialog.body, room);
  return dialog.root;
}
