/*
 * Builds the languages dialog and the three kinds of table row. BuildLanguagesDialog creates the
 * frame and hands the row builders to LanguagesDialog as templates, from which the table makes its
 * cells on demand. Each builder adds a LanguageTableCell and sets just the parts its kind has; the
 * rest stay empty, which the cell's methods allow for.
 */
#include "profile/settings/languages_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

// Each row height is used twice, for the cell's own box and for the template that HeightForIndex
// reads. Sharing the constant keeps the table's spacing equal to what is drawn.
constexpr float kWidth = 824;
constexpr float kTitleHeight = 84;
constexpr float kLanguageHeight = 112;
constexpr float kSeparatorHeight = 14;

LanguageTableCell& AddCell(Object& parent, LanguageCellType type, float height) {
  return kit::Box(parent, NameOf(type), {.size = {kWidth, height}}).Add<LanguageTableCell>();
}

// A title gets no button, so it does not answer taps.
Object& BuildGroupTitle(Object& parent) {
  LanguageTableCell& cell = AddCell(parent, LanguageCellType::GroupTitle, kTitleHeight);
  cell.m_textName = kit::Label(cell.object(), "textName",
                               {.at = {0, -4},
                                .size = {kWidth - 2 * space::Gap, 56},
                                .fontSize = kit::font::Small,
                                .color = color::SoftInk,
                                .align = kit::Align::Left});
  return cell.object();
}

Object& BuildLanguage(Object& parent) {
  // The ring's box and the tick share this place, so that the tick appears where the empty ring
  // was.
  constexpr kit::Place kMark{.at = {-space::Gap, 3}, .size = {80, 80}, .anchor = anchor::Right};
  LanguageTableCell& cell = AddCell(parent, LanguageCellType::Language, kLanguageHeight);
  cell.m_buttonMain = kit::BareButton(cell.object(), "buttonMain", {.size = cell.object().Size()});
  Object& card = kit::Card(kit::FaceOf(*cell.m_buttonMain), "card");
  cell.m_textName = kit::Label(card, "textName",
                               {.at = {space::Margin, 3},
                                .size = {640, 84},
                                .anchor = anchor::Left,
                                .fontSize = 44,
                                .align = kit::Align::Left});
  kit::Picture(kit::Box(card, "slot", kMark), "ring", {.size = {60, 60}, .color = color::Edge});

  // The outline and the tick hang under one object, so the single SetActive in SetData shows or
  // hides both.
  cell.m_goChecker =
      kit::Panel(card, "goChecker", {.color = color::Go, .surface = kit::Surface::Outline})
          .object();
  kit::Picture(*cell.m_goChecker, "tick", {kMark.at, kMark.size, kMark.anchor});
  return cell.object();
}

Object& BuildSeparator(Object& parent) {
  return AddCell(parent, LanguageCellType::Separator, kSeparatorHeight).object();
}

}  // namespace

Object& BuildLanguagesDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Language", .height = 1560});
  auto& languages = dialog.root.Add<LanguagesDialog>();
  languages.m_buttonClose = dialog.close;
  // The bottom margin leaves room for the OK button, which stands outside the scrolling table.
  languages.m_tableView =
      kit::Fill(dialog.body, "tableView", {.bottom = space::ButtonHeight + space::Gap})
          .Add<UITableView>();
  // Keyed by kind and looked up with at(), so a new kind of row needs an entry here as well as a
  // builder.
  languages.m_cellTemplates = {
      {LanguageCellType::GroupTitle, {BuildGroupTitle, kTitleHeight}},
      {LanguageCellType::Language, {BuildLanguage, kLanguageHeight}},
      {LanguageCellType::Separator, {BuildSeparator, kSeparatorHeight}},
  };
  languages.m_buttonOK = kit::Button(dialog.actions, "buttonOK", {.label = "OK"});
  return dialog.root;
}
