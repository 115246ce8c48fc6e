/*
 * Supplies the geometry of a grid to the base list: how many items make a line, which item comes
 * first in view, where each one goes and how long the content is. Item objects are kept by slot,
 * made when a slot is first asked for and reused as the list scrolls. The other calculations rest
 * on the item size and the items per line, so Init has to measure before they run.
 */
#include "ui/lists/grid_list_view.h"

namespace Korva {
namespace {

// The lines that are partly in view at either end.
constexpr int kSpareLines = 2;
// Rounds down, so 1000 over a step of 240 is 4. A step of zero gives 0 instead of a division by
// zero.
int WholeTimes(float length, float step) { return step > 0 ? static_cast<int>(length / step) : 0; }

}  // namespace

void UGridListView::Init() {
  // The base comes first: it sets the content, into which measuring instantiates an item, and the
  // pane size used below.
  IUListView::Init();
  MeasureItem();
  const Vec2 step = m_itemSize + spacing;
  const int perRow = m_MaxRow > 0 ? m_MaxRow : WholeTimes(m_scrollPaneSize.x, step.x);
  const int perColumn = m_MaxCol > 0 ? m_MaxCol : WholeTimes(m_scrollPaneSize.y, step.y);
  if (perRow <= 0 || perColumn <= 0) {
    engine::LogError("ScrollPane size is too small to contain even one item");
  }
  // At least one, since the other methods divide by these.
  m_numPerRow = std::max(perRow, 1);
  m_numPerColumn = std::max(perColumn, 1);
}

void UGridListView::MeasureItem() {
  const Object& item = GetItemSceneObject(0);
  const Ref<IUListItemView> view = item.Get<IUListItemView>();
  m_itemSize = view ? view->GetItemSize(-1) : item.Size();
}

void UGridListView::ResetTemplate(int count, int index, bool isInit) {
  for (const Ref<Object>& item : std::exchange(m_items, {})) item->Destroy();
  m_itemTemplateIndex = index;
  // Clearing the flag makes SetDataCount run Init again, which measures and counts the items per
  // line anew. Otherwise only the item size is measured, and the items per line stay as they were.
  if (isInit) m_initialized = false;
  if (m_initialized) MeasureItem();
  SetDataCount(count);
}

int UGridListView::GetMaxShowItemNum() const {
  // A pane of 1000 with items of 240 gives 4 + 2 = 6 lines, so 24 slots at 4 per line.
  return ItemsPerLine() * (WholeTimes(Along(m_scrollPaneSize), Along(m_itemSize)) + kSpareLines);
}

int UGridListView::GetStartIndex() const {
  const Vec2 position = content->AnchoredPosition();
  const float scrolled = IsVertical() ? position.y + padding.y : padding.x - position.x;
  const int start = ItemsPerLine() * WholeTimes(scrolled, Along(m_itemSize + spacing));
  return start >= 0 && start < GetDataCount() ? start : 0;
}

Vec2 UGridListView::GetContentSize() const {
  // Rounds up, so that a last line partly filled counts: 10 items at 4 per line take 3 lines.
  const int lines = (GetDataCount() + ItemsPerLine() - 1) / ItemsPerLine();
  const float length = std::abs(Along(padding)) + Along(m_itemSize) * lines +
                       Along(spacing) * std::max(lines - 1, 0);
  return IsVertical() ? Vec2{m_scrollPaneSize.x, length} : Vec2{length, m_scrollPaneSize.y};
}

Vec2 UGridListView::GetItemAnchorPos(int index) const {
  const auto line = static_cast<float>(index / ItemsPerLine());
  const auto place = static_cast<float>(index % ItemsPerLine());
  const Vec2 cell = IsVertical() ? Vec2{place, -line} : Vec2{line, -place};
  // The centre of the first item, measured from the content's centre. It depends on the content's
  // current size, which Refresh therefore sets before it places items.
  const Vec2 first = (content->Size() - m_itemSize) * Vec2{-0.5f, 0.5f};
  return first + (m_itemSize + spacing) * cell + padding;
}

Object& UGridListView::GetItemSceneObject(int slot) {
  while (slot >= std::ssize(m_items)) {
    m_items.emplace_back(Instantiate(itemTemplate.at(m_itemTemplateIndex), *content));
  }
  return *m_items[slot];
}

void UGridListView::HideNonuseableItems() {
  for (int slot = GetDataCount(); slot < std::ssize(m_items); ++slot) {
    m_items[slot]->SetActive(false);
  }
}

void UGridListView::Jump2Index(int index, float aniTime, Action onComplete) {
  if (!IsVertical() || GetDataCount() == 0) {
    return IUListView::Jump2Index(index, aniTime, std::move(onComplete));
  }
  // The row it jumps to shows whole, so that no list opens on a row cut in half.
  const float range = GetContentSize().y - m_scrollPaneSize.y;
  const float rowTop =
      static_cast<float>(index / m_numPerRow) * (m_itemSize.y + spacing.y) - padding.y;
  const float scroll = ScrollShowingWhole(rowTop, rowTop + m_itemSize.y, m_scrollPaneSize.y);
  // Normalised positions run from 1 at the top to 0 at the foot: a scroll of 300 in a range of
  // 1200 is 0.75. Content that fits the pane has no range and stays at 1.
  JumpTo(range > 0 ? 1 - std::min(scroll, range) / range : 1, aniTime, std::move(onComplete));
}

}  // namespace Korva
