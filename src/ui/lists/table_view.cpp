/*
 * Lays out rows of differing heights and keeps cells only for those that cross the view. The data
 * source gives the count and the cells, the delegate the heights, and offsets are found by adding
 * heights up from the first row. ReloadData starts afresh, while scrolling hides the rows that
 * left the window and extends the remaining run at both ends. Hidden cells wait in m_unusedCells
 * for the data source to take them again. The cells in use stay sorted by index, which the
 * extending relies on.
 */
#include "ui/lists/table_view.h"

#include <ranges>

#include "ui/lists/list_view.h"

namespace {

// Keeps the window just inside the first row, and tells a laid-out table from a reset one.
constexpr float kThreshold = 0.1f;

// From a row's pivot up to its top edge.
float Headroom(const Object& row) { return row.LocalRect().Max().y; }

// Downwards from the top of the content.
float TopOf(const UITableViewCell& cell) {
  // Positions grow upwards and offsets downwards, hence the minus. A row 100 high with its pivot
  // in the middle at y -250 has its top at 250 - 50 = 200.
  return -cell.object().AnchoredPosition().y - Headroom(cell.object());
}

void SetTop(Object& row, float top) {
  // Anchors the row to the content's top edge, the origin TopOf assumes, and leaves its horizontal
  // anchors alone.
  row.SetAnchors({row.AnchorMin().x, 1}, {row.AnchorMax().x, 1});
  row.SetAnchoredPosition({row.AnchoredPosition().x, -top - Headroom(row)});
}

bool IsGone(const Ref<UITableViewCell>& cell) { return !cell; }

}  // namespace

engine::ScrollView& UITableView::ScrollPane() {
  const Ref<engine::ScrollView> pane = object().Get<engine::ScrollView>();
  return pane ? *pane : object().Add<engine::ScrollView>();
}

Object& UITableView::Content() {
  Ref<Object>& content = ScrollPane().m_content;
  if (!content) {
    content = object().AddChild("content");
    content->SetAnchors(anchor::TopLeft, anchor::TopRight);
    content->SetPivot(anchor::Top);
  }
  return *content;
}

void UITableView::Start() {
  ScrollPane().onValueChanged.Add(this, &UITableView::OnScrollChanged);
  if (reloadOnStart) ReloadData();
}

void UITableView::OnDestroy() {
  // Unused cells hang under the scene's root, not under the table, so they have to be destroyed
  // here.
  for (const Ref<UITableViewCell>& cell : std::exchange(m_unusedCells, {})) {
    if (cell) cell->object().Destroy();
  }
}

int UITableView::RowCount() { return HasData() ? Datasource()->NumberOfCells(*this) : 0; }

float UITableView::RowHeight(int index) {
  return HasData() ? Delegate()->HeightForIndex(*this, index) : 0;
}

Vec2 UITableView::OffsetAtIndex(int index) {
  float offset = 0;
  // Adds up the rows before the index, so the row count itself gives the full height. Heights of
  // 100, 150 and 100 put row 2 at 250. Each call asks for all those heights again.
  for (int row = 0, end = std::min(index, RowCount()); row < end; ++row) offset += RowHeight(row);
  return {0, offset};
}

int UITableView::IndexFromOffset(float offset) {
  const int count = RowCount();
  float bottom = 0;
  for (int row = 0; row < count; ++row) {
    bottom += RowHeight(row);
    // Strictly greater, so an offset on a border belongs to the lower row: with heights of 100 and
    // 150, offset 100 is row 1. Past the end it is the last row, and an empty table gives -1.
    if (bottom > offset) return row;
  }
  return count - 1;
}

float UITableView::WindowOffset() {
  const float offset = GetOffset().y;
  if (offset < kThreshold) return kThreshold;
  // Content of 2000 in a view of 800 stops at 1200.1. Content of 300 there gives -499.9, and the
  // window then ends at 300.1, so it still reaches the last row.
  return std::min(offset, Content().Size().y - object().Size().y + kThreshold);
}

void UITableView::ReloadData() {
  if (!IsAlive()) return;
  ScrollPane().StopMovement();
  // The old cells go back first, so that the data source can hand them out again for the new rows.
  HideRowsIf([](int) { return true; });
  Content().SetSizeDelta({Content().SizeDelta().x, OffsetAtIndex(RowCount()).y});
  // After the content has its new height, which WindowOffset reads.
  ShowWindow(WindowOffset());
  m_inited = true;
}

void UITableView::OnScrollChanged(Vec2) {
  const float offset = KeepWithinLimits(WindowOffset());
  // Rows are laid out again only if the offset or the view's height changed; the delegate hears of
  // every scroll event.
  if (!engine::Approximately(offset, m_offsetY) || m_windowHeight != object().Size().y) {
    ShowWindow(offset);
  }
  if (Delegate()) Delegate()->OnScrollChanged(GetOffset());
}

float UITableView::KeepWithinLimits(float offset) {
  float limited = offset;
  if (m_limitedRangeTop != kNoLimit) limited = std::max(limited, m_limitedRangeTop);
  // Applied after the top limit, so the bottom one wins if the two cross.
  if (m_limitedRangeBottom != kNoLimit) limited = std::min(limited, m_limitedRangeBottom);
  if (limited != offset) Content().SetAnchoredPosition({0, limited});
  return limited;
}

