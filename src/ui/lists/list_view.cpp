/*
 * Shows a long list through a limited set of item objects. The first SetDataCount runs Init, which
 * ties the scroll view and the content together; Refresh then sizes the content and fills the
 * slots from the first index in view. Scroll events come back through OnValueChanged, which
 * refreshes only when that first index changes. Subclasses supply the geometry and the item
 * objects, and taps are matched against that same geometry.
 */
#include "ui/lists/list_view.h"

#include "engine/scene/screen.h"

namespace Korva {

void IUListView::Init() {
  if (!m_ScrollPane) m_ScrollPane = object().Get<engine::ScrollView>();
  if (!m_ScrollPane) m_ScrollPane = object().Add<engine::ScrollView>();
  m_ScrollPane->onValueChanged.Add(this, &IUListView::OnValueChanged);
  m_ScrollPane->m_vertical = IsVertical();
  m_ScrollPane->m_horizontal = !IsVertical();

  // Content given by the caller wins over the scroll view's own, and a new child is the last
  // resort. The choice is written back to the scroll view below.
  if (!content) content = m_ScrollPane->m_content;
  if (!content) content = object().AddChild("content");
  content->SetAnchor(anchor::TopLeft);
  content->SetPivot(anchor::TopLeft);
  content->SetAnchoredPosition({});
  content->SetScale(1);
  m_ScrollPane->m_content = content;
  m_ScrollPane->StopMovement();

  // Read here and not on later refreshes, so a view resized afterwards is still laid out for its
  // old size.
  m_scrollPaneSize = object().Size();
  object().SetClipsChildren(needMask);
  m_initialized = true;
}

void IUListView::SetDataCount(int count) {
  if (!m_initialized) Init();
  // No start index equals -1, so the next scroll event refreshes even if the first item is the
  // same.
  m_lastStartIndex = -1;
  m_count = std::max(count, 0);
  Refresh();
}

void IUListView::ForceUpdateList() {
  if (!m_initialized) return;
  Refresh();
  m_lastStartIndex = GetStartIndex();
}

void IUListView::OnValueChanged(Vec2) {
  const int start = GetStartIndex();
  if (start >= 0 && start != m_lastStartIndex) ForceUpdateList();
}

int IUListView::ShownCount(int start) const {
  // Near the end fewer items are left than slots: with 10 items, a start of 8 and 24 slots, 2 are
  // shown.
  return std::min(GetMaxShowItemNum(), m_count - start);
}

void IUListView::Refresh() {
  const Vec2 size = GetContentSize();
  AdjustViewportSize(size);
  // Before any item is placed, since positions are measured from the content's centre.
  content->SetSizeDelta(size);

  const int start = std::max(GetStartIndex(), 0);
  // Runs over all slots, not just the filled ones, so that those left over from a longer list are
  // switched off.
  for (int slot = 0; slot < GetMaxShowItemNum(); ++slot) {
    Object& item = GetItemSceneObject(slot);
    slot < ShownCount(start) ? ShowItem(item, start + slot) : item.SetActive(false);
  }
  HideNonuseableItems();

  // With 20 items and 7 slots there are 15 steps: start 0 reports 1/15, and 14 or more reports 1.
  const int steps = std::max(GetDataCount() + 2 - GetMaxShowItemNum(), 1);
  OnProgress(engine::Clamp01(static_cast<float>(start + 1) / steps));
}

void IUListView::ShowItem(Object& item, int index) {
  item.SetActive(true);
  item.SetAnchor(anchor::Center);
  item.SetPivot(anchor::Center);
  item.SetAnchoredPosition(GetItemAnchorPos(index));
  item.SetScale(1);
  // Last, so that the callback can override the placement and scale set above.
  if (m_CellRenderer) m_CellRenderer(item, index);
}

Vec2 IUListView::normalizedPosition() const {
  return m_ScrollPane ? m_ScrollPane->NormalizedPosition() : anchor::TopLeft;
}

float ScrollShowingWhole(float rowTop, float rowBottom, float viewHeight) {
  // In a view of 800, a row from 900 to 1100 gives 300, one from 100 to 300 gives 0, and a tall
  // one from 500 to 1500 gives 500, its own top.
  return std::max(std::min(rowBottom - viewHeight, rowTop), 0.0f);
}

void IUListView::Jump2Index(int index, float aniTime, Action onComplete) {
  // At least 1, so a list of one item does not divide by zero.
  const int lastIndex = std::max(GetDataCount() - 1, 1);
  JumpTo(static_cast<float>(index) / lastIndex, aniTime, std::move(onComplete));
}

void IUListView::JumpTo(float position, float aniTime, Action onComplete) {
  if (GetDataCount() == 0) return RunOnce(onComplete);

  const Vec2 from = normalizedPosition();
  Vec2 to = from;
  (IsVertical() ? to.y : to.x) = std::clamp(position, kJumpMargin, 1 - kJumpMargin);
  // Only the coordinate along the list differs between the two ends, so the other keeps its value.
  // The target stays between 0.001 and 0.999.
  const Tween jump = tween::Value(*this, 0, 1, aniTime, [this, from, to](float progress) {
    m_ScrollPane->SetNormalizedPosition(engine::Lerp(from, to, progress));
  });
  if (onComplete) jump.OnComplete(std::move(onComplete));
}

void IUListView::OnPointerClick(const engine::PointerEvent& event) {
  const bool scrolled =
      Distance(event.position, event.pressPosition) > engine::Input::DragThreshold();
  if (!m_initialized || scrolled) return;

  // Taken from the content's centre, the origin that GetItemAnchorPos uses, so the two can be
  // compared.
  const Vec2 point = content->WorldToLocal(engine::Screen::ScreenToWorld(event.position)) -
                     content->LocalRect().Center();
  const int start = std::max(GetStartIndex(), 0);
  // Only the items now shown are tested, and a tap in the spacing between them clicks nothing.
  for (int index = start; index < start + ShownCount(start); ++index) {
    const Vec2 size = GetItemSize(index);
    if (Rect{GetItemAnchorPos(index) - size / 2, size}.Contains(point)) return OnClick(index);
  }
}

}  // namespace Korva
