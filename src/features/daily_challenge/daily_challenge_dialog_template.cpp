/*
 * Builds the calendar screen, its day cell and the shared part of the medal bar as trees of kit
 * widgets, and stores references to their parts in the public fields of the components that drive
 * them. BuildDailyChallengeDialog adds the components first and then hands them to the Add
 * functions, so their fields are complete only once the builder returns. The month's title, arrows
 * and cell area go to the DailyChallengeGrid on the dialog's body, the other stored parts to the
 * DailyChallengeDialog on its root. No day cell is made along the way: the grid receives
 * BuildChallengeCell as its template.
 */
#include "features/daily_challenge/daily_challenge_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

// Seven cells of 104 with six gaps of 14 take 728 + 84 = 812, so the row of weekdays just fits in
// this width.
constexpr float kWidth = 824;
constexpr Vec2 kCell{104, 96};
// The columns start on Sunday, so the blank cells before a month's first day have to be counted
// from Sunday too, or dates would stand under the wrong heading. Each name serves as both object
// name and text term.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The 460 wide title leaves (824 - 460) / 2 = 182 on either side for the arrows. It gets no text
// here, as the month is chosen at run time.
void AddMonthBar(Object& body, DailyChallengeGrid& grid) {
  Object& bar = kit::Box(body, "monthBar", {.size = {kWidth, 100}, .anchor = anchor::Top});
  grid.m_buttonL =
      kit::IconButton(bar, "buttonL", {.at = {0, 0}, .anchor = anchor::Left, .icon = "back"});
  grid.m_buttonR =
      kit::IconButton(bar, "buttonR", {.at = {0, 0}, .anchor = anchor::Right, .icon = "forward"});
  grid.m_monthly = kit::Label(
      bar, "monthly",
      {.size = {460, 80}, .fontSize = kit::font::Heading, .lettering = kit::Lettering::Plain});
}

void AddWeekdays(Object& body) {
  // The month bar is 100 high, so this row begins 12 below it and ends at 112 + 48 = 160, ten
  // above the top of goGrid.
  Object& row =
      kit::Row(body, "weekdays",
               {.at = {0, -112}, .size = {kWidth, 48}, .anchor = anchor::Top, .spacing = 14});
  for (const char* day : kWeekdays) {
    kit::Label(row, day,
               {.size = {kCell.x, 48},
                .term = day,
                .fontSize = kit::font::Caption,
                .color = color::SoftInk});
  }
}

void AddInfoRow(Object& body, DailyChallengeDialog& dialog) {
  // The offset counts up from the body's bottom: the medal bar starts at ButtonHeight + 2 * Gap
  // and is 130 high, then comes one more Gap. With its own height of 120, this card ends at
  // ButtonHeight + 3 * Gap + 250, which is the bottom inset of goGrid. A change to either card's
  // height has to be repeated in both sums.
  Object& row = kit::Card(body, "dayInfo",
                          {.at = {0, space::ButtonHeight + 2 * space::Gap + 130 + space::Gap},
                           .size = {kWidth, 120},
                           .anchor = anchor::Bottom});
  // goRili0 and goRili1 are given the same place and size, so they overlap whenever both are
  // active.
  dialog.m_goRili[0] =
      kit::Picture(
          row, "calendar",
          {.at = {space::Margin, 0}, .size = {88, 88}, .anchor = anchor::Left, .name = "goRili0"})
          .object();
  dialog.m_goRili[1] =
      kit::Picture(
          row, "features/seal_later",
          {.at = {space::Margin, 0}, .size = {88, 88}, .anchor = anchor::Left, .name = "goRili1"})
          .object();
  dialog.m_textDate[0] = kit::Label(row, "textDate0",
                                    {.at = {140, 24},
                                     .size = {300, 44},
                                     .anchor = anchor::Left,
                                     .term = "Today",
                                     .fontSize = kit::font::Small,
                                     .color = color::Ribbon,
                                     .align = kit::Align::Left});
  // Unlike the line above it, this one gets no term: its text depends on the day picked.
  dialog.m_textDate[1] = kit::Label(row, "textDate1",
                                    {.at = {140, -18},
                                     .size = {420, 60},
                                     .anchor = anchor::Left,
                                     .fontSize = kit::font::Heading,
                                     .align = kit::Align::Left});
  dialog.m_goTodayTrophy = kit::Picture(row, "crown",
                                        {.at = {-space::Margin, 0},
                                         .size = {90, 90},
                                         .anchor = anchor::Right,
                                         .name = "goTodayTrophy"})
                               .object();
}

