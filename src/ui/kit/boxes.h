#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/style.h"

namespace kit {

// Every widget's options begin with these three. The widget's own `anchor` point lies `at` (y up)
// from the same point of its parent: {.at = {30, -20}, .anchor = anchor::TopLeft} is 30 in from
// the left and 20 down from the top. Widgets turn and scale about their centres.
struct Place {
  Vec2 at;
  Vec2 size;
  Vec2 anchor = anchor::Center;
};

template <class Options>
Place PlaceOf(const Options& options) {
  return {options.at, options.size, options.anchor};
}

void Put(Object& object, const Place& place);

// Empty objects: at a place, and following the parent's rectangle.
Object& Box(Object& parent, std::string name, const Place& place = {});
Object& Fill(Object& parent, std::string name, Insets margins = {});

// These place their active children themselves, so a child needs only a size.
struct LineOptions {
  Vec2 at;
  Vec2 size;
  Vec2 anchor = anchor::Center;
  float spacing = space::Gap;
  Vec2 alignment = anchor::Center;
};
Object& Row(Object& parent, std::string name, const LineOptions& options = {});
Object& Column(Object& parent, std::string name, const LineOptions& options = {});

struct GridOptions {
  Vec2 at;
  Vec2 size;
  Vec2 anchor = anchor::Center;
  int columns = 3;
  Vec2 cell;
  Vec2 spacing{space::Gap, space::Gap};
};
Object& Grid(Object& parent, std::string name, const GridOptions& options);

// A vertical scroll view with an empty m_content of its width, for a list or table view to fill.
engine::ScrollView& ScrollArea(Object& parent, std::string name, const Place& place);
// The same with a content that stacks its children and grows with them.
engine::ScrollView& ScrollColumn(Object& parent, std::string name, const LineOptions& options);

}  // namespace kit
