/*
 * Binds a theme item to a cell of the bag's grid and passes taps on to the callback given with it.
 * Awake adds the listeners once, and they read the members at the time of the tap, so RefreshData
 * can give the same cell another item.
 */
#include "store/bag/bag_cells.h"

namespace {

// A selection that cannot be undone shows dimmed.
constexpr float kFixedSelectionAlpha = 0.4f;

}  // namespace

void BagBaseCell::Awake() {
  m_mainButton->onClick.Add(this, [this] {
    if (m_onClickItem && themeItem) m_onClickItem(index, themeItem->itemType(), false);
  });
}

void BagBaseCell::RefreshData(ThemeItem& item, int itemIndex, OnClickItem onClickItem) {
  // Only the address is kept, so the item must stay in place for as long as the cell shows it.
  themeItem = &item;
  index = itemIndex;
  m_onClickItem = std::move(onClickItem);
  const bool locked = !item.IsOwned();
  m_goSelect->SetActive(item.status == ThemeItem::ItemStatus::Selected);
  m_lockObj->SetActive(locked);
  m_newTagObj->SetActive(item.status == ThemeItem::ItemStatus::NewAvailable);
  if (m_bgImage) m_bgImage->SetEnabled(locked);
  if (m_itemImage) {
    m_itemImage->object().SetActive(!locked);
    m_itemImage->SetSprite(item.itemThumbnailSprite());
  }
}

void BagWinAnimationCell::Awake() {
  // Without this call the main button would have no listener.
  BagBaseCell::Awake();
  m_priceButton->onClick.Add(this, [this] {
    if (m_onClickItem) m_onClickItem(index, ThemeItem::ItemType::WinAnimation, true);
  });
}

void BagWinAnimationCell::RefreshData(ThemeItemWinAnimation& item, int itemIndex, int lockIndex,
                                      bool onlySelected, OnClickItem onClickItem) {
  BagBaseCell::RefreshData(item, itemIndex, std::move(onClickItem));
  // With lockIndex 3, cells 0 to 3 can be tapped, later ones cannot, and only cell 3 shows a
  // price. -1 means that nothing is locked.
  m_mainButton->SetInteractable(lockIndex == -1 || itemIndex <= lockIndex);
  m_priceButton->object().SetActive(itemIndex == lockIndex);
  m_priceText->SetText(std::to_string(item.price));
  m_goSelectP->SetActive(item.IsOwned());
  if (m_previewImage) m_previewImage->SetSprite(item.itemThumbnailSprite());
  if (const auto mark = m_goSelect->Get<Image>()) {
    // The full alpha is set too, so that a reused cell does not stay dimmed.
    mark->SetAlpha(onlySelected ? kFixedSelectionAlpha : 1);
  }
}