MedalBar AddMedalBar(Object& body) {
  Object& card = kit::Card(body, "medalBar",
                           {.at = {0, space::ButtonHeight + 2 * space::Gap},
                            .size = {kWidth, 130},
                            .anchor = anchor::Bottom});
  kit::Picture(card, "features/seal_day",
               {.at = {space::Gap, 0}, .size = {84, 84}, .anchor = anchor::Left});
  Object* endBox = nullptr;
  // AddMedalBarBody sets endBox before it returns, so the pointer can be dereferenced without a
  // test.
  MedalBar bar = AddMedalBarBody(card, endBox);
  Object& end = *endBox;
  // The month's trophy over the count of its days, clear of each other.
  kit::Picture(end, "features/cup_3",
               {.size = {68, 68}, .anchor = anchor::Top, .name = "imageMonthTrophy"});
  // The trophy takes the top 68 of the 116 high box and this line the bottom 36, which leaves 12
  // between them.
  bar.m_textMaxmedal = kit::Label(end, "textMaxmedal",
                                  {.at = {0, 0},
                                   .size = {120, 36},
                                   .anchor = anchor::Bottom,
                                   .fontSize = kit::font::Caption,
                                   .color = color::SoftInk});
  return bar;
}

void AddActions(Object& actions, DailyChallengeDialog& dialog) {
  engine::Button& room =
      kit::Button(actions, "buttonMedalRoom",
                  {.size = {300, space::ButtonHeight}, .text = "", .style = kit::Secondary});
  Object& face = kit::FaceOf(room);
  kit::Picture(face, "features/cup_3",
               {.at = {space::Gap, 0}, .size = {80, 80}, .anchor = anchor::Left});
  dialog.m_textAllMedal = kit::Label(face, "textAllMedal",
                                     {.at = {110, 0},
                                      .size = {170, 60},
                                      .anchor = anchor::Left,
                                      .fontSize = kit::font::Heading,
                                      .color = color::White,
                                      .lettering = kit::Lettering::Raised,
                                      .align = kit::Align::Left});
  dialog.m_goNewTag = kit::Badge(face, "goNewTag", "New");
  dialog.m_buttonMedalRoom = room;
  dialog.m_buttonPlays =
      kit::Button(actions, "buttonPlays",
                  {.size = {420, space::ButtonHeight}, .label = "Play", .icon = "play"});
  kit::Pulse(kit::FaceOf(*dialog.m_buttonPlays), 1.04f);
  dialog.m_buttonReplays = kit::Button(actions, "buttonReplays",
                                       {.size = {420, space::ButtonHeight},
                                        .label = "Replay",
                                        .style = kit::Golden,
                                        .icon = "restart"});
}

}  // namespace

