/*
 * Runs the card-face page of the bag and the dialog that lists one face's cards. CardFaceTableView
 * feeds the table straight from Theme's own list, and cells report taps back to its OnClickedItem.
 * That method changes Theme first and then reloads the table, so the cells are redrawn from the
 * data and hold no state of their own that matters. After a purchase with a reveal the reload
 * waits until the card has flown back, and m_isBuyAni blocks further taps meanwhile.
 */
#include "store/cardface/card_face_table_view.h"

#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/bridge/kv_jni.h"
#include "store/cardface/card_face_reveal.h"
#include "store/shop/coin_shop_dialog.h"
#include "ui/ui_mgr.h"

namespace {

using CardGame::Card;
using ItemStatus = ThemeItem::ItemStatus;

// The four cards a face cell shows.
const std::array<Card, 4> kPreviewCards{
    Card(Card::Suit::Diamond, Card::Value::VQ), Card(Card::Suit::Club, Card::Value::VJ),
    Card(Card::Suit::Heart, Card::Value::VK), Card(Card::Suit::Spade, Card::Value::VA)};
// The reveal starts a little below the cell's middle, where its cards are.
constexpr Vec2 kRevealOffset{0, -1};

// Works on its own copy, so the constant preview cards stay as they are.
Card FaceUp(Card card) {
  card.faceUp = true;
  return card;
}

Theme& Themes() { return DataMgr::S().theme(); }

}  // namespace

// The handlers look up index, themeItem and m_onClickItem at the time of the tap, so they are
// added once and still fit when the cell is reused for another face. Before the first RefreshData
// they do nothing.
void BagCardFaceCell::Awake() {
  m_mainButton->onClick.Add(this, [this] {
    if (m_onClickItem) m_onClickItem(index, false);
  });
  m_priceButton->onClick.Add(this, [this] {
    if (m_onClickItem) m_onClickItem(index, true);
  });
  m_buttonMinute->onClick.Add(this, [this] {
    if (themeItem) BagCardFaceDialog::Show(*themeItem);
  });
}

void BagCardFaceCell::RefreshData(ThemeItemCardFace& item, int itemIndex, OnClickItem onClickItem) {
  themeItem = &item;
  index = itemIndex;
  m_onClickItem = std::move(onClickItem);
  // Two independent questions. A face with some cards unlocked is owned and still has a price, so
  // it shows its count, such as 5/52, together with the price button. A face that is locked with
  // price 0 has to wait for the one above it.
  const bool locked = !item.IsOwned();
  const bool unlocking = item.price != 0;
  m_goSelect->SetActive(item.status == ItemStatus::Selected);
  m_goSelectP->SetActive(!locked);
  m_lockObj->SetActive(locked);
  m_newTagObj->SetActive(item.status == ItemStatus::NewAvailable);
  m_priceButton->object().SetActive(unlocking);
  // Has to agree with HeightForIndex, which makes the same test on the price; otherwise cells
  // would overlap or leave gaps.
  m_rtCell->SetSize(unlocking ? kUnlockingSize : kPlainSize);
  m_priceText->SetText(std::to_string(item.price));
  m_buttonMinute->SetInteractable(!locked);
  m_countText->object().SetActive(!locked);
  for (const Ref<CardGame::CardUI>& preview : m_goCardUI) preview->object().SetActive(!locked);
  if (locked) {
    m_imageLockedFace->SetSprite(item.itemThumbnailSprite());
    m_textLocked->SetText(
        Loc::Get(unlocking ? "Buy a card to begin" : "Unlock the face above first"));
    return;
  }

  m_countText->SetText(fmt::format("{}/{}", item.unlockedNums, ThemeItemCardFace::kCardCount));
  for (size_t i = 0; i < m_goCardUI.size(); ++i) {
    m_goCardUI[i]->PresentSpecifiedThemeAndInfo(&item.cardGameTheme(), FaceUp(kPreviewCards[i]));
  }
}

void CardFaceTableView::Awake() {
  m_tableView->SetDatasource(this);
  m_tableView->SetDelegate(this);
  m_themeItemCardFace = &Themes().GetAllCardFaces();
}

