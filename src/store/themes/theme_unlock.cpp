/*
 * Hands out star-chest rewards, sells win animations, and sells card faces one card at a time. A
 * list position, a count and 52 flags describe the one face in progress; they are stored under two
 * keys, reconciled with the ownership list, and copied into the items by PriceCardFaces.
 * UnlockCardFace takes the coins, picks a card through randomIndex, updates that state, then saves
 * and announces it. The pick looks first at cards that lie open in the deal being played.
 */
#include <algorithm>
#include <bit>

#include "cardgame/spider/rules/round.h"
#include "cardgame/spider/rules/table.h"
#include "engine/core/random.h"
#include "framework/defines/game_defines.h"
#include "framework/utils.h"
#include "game/game_mgr.h"
#include "profile/player.h"
#include "store/themes/theme.h"
#include "ui/ui_mgr.h"

namespace {

using ItemStatus = ThemeItem::ItemStatus;

// The mask holds cards 0 to 29 in its first half and 30 to 51 in its second.
constexpr int kFirstHalfCards = 30;
// 52 - 30 = 22 cards, so either half fits in an int with one bit per card.
constexpr int kSecondHalfCards = Theme::kCardCount - kFirstHalfCards;
constexpr int kMaskLength = 2 * Utils::kInt30Length;

// The values match the numbers in bagItemIndex, so its entries can be compared with a kind
// directly.
enum BagKind { kBackground, kEffect, kCardBack };

// Callers pass the size of a list that is not empty and use the answer as a position in it.
int RandomBelow(int count) { return engine::Random::Shared().Range(0, count); }

// Does not check the balance; both callers compare the coins with the price first.
void Charge(int price) {
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() - price);
  UIMgr::S().AddCoins(-price, {}, {}, true);
}

// Nothing for a half that is not a valid encoding of bits that can be set.
std::optional<int> DecodeHalf(std::string_view text, int bits) {
  // Encoding the value again exposes text that decodes to a number but is not that number's own
  // encoding. The range test refuses bits beyond the half: with 22 cards, 1 << 22 = 4194304 and
  // anything above it is rejected.
  const int value = Utils::Int30Decode(text);
  if (Utils::Int30Encode(value) != text || value >= (1 << bits)) return std::nullopt;
  return value;
}

}  // namespace

ThemeItem* Theme::GeneratorNewBagItem() {
  std::vector<int> available;
  if (!GetAllLockedBackgrounds().empty()) available.push_back(kBackground);
  if (!GetAllLockedEffects().empty()) available.push_back(kEffect);
  if (!GetAllLockedCardBacks().empty()) available.push_back(kCardBack);
  if (available.empty()) return nullptr;

  const int step = randomBagItemIndex();
  int kind = available[RandomBelow(static_cast<int>(available.size()))];
  // The first eleven rewards follow bagItemIndex as long as the planned kind still has a locked
  // item. Step 4 plans 1, an effect; if all effects are owned, the random kind drawn above stands,
  // as it does from step 11 on.
  if (step >= 0 && step < std::ssize(bagItemIndex) &&
      std::ranges::find(available, bagItemIndex[step]) != available.end()) {
    kind = bagItemIndex[step];
  }
  // The step is advanced even when the planned kind was not available, but not when there was
  // nothing left to win.
  m_randomBagItemIndex.Set(Utils::NextCount(step));

  ThemeItem* won = nullptr;
  const auto win = [&](auto& items) {
    // Items are won in list order. The search finds one because a kind enters `available` only
    // when it has locked items.
    auto locked = std::ranges::find(items, ItemStatus::Locked, &ThemeItem::status);
    locked->status = ItemStatus::NewAvailable;
    SaveUserItems(items);
    won = &*locked;
  };
  if (kind == kBackground) win(GetAllBackgrounds());
  if (kind == kEffect) win(GetAllEffects());
  if (kind == kCardBack) win(GetAllCardBacks());
  SendRefreshTheme(-1);
  return won;
}

