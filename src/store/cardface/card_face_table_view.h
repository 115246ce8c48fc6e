/*
 * Declares the card-face page of the bag and the dialog behind one face. CardFaceTableView is both
 * data source and delegate of its table and fills BagCardFaceCell objects, which send taps back
 * through a callback. A cell can open BagCardFaceDialog, whose grid cells show single cards. They
 * all refer to faces owned by Theme and keep no copies.
 */
#pragma once

#include <array>
#include <functional>

#include "cardgame/view/card_ui.h"
#include "store/themes/theme.h"
#include "ui/lists/grid_list_view.h"
#include "ui/lists/table_view.h"

// One card face in the bag: four of its cards, how many are unlocked, and the price of the next.
class BagCardFaceCell : public UITableViewCell {
 public:
  using OnClickItem = std::function<void(int index, bool isBuy)>;
  // The 140 units more than kPlainSize are there for the price button, shown while the face has a
  // price.
  static constexpr Vec2 kUnlockingSize{900, 440};
  static constexpr Vec2 kPlainSize{900, 300};

  void RefreshData(ThemeItemCardFace& item, int index, OnClickItem onClickItem);

  Ref<Button> m_mainButton;
  Ref<Object> m_lockObj;
  Ref<Object> m_goSelectP;
  Ref<Object> m_goSelect;
  Ref<Object> m_newTagObj;
  Ref<Button> m_priceButton;
  Ref<Button> m_buttonMinute;
  Ref<Text> m_priceText;
  Ref<Text> m_countText;
  Ref<Object> m_rtCell;
  std::array<Ref<CardGame::CardUI>, 4> m_goCardUI;

  // Points at the face last given to RefreshData, and is null until then.
  ThemeItemCardFace* themeItem = nullptr;

 private:
  void Awake() override;

  OnClickItem m_onClickItem;
};

// The bag's card-face page: a face is unlocked card by card, and each bought card is revealed.
class CardFaceTableView : public Component,
                          public UITableViewDataSource,
                          public UITableViewDelegate {
 public:
  float HeightForIndex(UITableView& table, int index) override;
  int NumberOfCells(UITableView& table) override;
  Ref<UITableViewCell> CellForIndex(UITableView& table, int index) override;

  void OnClickedItem(int index, bool isBuy);
  UITableView& uITable() const { return *m_tableView; }
  bool isBuyAni() const { return m_isBuyAni; }

  // Has to be set before Start; the bag assigns it after building the page.
  Ref<Button> m_skipButton;
  Template m_goTemplatesCell;
  Ref<UITableView> m_tableView;

 private:
  void Awake() override;
  void Start() override;
  void Reveal(ThemeItemCardFace& face, int index, int card);

  // True from a purchase until its reveal has finished; OnClickedItem ignores taps meanwhile.
  bool m_isBuyAni = false;
  // Flipped by the skip button: purchases then reload the table without a reveal.
  bool m_skipBuyAni = false;
  Theme::CardFaces* m_themeItemCardFace = nullptr;
};

// The 52 cards of one face, the locked ones covered.
class BagCardFaceDialogCell : public Component {
 public:
  void ResetData(bool unlocked, const CardGame::CardFaceTheme& theme, const CardGame::Card& card);

  Ref<Object> m_goLock;
  Ref<CardGame::CardUI> m_cardUI;
};

class BagCardFaceDialog : public Component {
 public:
  static void Show(ThemeItemCardFace& face);

  Ref<Button> m_buttonClose;
  Ref<Korva::UGridListView> m_uGridListView;
  // Set by Show; while it is null the renderer leaves the cells untouched.
  ThemeItemCardFace* m_themeItemCardFace = nullptr;

 private:
  void Start() override;
  void OnCellRenderer(Object& cell, int index);
};

Object& BuildCardFacePage(Object& parent, Ref<Button> skipButton);
Object& BuildBagCardFaceDialog(Object& parent);
