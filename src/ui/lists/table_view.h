#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

class UITableView;

// On the root of every row. The table sets its top edge; its width and height are its own.
class UITableViewCell : public Component {
 public:
  int index = -1;          // -1 while it waits to be reused.
  std::string identifier;  // The kind of row, for DequeueReusableCellWithIdentifier.
};

class UITableViewDataSource {
 public:
  virtual ~UITableViewDataSource() = default;
  virtual int NumberOfCells(UITableView& table) = 0;
  // A dequeued row or a new one, filled in; null leaves the row out.
  virtual Ref<UITableViewCell> CellForIndex(UITableView& table, int index) = 0;
};

class UITableViewDelegate {
 public:
  virtual ~UITableViewDelegate() = default;
  virtual float HeightForIndex(UITableView& table, int index) = 0;
  virtual void OnScrollChanged(Vec2 /*contentPosition*/) {}
};

// A vertical list of rows of any height, of which only those in sight exist. It uses the scroll
// view on its object, and makes that and its content if there are none.
class UITableView : public Component {
 public:
  static constexpr float kNoLimit = -1;

  bool reloadOnStart = true;
  Event<UITableViewCell&> eventCellWillAppear;
  Event<UITableViewCell&> eventCellWillDisappear;

  // Both are held weakly, so they must be components or other Owners.
  template <class T>
  void SetDatasource(T* source) {
    m_source = source;
    m_sourceOwner = source;
  }
  template <class T>
  void SetDelegate(T* delegate) {
    m_delegate = delegate;
    m_delegateOwner = delegate;
  }
  UITableViewDataSource* Datasource() const { return m_sourceOwner ? m_source : nullptr; }
  UITableViewDelegate* Delegate() const { return m_delegateOwner ? m_delegate : nullptr; }

  engine::ScrollView& ScrollPane();
  Object& Content();

  // Asks for the rows in sight again and keeps the scroll position.
  void ReloadData();
  void ResetData() { m_offsetY = 0; }

  Ref<UITableViewCell> DequeueReusableCell();
  Ref<UITableViewCell> DequeueReusableCellWithIdentifier(std::string_view identifier);
  // For a data source: a waiting row of that kind, or else a new one from the template.
  template <class Cell>
  Cell& DequeueOrCreate(const Template& build, std::string_view identifier = {}) {
    Ref<UITableViewCell> cell = DequeueReusableCellWithIdentifier(identifier);
    if (!cell) cell = Instantiate(build, Content()).Get<Cell>();
    cell->identifier = identifier;
    return dynamic_cast<Cell&>(*cell);
  }

  // Of the rows in sight, which are in ascending order.
  const std::vector<Ref<UITableViewCell>>& GetVisibleCells() const { return m_usedCells; }
  Ref<UITableViewCell> CellAtIndex(int index) const;
  Ref<UITableViewCell> HeadCellInSight() const;
  Ref<UITableViewCell> TailCellInSight() const;
  int MinIndex() const { return m_minIndex; }
  int MaxIndex() const { return m_maxIndex; }

  Vec2 OffsetAtIndex(int index);
  Vec2 GetOffset() { return Content().AnchoredPosition(); }
  Vec2 MaxOffset();
  // The rows follow before the frame is drawn.
  void ScrollToOffset(Vec2 offset);
  // Shows the row whole, at the bottom of the view unless it is in the first screenful.
  void ScrollToIndex(int index);
  void SetLImitedRange(float top, float bottom);

 private:
  void Awake() override { Content(); }
  void Start() override;
  void OnDestroy() override;
  void OnScrollChanged(Vec2 normalizedPosition);

  bool HasData() const { return Datasource() && Delegate(); }
  int RowCount();
  float RowHeight(int index);
  int IndexFromOffset(float offset);
  float WindowOffset();
  float KeepWithinLimits(float offset);
  void ShowWindow(float offset);
  void ShowRowsDownwards(int first, int last, float top);
  void ShowRowsUpwards(int last, int first, float bottom);
  bool ShowRow(int index, float top);
  void HideRowsIf(const std::function<bool(int index)>& shouldHide);

  UITableViewDataSource* m_source = nullptr;
  UITableViewDelegate* m_delegate = nullptr;
  Ref<Owner> m_sourceOwner;
  Ref<Owner> m_delegateOwner;

  bool m_inited = false;
  // The window for which the rows were last laid out.
  float m_offsetY = 0;
  float m_windowHeight = 0;
  int m_minIndex = 0;
  int m_maxIndex = 0;
  float m_limitedRangeTop = kNoLimit;
  float m_limitedRangeBottom = kNoLimit;
  std::vector<Ref<UITableViewCell>> m_usedCells;
  std::vector<Ref<UITableViewCell>> m_unusedCells;
};

namespace CardGame {

using QMTableView = UITableView;
using QMTableViewCell = UITableViewCell;
using QMTableViewDataSource = UITableViewDataSource;
using QMTableViewDelegate = UITableViewDelegate;

}  // namespace CardGame
