#pragma once

#include <array>
#include <string>

#include "engine/ui/toggle.h"
#include "framework/events/event_args.h"
#include "store/themes/theme.h"
#include "ui/lists/grid_list_view.h"
#include "ui/ui_names.h"

class CardFaceTableView;

// Every theme of the five kinds, a page each: the player picks what is in use and buys win
// animations here; the card-face page unlocks faces card by card.
class BagDialog : public Component {
 public:
  enum class eBagType { HOME, GAME };
  enum Page { kBackgrounds, kEffects, kCardFaces, kCardBacks, kWinAnimations };

  static void Show(eBagType type);

  eBagType m_eBagType = eBagType::HOME;
  Ref<Object> m_rtContainer;
  Ref<Object> m_rtContainerCoins;
  Ref<Button> m_buttonCloseMask;
  Ref<Button> m_buttonClose;
  std::vector<Ref<engine::Toggle>> m_topToggles;
  std::vector<Ref<Object>> m_topNewTagObjs;
  Ref<Korva::UGridListView> m_uGridListView;
  Ref<CardFaceTableView> m_uTableView;
  Ref<Button> m_testButton;
  Ref<Button> m_skipButton;
  Ref<Text> m_textTitle;

  int shownPage() const { return m_nShowPageIndex; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsGame() const { return m_eBagType == eBagType::GAME; }
  virtual int FirstPage() const { return kBackgrounds; }
  virtual void OnPageChosen(int /*page*/) {}
  virtual float JumpSeconds() const { return 0.2f; }
  // So that a purchase here does not slide the game page's coin bar in over the bag.
  virtual bool HoldsTopBar() const { return true; }
  virtual bool ReportsClosing() const { return true; }
  virtual UIDialogName DialogName() const;

  void RefreshData(bool isInit);
  void CloseDialog();

  int m_nShowPageIndex = 0;

 private:
  void ReloadNewTags();
  void OnCellRenderer(Object& cell, int index);
  void OnClickedItem(int index, ThemeItem::ItemType type, bool isBuy);
  void OnTopToggleValueChanged(bool on);
  void OnRefreshTheme();
  Routine ForceReload();
  int JumpTarget(int page);
  int CountOf(int page);
  void SlideIn();

  static constexpr std::array<const char*, Theme::kPageCount> m_stringKey{
      "Backgrounds", "Effect", "CardFace", "CardBack", "Animations"};
};

// The bag of the game screen: it opens on the page chosen last and follows the screen's turns.
class InGameBagDialog : public BagDialog {
 public:
  InGameBagDialog() { m_eBagType = eBagType::GAME; }

 private:
  void Start() override;
  int FirstPage() const override;
  void OnPageChosen(int page) override;
  float JumpSeconds() const override { return 0; }
  bool HoldsTopBar() const override { return false; }
  bool ReportsClosing() const override { return false; }
  UIDialogName DialogName() const override { return UIDialogName::InGameBagDialog; }
};

// The bag button: it opens the bag and shows a dot while a won theme waits to be used.
class ButtonTheme : public Component {
 public:
  static Ref<ButtonTheme> S();
  // What a tap on any bag button does, and when its dot shows.
  static void Open(BagDialog::eBagType type);
  static bool HasNew();

  BagDialog::eBagType m_bagType = BagDialog::eBagType::HOME;
  Ref<Object> m_imageNewtag;
  Ref<Button> m_buttonTheme;

  // Where the star chest flies won themes to.
  Vec2 worldPos() const { return object().WorldPosition(); }
  void OnClick();
  void OnRefreshTheme();

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

Object& BuildBagDialog(Object& parent);
Object& BuildInGameBagDialog(Object& parent);
// For a host screen: a "Themes" button with its dot.
engine::Button& BuildButtonTheme(Object& parent, BagDialog::eBagType type, const std::string& name,
                                 Vec2 at, Vec2 anchor);