bool Theme::SetSelectedWinAnimation(ThemeItemWinAnimation* item) {
  if (!item) return true;
  WinAnimations& items = GetAllWinAnimations();
  switch (item->status) {
    case ItemStatus::Locked:
      if (DataMgr::S().player().coins() < item->price) return false;
      Charge(item->price);
      // The fall through lets a purchase be selected, saved and announced by the same lines as an
      // owned item.
      m_forcedWinAnimation.Set(item->index);
      [[fallthrough]];
    case ItemStatus::Normal:
    case ItemStatus::NewAvailable:
      item->status = ItemStatus::Selected;
      SaveUserItems(items);
      SendRefreshTheme(ItemType::WinAnimation);
      return true;
    case ItemStatus::Selected:
      // The last selected animation cannot be switched off: the call succeeds but changes nothing,
      // so one stays selected.
      if (GetSelectedWinAnimations().size() == 1) return true;
      item->status = ItemStatus::Normal;
      SaveUserItems(items);
      // Cleared before the announcement, so that whoever hears it no longer plays this one.
      if (forcedWinAnimation() == item->index) ClearSpecifiedWinAnimation();
      SendRefreshTheme(ItemType::WinAnimation);
      return true;
  }
  return true;
}

bool Theme::GetWinAnimationsHasNew() {
  const int coins = DataMgr::S().player().coins();
  return std::ranges::any_of(GetAllWinAnimations(), [coins](const ThemeItemWinAnimation& item) {
    return !item.IsOwned() && item.price <= coins;
  });
}

bool Theme::GetCardFaceHasNew() {
  const int coins = DataMgr::S().player().coins();
  return std::ranges::any_of(GetAllCardFaces(), [coins](const ThemeItemCardFace& item) {
    // Only the face being unlocked carries a price above 0, which singles it out here.
    return item.price > 0 && item.price <= coins;
  });
}

int Theme::CardFacePrice(int position, int unlocked) const {
  const auto defines = GameDefines::S();
  if (!defines || position < 1) return 0;
  const auto& rows = defines->themeCardFaceInfo.prices;
  if (rows.empty()) return 0;
  // Position 1 reads the first row. Positions and counts beyond the table reuse its last row and
  // last entry: with 3 rows of 4 prices, position 5 after 10 cards reads row 2, entry 3.
  const auto& row = rows[std::min(position - 1, static_cast<int>(rows.size()) - 1)].prices;
  if (row.empty()) return 0;
  return row[std::clamp(unlocked, 0, static_cast<int>(row.size()) - 1)];
}

// Needs a loaded list, and must run again whenever the position, count or flags change, because
// the items hold copies. Faces not in progress report 52 cards even while locked, so ownership has
// to be read from `status`.
void Theme::PriceCardFaces() {
  for (ThemeItemCardFace& face : *m_cardFaces) {
    const bool unlocking = face.index == m_unlockingCardFaceIndex;
    face.price = unlocking ? CardFacePrice(face.index, m_unlockingCardFaceUnlockedNums) : 0;
    face.unlockedNums = unlocking ? m_unlockingCardFaceUnlockedNums : kCardCount;
    face.innerUnlockedDetails.reset();
    if (unlocking) face.innerUnlockedDetails = m_unlockingCardFaceUnlockedDetails;
  }
}

