#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "ui/lists/grid_list_view.h"
#include "ui/lists/table_view.h"

namespace {

using Korva::UGridListView;

constexpr Vec2 kItem{200, 100};

Object& AddView(Vec2 size) {
  Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
  Object& view = canvas.AddChild("list");
  view.SetSize(size);
  return view;
}

class GridTest : public EngineTest {
 protected:
  UGridListView& MakeGrid(Vec2 viewSize, int perRow = 0) {
    UGridListView& grid = AddView(viewSize).Add<UGridListView>();
    grid.itemTemplate = {[](Object& parent) -> Object& {
      Object& item = parent.AddChild("item");
      item.SetSize(kItem);
      return item;
    }};
    grid.m_MaxRow = perRow;
    grid.spacing = {10, 20};
    grid.padding = {0, -30};
    grid.SetCellRenderer([this](Object& item, int index) {
      m_rendered.push_back(index);
      m_placeOf[index] = item.AnchoredPosition();
    });
    RunFrames();
    return grid;
  }

  static std::vector<Object*> Items(const UGridListView& grid) { return grid.content->Children(); }
  static int ActiveItems(const UGridListView& grid) {
    return static_cast<int>(
        std::ranges::count_if(Items(grid), [](const Object* item) { return item->IsActive(); }));
  }
  void ScrollTo(UGridListView& grid, float y) {
    grid.content->SetAnchoredPosition({0, y});
    RunFrames(2);
  }

