/*
 * Builds the more-games dialog around a scroll area as large as the dialog's body, and gives the
 * page a builder for its empty rows.
 */
#include "platform/share/more_game_cell.h"
#include "platform/share/more_game_page.h"
#include "ui/kit/kit.h"

namespace {

// A row is one gap taller than a cell, which keeps the rows apart.
constexpr Vec2 kRowSize{880, MoreGameCell::kSize.y + kit::space::Gap};

Object& BuildRow(Object& parent) {
  return kit::Box(parent, "goCell", {.size = kRowSize, .anchor = anchor::Top});
}

}  // namespace

Object& BuildMoreGamePage(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "More Games", .height = 1560, .width = 996});
  auto& page = dialog.root.Add<MoreGamePage>();
  page.m_scrollRect = kit::ScrollArea(dialog.body, "scrollRect", {.size = dialog.body.Size()});
  page.m_goCell = BuildRow;
  page.m_buttonClose = dialog.close;
  return dialog.root;
}