// The unlocking position and the ownership list are kept under two keys, so a damaged record can
// make them disagree. Faces are bought strictly in list order: the list tells how far the player
// got, and the cards bought at the position belong to the face for sale, which they make owned.
void Theme::ReconcileUnlockingCardFace() {
  CardFaces& faces = *m_cardFaces;
  const int size = static_cast<int>(faces.size());
  // A loaded list keeps its owned faces at the front, and owns at least the first one.
  const int owned = static_cast<int>(std::ranges::count_if(faces, &ThemeItem::IsOwned));
  const int position = m_unlockingCardFaceIndex;
  // The last owned face still being bought; a damaged mask there reads as no card bought.
  if (position >= 1 && position == owned - 1) return;

  // The sale goes to the first face not owned: with faces 0 to 2 owned it is 3, whatever was
  // stored. A stored 3 without bought cards passes through here unchanged and writes nothing. The
  // lower bound of 1 keeps face 0 from being sold.
  m_unlockingCardFaceIndex = std::max(owned, 1);
  if (m_unlockingCardFaceIndex >= size) {
    // Every face is complete, or the list loaded short of the stored position (or empty): either
    // way nothing is for sale, and the stored record waits for a list that loads whole.
    m_unlockingCardFaceUnlockedDetails.assign(kCardCount, false);
    m_unlockingCardFaceUnlockedNums = 0;
    return;
  }
  bool listChanged = false;
  if (m_unlockingCardFaceUnlockedNums > 0) {
    ThemeItemCardFace& forSale = faces[m_unlockingCardFaceIndex];
    listChanged = !forSale.IsOwned();
    if (listChanged) forSale.status = ItemStatus::Normal;
  }
  if (m_unlockingCardFaceIndex != position || listChanged) SaveCurrentCardFaceUnlockedInfo();
  if (listChanged) SaveUserItems(faces);
}

void Theme::LoadCurrentCardFaceUnlockedInfo() {
  // Defaults come first, so each early return below means no card bought, while the position stays
  // as stored.
  m_unlockingCardFaceUnlockedDetails.assign(kCardCount, false);
  m_unlockingCardFaceUnlockedNums = 0;
  m_unlockingCardFaceIndex = m_unlockingIndexKey.Get();

  const std::string mask = m_unlockingDetailsKey.Get();
  if (mask.size() != kMaskLength) return;
  const std::string_view text = mask;
  const auto first = DecodeHalf(text.substr(0, Utils::kInt30Length), kFirstHalfCards);
  const auto second = DecodeHalf(text.substr(Utils::kInt30Length), kSecondHalfCards);
  const int count = first && second ? std::popcount(static_cast<unsigned>(*first)) +
                                          std::popcount(static_cast<unsigned>(*second))
                                    : 0;
  // A full mask is never stored: the last card moves on to the next face.
  if (count == 0 || count >= kCardCount) return;
  // Both halves hold a value here, since a failed one makes the count 0 and has already returned.
  for (int card = 0; card < kCardCount; ++card) {
    const int bit =
        card < kFirstHalfCards ? (*first >> card) : (*second >> (card - kFirstHalfCards));
    m_unlockingCardFaceUnlockedDetails[card] = (bit & 1) == 1;
  }
  m_unlockingCardFaceUnlockedNums = count;
}

void Theme::SaveCurrentCardFaceUnlockedInfo() const {
  int first = 0;
  int second = 0;
  for (int card = 0; card < kCardCount; ++card) {
    if (!m_unlockingCardFaceUnlockedDetails[card]) continue;
    if (card < kFirstHalfCards) {
      first |= 1 << card;
    } else {
      // Card 33 becomes bit 3 of the second half, 1 << 3 = 8. The loading loop relies on the same
      // layout.
      second |= 1 << (card - kFirstHalfCards);
    }
  }
  m_unlockingDetailsKey.Set(Utils::Int30Encode(first) + Utils::Int30Encode(second));
  m_unlockingIndexKey.Set(m_unlockingCardFaceIndex);
}

std::vector<int> Theme::LockedCardIndexes() const {
  std::vector<int> locked;
  for (int card = 0; card < kCardCount; ++card) {
    if (!m_unlockingCardFaceUnlockedDetails[card]) locked.push_back(card);
  }
  return locked;
}

int Theme::RandomLockedCard() const {
  const std::vector<int> locked = LockedCardIndexes();
  return locked.empty() ? -1 : locked[RandomBelow(static_cast<int>(locked.size()))];
}

