#pragma once

#include "ui/lists/list_view.h"

namespace Korva {

// A list of equal items in rows (or, scrolling sideways, in columns), from the top left corner.
class UGridListView : public IUListView {
 public:
  // The size of a template's root is the size of its items.
  std::vector<Template> itemTemplate;
  int m_MaxRow = 0;  // Items in a row; 0: as many as fit.
  int m_MaxCol = 0;  // Items in a column; 0: as many as fit.
  Vec2 padding;      // Added to every item's position, so a negative y leaves room at the top.

  // Changes to the template of that index. `isInit` also measures the rows anew and scrolls back.
  void ResetTemplate(int count, int index, bool isInit);
  void Jump2Index(int index, float aniTime, Action onComplete = {}) override;

 protected:
  void Init() override;
  int GetMaxShowItemNum() const override;
  Vec2 GetContentSize() const override;
  Vec2 GetItemAnchorPos(int index) const override;
  int GetStartIndex() const override;
  Object& GetItemSceneObject(int slot) override;
  void HideNonuseableItems() override;
  Vec2 GetItemSize(int /*index*/) const override { return m_itemSize; }

 private:
  void MeasureItem();
  // A line runs across the direction of scrolling.
  int ItemsPerLine() const { return IsVertical() ? m_numPerRow : m_numPerColumn; }
  float Along(Vec2 vector) const { return IsVertical() ? vector.y : vector.x; }

  std::vector<Ref<Object>> m_items;
  int m_numPerRow = 1;
  int m_numPerColumn = 1;
  Vec2 m_itemSize;
  int m_itemTemplateIndex = 0;
};

}  // namespace Korva
