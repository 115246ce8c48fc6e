/*
 * Builds the empty objects that other widgets stand on and places them by one rule, held in Put.
 * Box makes a child and calls Put; rows, columns, grids and scroll areas are a Box with a layout
 * or a ScrollView added, while Fill stretches with its parent instead.
 */
#include "ui/kit/boxes.h"

#include "engine/ui/layout.h"

namespace kit {
namespace {

using engine::LinearLayout;

Object& Line(Object& parent, std::string name, const LineOptions& options,
             LinearLayout::Direction direction) {
  Object& line = Box(parent, std::move(name), PlaceOf(options));
  line.Add<LinearLayout>(LinearLayout::Options{
      .direction = direction, .spacing = options.spacing, .alignment = options.alignment});
  return line;
}

}  // namespace

void Put(Object& object, const Place& place) {
  object.SetAnchor(place.anchor);
  object.SetSizeDelta(place.size);
  // The position set here is that of the pivot, so the way from the widget's own anchor point to
  // its pivot is added. A box of 100 by 40 with a centred pivot, at {30, -20} from the top left,
  // gets {30 + 50, -20 - 20} = {80, -40}.
  object.SetAnchoredPosition(place.at + (object.Pivot() - place.anchor) * place.size);
}

Object& Box(Object& parent, std::string name, const Place& place) {
  Object& box = parent.AddChild(std::move(name));
  Put(box, place);
  return box;
}

Object& Fill(Object& parent, std::string name, Insets margins) {
  Object& box = parent.AddChild(std::move(name));
  box.Stretch(margins);
  return box;
}

Object& Row(Object& parent, std::string name, const LineOptions& options) {
  return Line(parent, std::move(name), options, LinearLayout::Direction::Horizontal);
}

Object& Column(Object& parent, std::string name, const LineOptions& options) {
  return Line(parent, std::move(name), options, LinearLayout::Direction::Vertical);
}

Object& Grid(Object& parent, std::string name, const GridOptions& options) {
  Object& grid = Box(parent, std::move(name), PlaceOf(options));
  grid.Add<engine::GridLayout>(engine::GridLayout::Options{
      .columns = options.columns, .cellSize = options.cell, .spacing = options.spacing});
  return grid;
}

engine::ScrollView& ScrollArea(Object& parent, std::string name, const Place& place) {
  Object& view = Box(parent, std::move(name), place);
  view.SetClipsChildren(true);
  Object& content = view.AddChild("content");
  // Comes before Put, which reads the pivot: with pivot and anchor equal, the offset there is
  // zero.
  content.SetPivot(anchor::Top);
  Put(content, {.size = place.size, .anchor = anchor::Top});

  auto& scroll = view.Add<engine::ScrollView>();
  scroll.m_content = content;
  return scroll;
}

engine::ScrollView& ScrollColumn(Object& parent, std::string name, const LineOptions& options) {
  auto& scroll = ScrollArea(parent, std::move(name), PlaceOf(options));
  // The content's pivot is at its top, so fitting it to its children lengthens it downwards.
  scroll.m_content->Add<LinearLayout>(
      LinearLayout::Options{.spacing = options.spacing,
                            .padding = {.top = space::Tight, .bottom = space::Tight},
                            .alignment = anchor::Top,
                            .fitToContent = true});
  return scroll;
}

}  // namespace kit