bool Theme::UnlockCardFace(ThemeItemCardFace* item, int& usingCardIndex) {
  usingCardIndex = -1;
  CardFaces& faces = GetAllCardFaces();
  if (!item || item->index != m_unlockingCardFaceIndex ||
      m_unlockingCardFaceUnlockedNums >= kCardCount) {
    // Nothing is for sale here, which is no lack of coins, so the answer is true with the card
    // left at -1.
    return true;
  }
  if (DataMgr::S().player().coins() < item->price) return false;
  Charge(item->price);

  int card = randomIndex();
  // The deal may show no locked card; then any locked one is drawn. The count was below 52 above,
  // so there is one and -1 never reaches the flags.
  if (card < 0) card = RandomLockedCard();
  usingCardIndex = card;
  m_unlockingCardFaceUnlockedDetails[card] = true;
  ++m_unlockingCardFaceUnlockedNums;
  item->unlockedNums = m_unlockingCardFaceUnlockedNums;
  item->innerUnlockedDetails = m_unlockingCardFaceUnlockedDetails;

  // The item already carries the new count and flags when the first card puts its face in use.
  if (m_unlockingCardFaceUnlockedNums == 1) SetSelectedCardFace(item, true);
  // The 52nd card moves the sale to the next face with no card bought. PriceCardFaces must follow,
  // as it drops the finished face's price to 0 and, after the last face, finds none to price.
  if (m_unlockingCardFaceUnlockedNums == kCardCount) {
    m_unlockingCardFaceUnlockedNums = 0;
    m_unlockingCardFaceUnlockedDetails.assign(kCardCount, false);
    ++m_unlockingCardFaceIndex;
  }
  PriceCardFaces();
  SaveCurrentCardFaceUnlockedInfo();
  SaveUserItems(faces);
  SendRefreshTheme(ItemType::CardFace);
  return true;
}

int Theme::randomIndex() {
  // Asked without making a game manager where there is none.
  const auto game = engine::Scene::FindComponent<GameMgr>();
  const CardGame::Spider::Round* round = game ? game->playingRound() : nullptr;
  // Without a round in play the draw is among all locked cards.
  return round ? ChooseCardOn(round->table()) : RandomLockedCard();
}

int Theme::ChooseCardOn(const CardGame::Spider::Table& table) {
  // Candidates are gathered in three stages, and a later one is reached only if the earlier ones
  // were empty: open last cards of the collection, open last cards of the tableau, then face-down
  // cards of tableau and hand together. Open cards lying beneath others are not considered, so -1
  // is possible while cards are still locked.
  m_listCardsIndex.clear();
  int index = -1;
  for (const CardGame::Pile& pile : table.collection.piles)
    AddUnlockCard(pile.cards, true, true, 0);
  if (TryRandomIndex(index)) return index;
  for (const CardGame::Pile& pile : table.tableau.piles) AddUnlockCard(pile.cards, true, true, 0);
  if (TryRandomIndex(index)) return index;
  for (const CardGame::Pile& pile : table.tableau.piles) AddUnlockCard(pile.cards, false, false, 0);
  for (const CardGame::Pile& pile : table.hand.piles) AddUnlockCard(pile.cards, false, false, 0);
  TryRandomIndex(index);
  return index;
}

void Theme::AddUnlockCard(const std::vector<CardGame::Card*>& cards, bool isLast, bool isFaceUp,
                          int len) {
  const int count = static_cast<int>(cards.size());
  // Counts from the end of the pile: `isLast` looks at one card, `len` 0 at the whole pile, and
  // `len` 3 in a pile of 6 at positions 5, 4 and 3.
  const int looked = isLast ? std::min(count, 1) : (len == 0 ? count : std::min(len, count));
  for (int i = 0; i < looked; ++i) {
    const CardGame::Card& card = *cards[count - 1 - i];
    const int index = card.index();
    if (card.faceUp != isFaceUp || m_unlockingCardFaceUnlockedDetails[index]) continue;
    // An index met twice is entered once, so each candidate has the same chance.
    if (std::ranges::find(m_listCardsIndex, index) == m_listCardsIndex.end()) {
      m_listCardsIndex.push_back(index);
    }
  }
}

bool Theme::TryRandomIndex(int& index) {
  index = -1;
  if (m_listCardsIndex.empty()) return false;
  const int position = RandomBelow(static_cast<int>(m_listCardsIndex.size()));
  index = m_listCardsIndex[position];
  // The drawn card leaves the list, so another draw from the same list could not repeat it.
  m_listCardsIndex.erase(m_listCardsIndex.begin() + position);
  return true;
}