void CardFaceTableView::Start() {
  const bool testing = KVJni::IsTestOn("Theme");
  m_skipButton->object().SetActive(testing);
  if (testing) m_skipButton->onClick.Add(this, [this] { m_skipBuyAni = !m_skipBuyAni; });

  const auto& faces = *m_themeItemCardFace;
  // The first locked face is the goal; when none is locked, the selected one. With neither, the
  // list stays where it is.
  auto target = std::ranges::find(faces, ItemStatus::Locked, &ThemeItem::status);
  if (target == faces.end())
    target = std::ranges::find(faces, ItemStatus::Selected, &ThemeItem::status);
  // Loaded before scrolling, so that the table knows its rows when it is asked to move to one.
  m_tableView->ReloadData();
  // The face to buy next shows whole, and the list moves no further than that needs.
  if (target != faces.end()) m_tableView->ScrollToIndex(static_cast<int>(target - faces.begin()));
}

float CardFaceTableView::HeightForIndex(UITableView&, int index) {
  return m_themeItemCardFace->at(index).price != 0 ? BagCardFaceCell::kUnlockingSize.y
                                                   : BagCardFaceCell::kPlainSize.y;
}

int CardFaceTableView::NumberOfCells(UITableView&) {
  return static_cast<int>(m_themeItemCardFace->size());
}

Ref<UITableViewCell> CardFaceTableView::CellForIndex(UITableView& table, int index) {
  // The cell may have served another row, so it is activated, renamed and filled completely again.
  auto& cell = table.DequeueOrCreate<BagCardFaceCell>(m_goTemplatesCell);
  cell.object().SetActive(true);
  cell.object().SetName(fmt::format("cell{}", index));
  cell.RefreshData(m_themeItemCardFace->at(index), index,
                   [this](int item, bool isBuy) { OnClickedItem(item, isBuy); });
  return cell;
}

void CardFaceTableView::OnClickedItem(int index, bool isBuy) {
  if (m_isBuyAni) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  ThemeItemCardFace& face = m_themeItemCardFace->at(index);
  if (!isBuy) {
    Themes().SetSelectedCardFace(&face, false);
    return m_tableView->ReloadData();
  }

  // Stays -1 unless UnlockCardFace reports which card was unlocked; with -1 there is nothing to
  // reveal and a reload is enough.
  int card = -1;
  // A refused purchase leads to the coin shop.
  if (!Themes().UnlockCardFace(&face, card)) {
    CoinShopDialog::Show();
    return m_tableView->ReloadData();
  }
  if (card == -1 || m_skipBuyAni) return m_tableView->ReloadData();
  Reveal(face, index, card);
}

void CardFaceTableView::Reveal(ThemeItemCardFace& face, int index, int card) {
  m_isBuyAni = true;
  const Ref<UITableViewCell> cell = m_tableView->CellAtIndex(index);
  // The table may have no cell for this row at the moment; the card then starts from the page's
  // own position.
  const Vec2 from = (cell ? cell->object() : object()).WorldPosition() + kRevealOffset;
  // This is the only place that releases m_isBuyAni, so each way out of the reveal, skipping
  // included, has to run the callback. Until then taps on the cells are ignored.
  CardFaceNewCommingPanel::Show(face.cardGameTheme(), card, from, Guard([this] {
                                  m_tableView->ReloadData();
                                  m_isBuyAni = false;
                                }));
}

void BagCardFaceDialogCell::ResetData(bool unlocked, const CardGame::CardFaceTheme& theme,
                                      const Card& card) {
  m_goLock->SetActive(!unlocked);
  m_cardUI->object().SetActive(unlocked);
  // A locked card is not dressed at all, as its view is hidden.
  if (unlocked) m_cardUI->PresentSpecifiedThemeAndInfo(&theme, card);
}

void BagCardFaceDialog::Show(ThemeItemCardFace& face) {
  ShowDialog<BagCardFaceDialog>(UIDialogName::BagCardFaceDialog, [&](BagCardFaceDialog& dialog) {
    dialog.m_themeItemCardFace = &face;
  });
}

void BagCardFaceDialog::Start() {
  m_buttonClose->onClick.Add(this, [] { DismissDialog(UIDialogName::BagCardFaceDialog); });
  // The renderer is set before the count, so it is in place when the grid starts to fill its
  // cells.
  m_uGridListView->SetCellRenderer(
      [this](Object& cell, int index) { OnCellRenderer(cell, index); });
  m_uGridListView->SetDataCount(ThemeItemCardFace::kCardCount);
}

void BagCardFaceDialog::OnCellRenderer(Object& cell, int index) {
  if (!m_themeItemCardFace) return;
  cell.SetName(fmt::format("card{}", index));
  // The cell's index is also the card's number: it picks both the unlocked flag and the Card, so
  // the two must use the same order.
  const auto details = m_themeItemCardFace->unlockedDetails();
  cell.Get<BagCardFaceDialogCell>()->ResetData(
      details.at(index), m_themeItemCardFace->cardGameTheme(), FaceUp(Card(index)));
}
