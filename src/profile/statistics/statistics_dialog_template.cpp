/*
 * Builds the statistics dialog: its tabs, its table, its Reset button and a template for each kind
 * of row. A template pairs a height with a function that makes the row's root, adds a
 * StatisticCell and lets a Fill function draw the contents. The Fill functions also hand the cell
 * the texts and suits that SetData will write to later. Rows carry no gaps of their own, so the
 * white sheets overlap slightly and read as one card.
 */
#include "profile/statistics/statistics_dialog.h"
#include "ui/kit/kit.h"

// The rows of one suit count join up into a card: the title is its top, the interval its foot.
namespace {

namespace color = kit::color;
namespace space = kit::space;
using statistics::CellType;

constexpr float kWidth = 824;
constexpr float kTabHeight = 112;
constexpr float kLineHeight = 62;
constexpr float kColumnWidth = 210;
// The empty space below a card, which is part of the interval row's height.
constexpr float kCardGap = 28;

// Reaches a little into the row above, so that no seam shows between the two.
void AddBand(Object& cell, Color color, float top, float bottom) {
  constexpr float kOverlap = 2;
  kit::Fill(cell, "band", {.top = top - kOverlap, .bottom = bottom}).Add<Image>().SetColor(color);
}

void AddSheet(Object& cell) {
  // Negative, so the sheet also reaches 2 past the bottom of its row, as AddBand makes it do at
  // the top.
  constexpr float kOverlap = -2;
  AddBand(cell, color::White, 0, kOverlap);
}

Text& AddCaption(Object& cell, int columns) {
  // What the value columns leave free. With two columns that is 824 - 420 = 404, less the margin
  // on both sides.
  const float width = kWidth - 2 * space::Margin - static_cast<float>(columns) * kColumnWidth;
  return kit::Label(cell, "textInfo1",
                    {.at = {space::Margin, 0},
                     .size = {width, kLineHeight},
                     .anchor = anchor::Left,
                     .fontSize = kit::font::Small + 2,
                     .color = color::SoftInk,
                     .align = kit::Align::Left});
}

// Columns count from the right.
Text& AddValue(Object& cell, std::string name, int column, Color color,
               float fontSize = kit::font::Body) {
  // Column 0 ends at the right margin and column 1 ends 210 further left. The width is a little
  // less than the column's, so that neighbouring values keep apart.
  return kit::Label(cell, std::move(name),
                    {.at = {-space::Margin - static_cast<float>(column) * kColumnWidth, 0},
                     .size = {kColumnWidth - space::Tight, kLineHeight - 4},
                     .anchor = anchor::Right,
                     .fontSize = fontSize,
                     .color = color,
                     .align = kit::Align::Right});
}

void FillGroupTitle(Object& root, StatisticCell& cell) {
  kit::Panel(root, "head", {.color = color::Frame});
  // Covers the lower half of the rounded panel, so that only the top corners of the card look
  // round. In a row 92 high the band starts at 46 - 2 = 44.
  AddBand(root, color::Frame, root.Size().y / 2, 0);
  cell.m_textInfo1 = kit::Label(root, "textInfo1",
                                {.at = {space::Margin, 0},
                                 .size = {460, 72},
                                 .anchor = anchor::Left,
                                 .fontSize = kit::font::Heading,
                                 .color = color::White,
                                 .lettering = kit::Lettering::Raised,
                                 .align = kit::Align::Left});

  Object& suits = kit::Row(root, "suits",
                           {.at = {-space::Gap, 0},
                            .size = {290, 64},
                            .anchor = anchor::Right,
                            .spacing = 8,
                            .alignment = anchor::Right});
  for (const char* suit : {"spade", "heart", "club", "diamond"}) {
    // The count before this suit is added: 1 for the heart and 3 for the diamond, the two red
    // ones. A new order of suits would need another test.
    const bool isRed = cell.m_goSuits.size() % 2 == 1;
    Object& chip = kit::Panel(suits, suit, {.size = {64, 64}, .radius = 32}).object();
    kit::Icon(chip, suit, {.size = {44, 44}, .color = isRed ? color::Ribbon : color::Navy});
    // SetData shows the first suitCount entries, so the order here decides which suits a group
    // title lights up.
    cell.m_goSuits.push_back(chip);
  }
}

void FillGroupInterval(Object& root, StatisticCell&) {
  constexpr float kLip = 6;
  // Lifts the tops of both panels above the row by one corner radius, where the clipping cuts them
  // off. Only the round lower corners remain, and the foot joins the sheet above with straight
  // sides.
  constexpr float kHidden = -space::Radius;
  root.SetClipsChildren(true);
  // The lip ends 28 - 6 = 22 above the bottom of the row and the foot ends 28 above it, so 6 of
  // the lip shows below the foot as the card's edge. The foot is added second so that it covers
  // the rest.
  kit::Panel(root, "lip", {.color = color::Edge})
      .object()
      .SetMargins({.top = kHidden, .bottom = kCardGap - kLip});
  kit::Panel(root, "foot").object().SetMargins({.top = kHidden, .bottom = kCardGap});
}

void FillDivLine(Object& root, StatisticCell&) {
  AddSheet(root);
  kit::Box(root, "line", {.size = {kWidth - 2 * space::Margin, 3}})
      .Add<Image>()
      .SetColor(color::Sand);
}

void FillCompareTitle(Object& root, StatisticCell& cell) {
  AddSheet(root);
  // Uses the same columns as FillCompareDetail, so that each heading stands over its values.
  cell.m_textInfo1 = AddValue(root, "textInfo1", 1, color::SoftInk, kit::font::Caption);
  cell.m_textInfo2 = AddValue(root, "textInfo2", 0, color::Amber, kit::font::Caption);
}

void FillCompareDetail(Object& root, StatisticCell& cell) {
  AddSheet(root);
  cell.m_textInfo1 = AddCaption(root, 2);
  cell.m_textInfo2 = AddValue(root, "textInfo2", 1, color::Ink);
  cell.m_textInfo3 = AddValue(root, "textInfo3", 0, color::Amber);
}

void FillNormalDetail(Object& root, StatisticCell& cell) {
  AddSheet(root);
  cell.m_textInfo1 = AddCaption(root, 1);
  // There is no third text here, so m_textInfo3 stays null and SetData passes over it.
  cell.m_textInfo2 = AddValue(root, "textInfo2", 0, color::Ink);
}

void AddCellTemplates(StatisticsDialog& statistics) {
  const auto add = [&](CellType type, float height, void (*fill)(Object&, StatisticCell&)) {
    // Captures by value, because the template is kept in the dialog and runs long after this
    // function has returned.
    const auto build = [=](Object& parent) -> Object& {
      Object& root = kit::Box(parent, NameOf(type), {.size = {kWidth, height}});
      fill(root, root.Add<StatisticCell>());
      return root;
    };
    statistics.m_cellTemplates[type] = {build, height};
  };
  add(CellType::GroupTitle, 92, FillGroupTitle);
  // The visible foot takes one corner radius and the rest is the gap to the next card.
  add(CellType::GroupInterval, space::Radius + kCardGap, FillGroupInterval);
  add(CellType::DivLine, 20, FillDivLine);
  add(CellType::CompareTitle, 48, FillCompareTitle);
  add(CellType::CompareDetail, kLineHeight, FillCompareDetail);
  add(CellType::NormalDetail, kLineHeight, FillNormalDetail);
}

// The tab's own icon would be tinted with its label, so the picture goes beside them.
Object& AddTabPicture(const engine::Toggle& tab, const char* picture) {
  Object& face = kit::FaceOf(tab);
  // Moves the label to the right to make room for the picture at the left.
  kit::Put(kit::LabelOf(tab).object(), {.at = {44, 0}, .size = {270, 80}});
  return kit::Picture(face, picture,
                      {.at = {space::Gap, 0}, .size = {84, 84}, .anchor = anchor::Left})
      .object();
}

void AddTabs(Object& body, StatisticsDialog& statistics) {
  // The order of the choices gives the page indexes: Today is 0 and Overview is 1, which has to
  // agree with kOverviewPage.
  statistics.m_topToggles = kit::Segments(body, "topToggles",
                                          {.size = {kWidth, kTabHeight},
                                           .anchor = anchor::Top,
                                           .choices = {{.label = "Today"}, {.label = "Overview"}}});
  Object& page = AddTabPicture(*statistics.m_topToggles[0], "profile/day_page");
  // Left without text here; StatisticsDialog::Start writes the day of the month into it.
  statistics.m_textsDay = {
      kit::Label(page, "textsDay0", {.at = {0, -11}, .size = {60, 48}, .fontSize = 38})};
  AddTabPicture(*statistics.m_topToggles[1], "chart");
}

}  // namespace

Object& BuildStatisticsDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Statistics", .height = 1560});
  auto& statistics = dialog.root.Add<StatisticsDialog>();
  statistics.m_buttonClose = dialog.close;
  AddTabs(dialog.body, statistics);

  // Keeps the table clear of the tabs at the top and leaves the height of a button free at the
  // bottom.
  const Insets aroundList{.top = kTabHeight + space::Gap,
                          .bottom = space::ButtonHeight + space::Gap};
  statistics.m_tableView = kit::Fill(dialog.body, "tableView", aroundList).Add<UITableView>();
  AddCellTemplates(statistics);

  statistics.m_buttonReset = kit::Button(dialog.actions, "buttonReset",
                                         {.size = {420, space::ButtonHeight},
                                          .label = "Reset",
                                          .style = kit::Danger,
                                          .icon = "restart"});
  return dialog.root;
}