  std::vector<int> m_rendered;
  std::map<int, Vec2> m_placeOf;
};

TEST_F(GridTest, LaysItemsOutInRowsFromTheTopLeft) {
  UGridListView& grid = MakeGrid({880, 500}, 4);
  grid.SetDataCount(10);

  // Three rows under a padding of 30.
  const float height = 30 + 3 * kItem.y + 2 * 20;
  EXPECT_EQ(grid.content->Size(), Vec2(880, height));
  EXPECT_EQ(m_rendered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Item 5: second row, second column; positions are of centres from the content's centre.
  EXPECT_EQ(m_placeOf[5], Vec2(210 - (880 - kItem.x) / 2, (height - kItem.y) / 2 - 120 - 30));
  // As many slots as five rows of the view plus the two at the ends.
  EXPECT_EQ(std::ssize(Items(grid)), 4 * (5 + 2));
  EXPECT_EQ(ActiveItems(grid), 10);

  m_rendered.clear();
  grid.SetDataCount(0);
  EXPECT_THAT(m_rendered, testing::IsEmpty());
  EXPECT_EQ(ActiveItems(grid), 0);
  EXPECT_EQ(grid.content->Size().y, 30);
}

TEST_F(GridTest, RefillsOnlyWhenTheFirstRowInSightChanges) {
  UGridListView& grid = MakeGrid({880, 240}, 4);
  grid.SetDataCount(40);
  RunFrames(2);  // The resized content reports once, which refills from the first row.
  m_rendered.clear();

  ScrollTo(grid, 50);  // Within the first row, with the padding.
  EXPECT_THAT(m_rendered, testing::IsEmpty());

  ScrollTo(grid, 130);  // (130 - 30) / 120 passes no row yet...
  EXPECT_THAT(m_rendered, testing::IsEmpty());
  ScrollTo(grid, 160);  // ...but (160 - 30) / 120 does.
  ASSERT_FALSE(m_rendered.empty());
  EXPECT_EQ(m_rendered.front(), 4);
}

TEST_F(GridTest, AViewTooNarrowForOneItemSaysSoAndShowsOneARow) {
  UGridListView& grid = MakeGrid({120, 500});
  grid.SetDataCount(3);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("ScrollPane size is too small to contain even one item"));
  EXPECT_EQ(m_rendered, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m_placeOf[1].x, m_placeOf[0].x);
  EXPECT_LT(m_placeOf[1].y, m_placeOf[0].y);
}

TEST_F(GridTest, AJumpShowsItsRowWholeAndAlwaysCallsBack) {
  UGridListView& grid = MakeGrid({880, 240}, 4);
  int called = 0;

  grid.SetDataCount(0);
  const Vec2 before = grid.normalizedPosition();
  grid.Jump2Index(3, 0.3f, [&] { ++called; });
  Wait(0.5f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(grid.normalizedPosition(), before);

  // Rows 100 high, 20 apart, under a padding of 30, in a view 240 high.
  struct Case {
    int count, index;
    float scroll;  // Down from the top.
  };
  const Case cases[] = {
      // Four rows: the second is in the first screenful, so the first stays whole too.
      {16, 4, 250 - 240},
      {16, 0, 0},
      // Ten rows: the sixth ends at the view's foot, and the last row at the list's end.
      {40, 21, 730 - 240},
      {40, 39, 1210 - 240},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.index);
    grid.SetDataCount(each.count);
    grid.Jump2Index(each.index, 0.3f, [&] { ++called; });
    Wait(0.5f);
    // Within the hair's breadth that a jump keeps from either end.
    EXPECT_NEAR(grid.content->AnchoredPosition().y, each.scroll, 1);
  }
  EXPECT_EQ(called, 1 + std::ssize(cases));
}

// Rows of the given heights in a view 120 high.
class TableTest : public EngineTest,
                  public UITableViewDataSource,
                  public UITableViewDelegate,
                  public engine::Owner {
 protected:
  TableTest() {
    m_table = AddView({400, 120}).Add<UITableView>();
    m_table->SetDatasource(this);
    m_table->SetDelegate(this);
    m_table->eventCellWillAppear.Add(this, [this](UITableViewCell& cell) {
      m_events.push_back("+" + std::to_string(cell.index));
    });
    // A row that leaves has already given up its index.
    m_table->eventCellWillDisappear.Add(this, [this](UITableViewCell& cell) {
      m_events.push_back("-" + std::to_string(cell.index));
    });
  }

  int NumberOfCells(UITableView&) override { return static_cast<int>(m_heights.size()); }
  float HeightForIndex(UITableView&, int index) override { return m_heights.at(index); }
  Ref<UITableViewCell> CellForIndex(UITableView& table, int index) override {
    auto& cell = table.DequeueOrCreate<UITableViewCell>(
        [](Object& parent) -> Object& {
          Object& row = parent.AddChild("row");
          row.Add<UITableViewCell>();
          return row;
        },
        "row");
    cell.object().SetSize({400, m_heights.at(index)});
    return cell;
  }

  std::vector<int> Visible() const {
    std::vector<int> rows;
    for (const Ref<UITableViewCell>& cell : m_table->GetVisibleCells()) rows.push_back(cell->index);
    return rows;
  }
  float TopOf(int index) const {
    const Object& row = m_table->CellAtIndex(index)->object();
    return -(row.AnchoredPosition().y + row.LocalRect().Max().y);
  }
  void ScrollTo(float y) {
    m_table->Content().SetAnchoredPosition({0, y});
    RunFrames(2);
  }

  Ref<UITableView> m_table;
  std::vector<float> m_heights = {100, 50, 100};
  std::vector<std::string> m_events;
};

TEST_F(TableTest, ShowsTheRowsInSightAtTheirOffsets) {
  RunFrames();  // Reloads as it starts.
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1}));
  EXPECT_EQ(TopOf(1), 100);
  EXPECT_EQ(m_table->Content().Size().y, 250);

  m_table->ScrollToIndex(2);
  EXPECT_EQ(m_table->GetOffset().y, 150 - 120 + 100);
  EXPECT_EQ(m_table->MaxOffset().y, 130);
  const Object* firstRow = &m_table->CellAtIndex(0)->object();
  RunFrames(2);
  EXPECT_EQ(Visible(), (std::vector<int>{1, 2}));
  EXPECT_EQ(TopOf(2), 150);
  EXPECT_EQ(m_events, (std::vector<std::string>{"+0", "+1", "--1", "+2"}));
  EXPECT_EQ(&m_table->CellAtIndex(2)->object(), firstRow);  // The row that left came back.
}

TEST_F(TableTest, RowsWaitForReuseByKind) {
  RunFrames();
  m_heights = {100};
  m_table->ReloadData();  // Both rows leave, and one of them comes back as row 0.
  EXPECT_EQ(Visible(), (std::vector<int>{0}));

  EXPECT_FALSE(m_table->DequeueReusableCellWithIdentifier("header"));
  EXPECT_TRUE(m_table->DequeueReusableCellWithIdentifier("row"));
  EXPECT_FALSE(m_table->DequeueReusableCell());
}

TEST_F(TableTest, AReloadAfterTheDataShrankKeepsThePlaceWithinTheNewEnd) {
  RunFrames();
  ScrollTo(130);
  m_heights = {100, 50};
  m_table->ReloadData();
  EXPECT_EQ(m_table->GetOffset().y, 130);
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1}));
  EXPECT_EQ(m_table->Content().Size().y, 150);
}

TEST_F(TableTest, ALimitedRangeHoldsTheContentBetweenItsEnds) {
  m_heights.assign(20, 100);
  m_table->SetLImitedRange(200, 800);
  RunFrames();
  ScrollTo(100);
  EXPECT_EQ(m_table->GetOffset().y, 200);
  ScrollTo(900);
  EXPECT_EQ(m_table->GetOffset().y, 800);
  EXPECT_EQ(Visible(), (std::vector<int>{8, 9}));
}

}  // namespace
