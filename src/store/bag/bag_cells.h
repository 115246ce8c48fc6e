#pragma once

#include <functional>

#include "engine/prelude.h"
#include "store/themes/theme_item.h"

// A theme in the bag's grid: its picture, and whether it is locked, in use or new.
class BagBaseCell : public Component {
 public:
  using OnClickItem = std::function<void(int index, ThemeItem::ItemType type, bool isBuy)>;

  void RefreshData(ThemeItem& item, int index, OnClickItem onClickItem);

  Ref<Button> m_mainButton;
  Ref<Image> m_itemImage;
  Ref<Image> m_bgImage;
  Ref<Object> m_lockObj;
  Ref<Object> m_goSelect;
  Ref<Object> m_newTagObj;

  ThemeItem* themeItem = nullptr;
  int index = -1;

 protected:
  void Awake() override;

  OnClickItem m_onClickItem;
};

// A win animation, which the first locked one offers for coins.
class BagWinAnimationCell : public BagBaseCell {
 public:
  void RefreshData(ThemeItemWinAnimation& item, int index, int lockIndex, bool onlySelected,
                   OnClickItem onClickItem);

  Ref<Button> m_priceButton;
  Ref<Text> m_priceText;
  Ref<Object> m_goSelectP;
  // Shown locked too, so that the player sees what the coins buy.
  Ref<Image> m_previewImage;

 private:
  void Awake() override;
};
