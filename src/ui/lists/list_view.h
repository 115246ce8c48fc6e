#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Korva {

enum class Layout { Vertical, Horizontal };

// How far down a list scrolls to show a row whole, moving as little as it can from the top: the
// row ends at the view's foot when it lies below the first screenful, and a row taller than the
// view shows from its top. Distances are downwards from the top of the content.
float ScrollShowingWhole(float rowTop, float rowBottom, float viewHeight);

// On the root of an item's template. An item without one counts with its own rectangle too.
class IUListItemView : public Component {
 public:
  virtual Vec2 GetItemSize(int /*index*/) const { return object().Size(); }
};

class UListItemView : public IUListItemView {};

// A long list shown through a few item objects, one for each slot on the screen, which a callback
// fills again as the list scrolls. It makes its scroll view and content unless they are given.
class IUListView : public Component, public engine::TapHandler {
 public:
  using CellRenderer = std::function<void(Object& item, int index)>;

  Layout layout = Layout::Vertical;
  Vec2 spacing;
  bool needMask = true;
  Ref<engine::ScrollView> m_ScrollPane;
  Ref<Object> content;

  void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
  // The first call measures the view, which must have its size by then.
  virtual void SetDataCount(int count);
  virtual int GetDataCount() const { return m_count; }
  void ForceUpdateList();

  Vec2 normalizedPosition() const;
  virtual void Jump2Index(int index, float aniTime, Action onComplete = {});

  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  static constexpr float kJumpMargin = 0.001f;

  virtual void Init();
  virtual void AdjustViewportSize(Vec2 /*contentSize*/) {}
  virtual void OnClick(int /*index*/) {}
  virtual void OnProgress(float /*progress*/) {}

  virtual int GetMaxShowItemNum() const = 0;
  virtual Vec2 GetContentSize() const = 0;
  // Of the item's centre, from the content's centre.
  virtual Vec2 GetItemAnchorPos(int index) const = 0;
  virtual int GetStartIndex() const = 0;
  virtual Object& GetItemSceneObject(int slot) = 0;
  virtual void HideNonuseableItems() = 0;
  virtual Vec2 GetItemSize(int index) const = 0;

  bool IsVertical() const { return layout == Layout::Vertical; }
  // Scrolls to a normalised position along the list.
  void JumpTo(float position, float aniTime, Action onComplete);

  bool m_initialized = false;
  Vec2 m_scrollPaneSize;

 private:
  void OnValueChanged(Vec2 position);
  void Refresh();
  void ShowItem(Object& item, int index);
  int ShownCount(int start) const;

  int m_count = 0;
  int m_lastStartIndex = -1;
  CellRenderer m_CellRenderer;
};

}  // namespace Korva