// Used as the cell template of both calendars, so each call has to make a complete, independent
// cell under `parent`. The layers for the different states of a day are all built at once on the
// button's face, and a state is a matter of which of them are active.
Object& BuildChallengeCell(Object& parent) {
  Object& root = kit::Box(parent, "ChallengeCell", {.size = kCell});
  auto& cell = root.Add<ChallengeCell>();
  cell.m_buttonMain = kit::BareButton(root, "buttonMain", {.size = kCell});
  Object& face = kit::FaceOf(*cell.m_buttonMain);
  const Vec2 tile{92, 92};
  // A radius of 46 is half the 92 tile, which rounds the panel into a circle.
  cell.m_goNone =
      kit::Panel(face, "goNone", {.size = tile, .color = color::Sand, .radius = 46}).object();
  cell.m_goOpened =
      kit::Picture(face, "features/day_open", {.size = tile, .name = "goOpened"}).object();
  // At 1.3 times the cell the shine measures 135.2 by 124.8, so it reaches past the cell's own
  // edges.
  cell.m_imageBg = kit::Shine(face, {.size = kCell * 1.3f});
  cell.m_imageBg->SetName("imageBg");
  cell.m_goSelected =
      kit::Picture(face, "features/day_selected", {.size = tile, .name = "goSelected"}).object();
  cell.m_goLocked =
      kit::Icon(face, "lock", {.size = {36, 36}, .color = color::SoftInk, .name = "goLocked"})
          .object();
  cell.m_imageHzW =
      kit::Picture(face, "features/seal_day", {.size = {84, 84}, .name = "imageHzW"}).object();
  cell.m_imageHzB =
      kit::Picture(face, "features/seal_later", {.size = {84, 84}, .name = "imageHzB"}).object();
  // Both seals start hidden, so a day without a win needs no further call to keep them off.
  cell.m_imageHzW->SetActive(false);
  cell.m_imageHzB->SetActive(false);
  cell.m_textDay = kit::Label(
      face, "textDay",
      {.size = tile, .fontSize = kit::font::Body + 2, .lettering = kit::Lettering::Plain});
  return root;
}

Object& BuildDailyChallengeDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Daily Challenge", .height = 1560});
  auto& calendar = dialog.root.Add<DailyChallengeDialog>();
  calendar.m_buttonClose = dialog.close;

  auto& grid = dialog.body.Add<DailyChallengeGrid>();
  // The function itself is stored, not a finished cell; cells come into being when the template is
  // used.
  grid.m_goCell = BuildChallengeCell;
  AddMonthBar(dialog.body, grid);
  AddWeekdays(dialog.body);
  // Between the weekdays and the day's card, the month sits in the middle.
  grid.m_goGrid = kit::Fill(dialog.body, "goGrid",
                            {.top = 170, .bottom = space::ButtonHeight + 3 * space::Gap + 250});
  // monthlyRecord() goes through this reference without a test, so it has to be set before the
  // dialog is asked for its record.
  calendar.m_dailyChallengeGrid = grid;

  AddInfoRow(dialog.body, calendar);
  calendar.m_medalBar = AddMedalBar(dialog.body);
  AddActions(dialog.actions, calendar);
  // Hangs on the panel instead of among the actions, so it stands apart from the play buttons. The
  // caption agrees with m_isSkipGame, which starts as false.
  calendar.m_buttonTest = kit::Button(dialog.panel, "buttonTest",
                                      {.at = {space::Gap, space::Gap},
                                       .size = {200, 96},
                                       .anchor = anchor::BottomLeft,
                                       .text = "Skip: off",
                                       .style = kit::Danger});
  return dialog.root;
}

// The slider ends at 130 + 520 = 650 and the end box is 120 wide, so a card must have room for
// both; the callers pass cards 824 and 840 wide. m_textMaxmedal is left unset: the caller makes
// that label inside the box returned through `end`.
MedalBar AddMedalBarBody(Object& card, Object*& end) {
  MedalBar bar;
  bar.m_sliderJd = kit::ProgressBar(card, "sliderJd",
                                    {.at = {130, 0},
                                     .size = {520, 44},
                                     .anchor = anchor::Left,
                                     .color = color::Gold,
                                     .captionName = "textHzNum"});
  // The count is the slider's own caption, created by ProgressBar under captionName, so it needs
  // no separate label.
  bar.m_textHzNum = kit::CaptionOf(*bar.m_sliderJd);
  for (int i = 0; i < 2; ++i) {
    // Neither mark is given a position, so both start at the same place on the slider. Where they
    // belong depends on the number of days in the month, which is not known here.
    bar.m_rtLine.push_back(kit::Panel(bar.m_sliderJd->object(), "rtLine" + std::to_string(i),
                                      {.size = {8, 60}, .radius = 4})
                               .object());
  }
  end =
      &kit::Box(card, "max", {.at = {-space::Gap, 0}, .size = {120, 116}, .anchor = anchor::Right});
  return bar;
}
