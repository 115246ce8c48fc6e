/*
 * Keeps the developer labels, each stamped with the frame that last asked for it. ShowScreenLabel
 * renews an identical label or adds a new one; DropOldScreenLabels removes those the present frame
 * has not shown, so it belongs after the frame's last ShowScreenLabel and before
 * PaintScreenLabels. The looks are marked as changed only when a label is added or removed.
 */
#include "engine/ui/screen_label.h"

#include "engine/core/per_run.h"
#include "engine/render/painter.h"
#include "engine/scene/changes.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

struct Label {
  Rect area;
  std::unique_ptr<Text> text;
  int64_t frame = 0;
};
PerRun<std::vector<Label>> s_labels;

void DropLabelsBefore(int64_t frame) {
  if (std::erase_if(*s_labels, [frame](const Label& label) { return label.frame < frame; }) > 0) {
    Changes::MarkLooks();
  }
}

}  // namespace

void ShowScreenLabel(const Rect& area, std::string text, float size, Color color) {
  const int64_t frame = Time::FrameCount();
  // Labels of the previous frame stay for now, since the call that renews them may still come: in
  // frame 10, stamps of 8 and below go.
  DropLabelsBefore(frame - 1);
  // Showing the same label again is no reason to draw.
  for (Label& label : *s_labels) {
    if (label.area == area && label.text->GetText() == text && label.text->Style().size == size &&
        label.text->GetColor() == color) {
      label.frame = frame;
      return;
    }
  }
  auto graphic =
      std::make_unique<Text>(std::move(text), TextStyle{.size = size,
                                                        .align = Align::Left,
                                                        .verticalAlign = VerticalAlign::Bottom,
                                                        .shrinkToFit = false,
                                                        .richText = false});
  graphic->SetColor(color);
  s_labels->push_back({area, std::move(graphic), frame});
  Changes::MarkLooks();
}

void DropOldScreenLabels() { DropLabelsBefore(Time::FrameCount()); }

void PaintScreenLabels(Painter& painter) {
  for (const Label& label : *s_labels) {
    painter.Paint(*label.text, {.rect = label.area, .clip = {{}, Screen::Size()}});
  }
}

}  // namespace engine
