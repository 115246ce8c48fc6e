/*
 * SetLayout places the children in order along x: with LayoutType::Right and an offset of 50, at
 * 0, -50 and -100.
 */
#include "ui/components/automatic_layout.h"

void AutomaticLayout::SetLayout() {
  const float step = m_type == LayoutType::Left ? m_offset : -m_offset;
  int index = 0;
  for (Object* child : object().Children()) {
    child->SetAnchor(anchor::Center);
    child->SetPivot(anchor::Center);
    child->SetAnchoredPosition({step * index++, 0});
  }
}