void UITableView::ShowWindow(float offset) {
  m_offsetY = offset;
  m_windowHeight = object().Size().y;
  const int first = IndexFromOffset(offset);
  const int last = IndexFromOffset(offset + m_windowHeight);
  // An empty table has no row to show, and the data source is not asked for one.
  if (first < 0) return;

  // Hiding comes before showing, so that cells which just left can serve the rows coming in.
  HideRowsIf([&](int index) { return index < first || index > last; });
  m_minIndex = first;
  m_maxIndex = last;
  // Nothing is left after a reload or a long jump, so there is no neighbour to build on and the
  // top is added up from the first row.
  if (m_usedCells.empty()) return ShowRowsDownwards(first, last, OffsetAtIndex(first).y);

  const UITableViewCell& head = *m_usedCells.front();
  const UITableViewCell& tail = *m_usedCells.back();
  // Going from rows 3 to 7 to a window of 5 to 9, rows 5 to 7 stay where they are and only 8 and 9
  // are added, below the tail.
  ShowRowsUpwards(head.index - 1, first, TopOf(head));
  ShowRowsDownwards(tail.index + 1, last, TopOf(tail) + RowHeight(tail.index));
}

void UITableView::ShowRowsDownwards(int first, int last, float top) {
  for (int index = first; index <= last; ++index) {
    // A row for which the data source gives no cell takes no room here; the next one gets the same
    // top.
    if (ShowRow(index, top)) top += RowHeight(index);
  }
}

void UITableView::ShowRowsUpwards(int last, int first, float bottom) {
  for (int index = last; index >= first; --index) {
    const float top = bottom - RowHeight(index);
    if (ShowRow(index, top)) bottom = top;
  }
}

bool UITableView::ShowRow(int index, float top) {
  const Ref<UITableViewCell> cell = Datasource()->CellForIndex(*this, index);
  if (!cell) return false;
  cell->index = index;
  cell->SetEnabled(true);
  // Parented before it is placed, since its anchors refer to the parent.
  cell->object().SetParent(Content());
  SetTop(cell->object(), top);
  // The cell is placed but not yet listed, so a handler that calls CellAtIndex for this row does
  // not get it.
  eventCellWillAppear(*cell);
  const auto isLater = [index](const auto& other) { return other->index > index; };
  // Goes in before the first cell with a higher index, which keeps the list sorted whichever way
  // rows are added.
  m_usedCells.insert(std::ranges::find_if(m_usedCells, isLater), cell);
  return true;
}

void UITableView::HideRowsIf(const std::function<bool(int index)>& shouldHide) {
  std::erase_if(m_usedCells, IsGone);
  // The loop walks a copy, because it removes cells from the list itself as it goes.
  const auto cells = m_usedCells;
  // From last to first, so that the topmost cell ends up at the back of the unused list, where
  // DequeueReusableCell takes from. After a reload the first row can get its old cell back.
  for (const Ref<UITableViewCell>& cell : cells | std::views::reverse) {
    if (!shouldHide(cell->index)) continue;
    cell->index = -1;
    cell->object().SetParent(Scene::Root());
    cell->SetEnabled(false);
    eventCellWillDisappear(*cell);
    m_unusedCells.push_back(cell);
    std::erase(m_usedCells, cell);
  }
}

Ref<UITableViewCell> UITableView::DequeueReusableCell() {
  std::erase_if(m_unusedCells, IsGone);
  if (m_unusedCells.empty()) return nullptr;
  const Ref<UITableViewCell> cell = m_unusedCells.back();
  m_unusedCells.pop_back();
  return cell;
}

Ref<UITableViewCell> UITableView::DequeueReusableCellWithIdentifier(std::string_view identifier) {
  // Destroyed cells are skipped here rather than removed. The match nearest the front is taken,
  // the one that has waited longest.
  const auto found = std::ranges::find_if(
      m_unusedCells, [&](const auto& cell) { return cell && cell->identifier == identifier; });
  if (found == m_unusedCells.end()) return nullptr;
  const Ref<UITableViewCell> cell = *found;
  m_unusedCells.erase(found);
  return cell;
}

Ref<UITableViewCell> UITableView::CellAtIndex(int index) const {
  const auto found = std::ranges::find_if(
      m_usedCells, [index](const auto& cell) { return cell && cell->index == index; });
  return found == m_usedCells.end() ? nullptr : *found;
}

Ref<UITableViewCell> UITableView::HeadCellInSight() const {
  return m_usedCells.empty() ? nullptr : m_usedCells.front();
}

Ref<UITableViewCell> UITableView::TailCellInSight() const {
  return m_usedCells.empty() ? nullptr : m_usedCells.back();
}

Vec2 UITableView::MaxOffset() {
  const float x = Content().SizeDelta().x - object().SizeDelta().x;
  if (!m_inited && !HasData()) return {x, 0};
  // Once laid out, the content already has the full height; before that it is added up from the
  // rows.
  const float height = m_inited ? Content().SizeDelta().y : OffsetAtIndex(RowCount()).y;
  return {x, height - object().Size().y};
}

void UITableView::ScrollToOffset(Vec2 offset) {
  // Content that is smaller than the view has a negative maximum and belongs at the start.
  const Vec2 max = MaxOffset();
  Content().SetAnchoredPosition(
      {std::min(offset.x, std::max(max.x, 0.0f)), std::min(offset.y, std::max(max.y, 0.0f))});
}

void UITableView::ScrollToIndex(int index) {
  // The next row's offset is this row's bottom. With rows of 200 and a view of 800, index 5 spans
  // 1000 to 1200 and scrolls to 400.
  ScrollToOffset({0, Korva::ScrollShowingWhole(OffsetAtIndex(index).y, OffsetAtIndex(index + 1).y,
                                               object().Size().y)});
}

void UITableView::SetLImitedRange(float top, float bottom) {
  // Only stored here; the limits take effect at the next scroll event. Passing kNoLimit frees that
  // side.
  m_limitedRangeTop = top;
  m_limitedRangeBottom = bottom;
}
