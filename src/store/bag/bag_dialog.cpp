/*
 * Runs the bag, where the player picks themes on tabbed pages, and the button that opens it. A
 * chosen tab sets m_nShowPageIndex, which decides the title, the cell count, the cell contents and
 * where the list jumps to. The card face page has its own table view, and the other pages share
 * one grid. Taps on cells come back to OnClickedItem, which changes the theme data and then
 * refreshes the grid and the new tags. In a game the dialog also slides in and out.
 */
#include "store/bag/bag_dialog.h"

#include "engine/core/per_run.h"
#include "features/guide/task_guide.h"
#include "framework/events/event_system.h"
#include "framework/loc.h"
#include "framework/screen/orientation.h"
#include "framework/sound/sfx_mgr.h"
#include "game/top_bar.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/ta_data.h"
#include "store/bag/bag_cells.h"
#include "store/cardface/card_face_table_view.h"
#include "store/shop/coin_shop_dialog.h"
#include "ui/ui_mgr.h"

namespace {

using ItemType = ThemeItem::ItemType;
using ItemStatus = ThemeItem::ItemStatus;

constexpr float kSlideSeconds = 0.25f;

Theme& Themes() { return DataMgr::S().theme(); }

// The index of the first item with this status, or -1 if there is none.
template <class T>
int IndexWith(const std::vector<T>& items, ItemStatus status) {
  const auto found = std::ranges::find(items, status, &ThemeItem::status);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Both slide from off the screen to where the template puts them.
Vec2 PanelHidden(const Object& panel) { return {0, -1.2f * panel.Size().y}; }
// A bar 80 high waits at y 240, above its place, while a panel 1000 high waits at y -1200, below
// it.
Vec2 CoinsHidden(const Object& coins) { return {0, 3 * coins.Size().y}; }

engine::PerRun<Ref<ButtonTheme>> s_instance;

}  // namespace

void BagDialog::Show(eBagType type) {
  ShowDialog(type == eBagType::GAME ? UIDialogName::InGameBagDialog : UIDialogName::BagDialog);
}

// Must choose as Show does, because CloseDialog closes the dialog by this name.
UIDialogName BagDialog::DialogName() const {
  return IsGame() ? UIDialogName::InGameBagDialog : UIDialogName::BagDialog;
}

void BagDialog::Start() {
  if (IsGame()) SlideIn();
  Korva::EventSystem::S().Register(DatasChangedMessage::RefreshTheme, this,
                                   &BagDialog::OnRefreshTheme);
  // Coins earned while it is open may make a theme affordable, which its page marks as new.
  Korva::EventSystem::S().Register(UICommonMessage::RefreshCoins, this, &BagDialog::OnRefreshTheme);
  m_buttonClose->onClick.Add(this, &BagDialog::CloseDialog);
  for (const Ref<engine::Toggle>& toggle : m_topToggles) {
    toggle->onValueChanged.Add(this, &BagDialog::OnTopToggleValueChanged);
  }

  // The page index is set before anything reads it: the toggle, the title and the cells all depend
  // on it. The cell renderer likewise has to be in place before RefreshData fills the list.
  m_nShowPageIndex = FirstPage();
  m_topToggles.at(m_nShowPageIndex)->SetOnSilently(true);
  m_uGridListView->SetCellRenderer(
      [this](Object& cell, int index) { OnCellRenderer(cell, index); });
  RefreshData(true);
  ReloadNewTags();

  const bool testing = KVJni::IsTestOn("Theme");
  m_skipButton->object().SetActive(testing);
  m_testButton->object().SetActive(testing);
  if (testing) {
    m_testButton->onClick.Add(this, [this] {
      Themes().GeneratorNewBagItem();
      m_uGridListView->ForceUpdateList();
    });
  }
}

void BagDialog::OnEnable() {
  if (HoldsTopBar()) TopBar::bShow = false;
}

void BagDialog::OnDisable() {
  if (HoldsTopBar()) TopBar::bShow = true;
}

void BagDialog::SlideIn() {
  m_buttonCloseMask->onClick.Add(this, &BagDialog::CloseDialog);
  // The places set by the template are read before the panel and the coins are moved away, since
  // they are where the slides end.
  const Vec2 panelShown = m_rtContainer->AnchoredPosition();
  const Vec2 coinsShown = m_rtContainerCoins->AnchoredPosition();
  m_rtContainer->SetAnchoredPosition(PanelHidden(*m_rtContainer));
  tween::MoveAnchored(*m_rtContainer, panelShown, kSlideSeconds);
  m_rtContainerCoins->SetAnchoredPosition(CoinsHidden(*m_rtContainerCoins));
  tween::MoveAnchored(*m_rtContainerCoins, coinsShown, kSlideSeconds);
}

void BagDialog::OnTopToggleValueChanged(bool on) {
  // Switching tabs also reports the one that goes off, and only the one that comes on matters.
  if (!on) return;
  const auto chosen =
      std::ranges::find_if(m_topToggles, [](const auto& tab) { return tab->IsOn(); });
  const int page = static_cast<int>(chosen - m_topToggles.begin());
  // No tab may be on, or the one that is on may already be showing. Neither case should make a
  // sound or rebuild the page.
  if (chosen == m_topToggles.end() || page == m_nShowPageIndex) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  OnPageChosen(page);
  m_nShowPageIndex = page;
  RefreshData(true);
}

// Card faces fall under the default, as the grid does not show them.
int BagDialog::CountOf(int page) {
  switch (page) {
    case kBackgrounds:
      return static_cast<int>(Themes().GetAllBackgrounds().size());
    case kEffects:
      return static_cast<int>(Themes().GetAllEffects().size());
    case kCardBacks:
      return static_cast<int>(Themes().GetAllCardBacks().size());
    case kWinAnimations:
      return static_cast<int>(Themes().GetAllWinAnimations().size());
    default:
      return 0;
  }
}

// Win animations lead to the first locked one, which is the one for sale, and to the selected one
// when none is locked. With animation 0 selected and 3 and 4 locked, the result is 3. Card faces
// do not get here, because RefreshData returns before that.
int BagDialog::JumpTarget(int page) {
  switch (page) {
    case kBackgrounds:
      return IndexWith(Themes().GetAllBackgrounds(), ItemStatus::Selected);
    case kEffects:
      return IndexWith(Themes().GetAllEffects(), ItemStatus::Selected);
    case kCardBacks:
      return IndexWith(Themes().GetAllCardBacks(), ItemStatus::Selected);
    default: {
      const auto& wins = Themes().GetAllWinAnimations();
      const int locked = IndexWith(wins, ItemStatus::Locked);
      return locked >= 0 ? locked : IndexWith(wins, ItemStatus::Selected);
    }
  }
}

void BagDialog::RefreshData(bool isInit) {
  const int page = m_nShowPageIndex;
  m_textTitle->SetText(Loc::Get(m_stringKey.at(page)));
  const bool faces = page == kCardFaces;
  m_uTableView->object().SetActive(faces);
  m_uGridListView->object().SetActive(!faces);
  if (faces) return;
  m_uGridListView->ResetTemplate(CountOf(page), page, isInit);
  // JumpTarget gives -1 when nothing matches, and the list then starts at its first cell.
  m_uGridListView->Jump2Index(std::max(JumpTarget(page), 0), JumpSeconds());
}

// The cell must carry the component that its page asks for: BagWinAnimationCell for win animations
// and BagBaseCell for the other grid pages. The index must lie within the page's list, which holds
// while the list was reset with CountOf for the same page.
void BagDialog::OnCellRenderer(Object& cell, int index) {
  cell.SetName(fmt::format("cell{}", index));
  const auto onClick = [this](int item, ItemType type, bool isBuy) {
    OnClickedItem(item, type, isBuy);
  };
  Theme& themes = Themes();
  switch (m_nShowPageIndex) {
    case kBackgrounds:
      cell.Get<BagBaseCell>()->RefreshData(themes.GetAllBackgrounds().at(index), index, onClick);
      break;
    case kEffects:
      cell.Get<BagBaseCell>()->RefreshData(themes.GetAllEffects().at(index), index, onClick);
      break;
    case kCardBacks:
      cell.Get<BagBaseCell>()->RefreshData(themes.GetAllCardBacks().at(index), index, onClick);
      break;
    case kWinAnimations: {
      auto& wins = themes.GetAllWinAnimations();
      // With a single win animation selected, its mark is dimmed to show that it cannot be
      // switched off.
      const bool onlySelected = themes.GetSelectedWinAnimations().size() == 1;
      cell.Get<BagWinAnimationCell>()->RefreshData(
          wins.at(index), index, IndexWith(wins, ItemStatus::Locked), onlySelected, onClick);
      break;
    }
    default:
      break;
  }
}

// The index refers to the list of the given type, the same one that OnCellRenderer took the item
// from.
void BagDialog::OnClickedItem(int index, ItemType type, bool isBuy) {
  SFXMgr::S().Basic(BasicSound::Tap);
  Theme& themes = Themes();
  switch (type) {
    case ItemType::Background:
      themes.SetSelectedBackground(&themes.GetAllBackgrounds().at(index));
      break;
    case ItemType::Effect:
      themes.SetSelectedEffect(&themes.GetAllEffects().at(index));
      break;
    case ItemType::CardBack:
      themes.SetSelectedCardBack(&themes.GetAllCardBacks().at(index));
      break;
    case ItemType::WinAnimation:
      // A false result leads to the coin shop only from the price button. A tap on the cell itself
      // passes isBuy as false and opens nothing.
      if (!themes.SetSelectedWinAnimation(&themes.GetAllWinAnimations().at(index)) && isBuy) {
        CoinShopDialog::Show();
      }
      break;
    default:
      break;
  }
  // The tap is still running inside the cell's callback here. Rebinding the cells at once would
  // overwrite that callback during its own call, so the reload waits for the next frame.
  StartRoutine(ForceReload());
  ReloadNewTags();
}

Routine BagDialog::ForceReload() {
  co_await NextFrame();
  m_uGridListView->ForceUpdateList();
}

void BagDialog::ReloadNewTags() {
  Theme& themes = Themes();
  // The flags stand in page order, so one number picks both the flag and its tag. A new page needs
  // its flag at the matching place.
  const std::array<bool, Theme::kPageCount> hasNew{
      themes.GetBackgroundsHasNew(), themes.GetEffectHasNew(), themes.GetCardFaceHasNew(),
      themes.GetCardBackHasNew(), themes.GetWinAnimationsHasNew()};
  for (int page = 0; page < std::ssize(m_topNewTagObjs); ++page) {
    m_topNewTagObjs[page]->SetActive(hasNew.at(page));
  }
}

// Updates only the tags on the tabs. The cells are left as they are.
void BagDialog::OnRefreshTheme() { ReloadNewTags(); }

void BagDialog::CloseDialog() {
  if (ReportsClosing()) TAData::Event::Send(TAData::Event::button(TAButtonId::themes_close));
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  const UIDialogName name = DialogName();
  // Outside a game there is no slide, so the dialog closes at once.
  if (!IsGame()) return UIMgr::S().CloseUIDialog(name);
  // The mask and the panel stop taking input for the quarter second of the slide out.
  m_buttonCloseMask->SetInteractable(false);
  m_rtContainer->SetIgnoresTouches(true);
  // A slide in that is still running would pull the panel back up against the slide out.
  tween::Kill(*m_rtContainer);
  tween::MoveAnchored(*m_rtContainerCoins, CoinsHidden(*m_rtContainerCoins), kSlideSeconds);
  // The dialog is closed only when the panel has gone. The callback holds just the name and so
  // does not need the dialog itself.
  tween::MoveAnchored(*m_rtContainer, PanelHidden(*m_rtContainer), kSlideSeconds)
      .OnComplete([name] { UIMgr::S().CloseUIDialog(name); });
}

void InGameBagDialog::Start() {
  BagDialog::Start();
  // The guide comes after the base start, when the page is already built. There may be no guide at
  // all.
  if (TaskGuide* guide = TaskGuide::S()) guide->CheckAndShowThemeGuide();
  OrientationMgr::S()->onOrientationChanged.Add(this, [this](bool) { RefreshData(true); });
}

// Together with OnPageChosen this reopens the bag in a game on the page that was last chosen.
int InGameBagDialog::FirstPage() const { return DataMgr::S().theme().lastThemePageIndex(); }

void InGameBagDialog::OnPageChosen(int page) { DataMgr::S().theme().SetLastThemePageIndex(page); }

Ref<ButtonTheme> ButtonTheme::S() { return *s_instance; }

void ButtonTheme::Awake() { *s_instance = this; }

void ButtonTheme::Start() {
  *s_instance = this;
  auto& events = Korva::EventSystem::S();
  events.Register(DatasChangedMessage::RefreshTheme, this, &ButtonTheme::OnRefreshTheme);
  events.Register(UICommonMessage::RefreshCoins, this, &ButtonTheme::OnRefreshTheme);
  m_buttonTheme = object().Get<Button>();
  m_imageNewtag = object().FindDescendant("ImageNewTag");
  m_buttonTheme->onClick.Add(this, &ButtonTheme::OnClick);
  // Sets the tag for the present state, since the events only report later changes.
  OnRefreshTheme();
}

void ButtonTheme::Open(BagDialog::eBagType type) {
  TAData::Event::Send(TAData::Event::button(TAButtonId::themes));
  BagDialog::Show(type);
}

bool ButtonTheme::HasNew() { return DataMgr::S().theme().GetThemeHasNewV(); }

void ButtonTheme::OnClick() { Open(m_bagType); }

void ButtonTheme::OnRefreshTheme() {
  if (m_imageNewtag) m_imageNewtag->SetActive(HasNew());
}

void ButtonTheme::OnDestroy() {
  // Another button may have taken the place since. Only the current one clears it, so that
  // destroying an old button does not lose the new one.
  if (s_instance->Get() == this) *s_instance = nullptr;
}
