/*
 * Keeps the player's themes: which backgrounds, effects, card faces, card backs and win animations
 * are owned, new or selected. The list of a kind is read from its stored text on first use,
 * completed with the rest of the catalog as locked items, repaired if the selection is off, and
 * then cached. Selecting changes the cached list, stores it and sends a refresh, in that order. An
 * item has two numbers: its place in the player's list, and its position in the card game's own
 * list, which is the one stored.
 */
#include "store/themes/theme.h"

#include <algorithm>

#include "cardgame/data/data_mgr.h"
#include "engine/core/named_enum.h"
#include "engine/core/strings.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"

namespace {

using ItemType = ThemeItem::ItemType;
using ItemStatus = ThemeItem::ItemStatus;
using CardGameType = CardGame::Theme::Type;

const std::string& TypeName(ItemType type) {
  // The names are looked up by the value of the enum and go into the storage key, so changing one
  // would lose what players have saved under it.
  static const std::array<std::string, 5> kNames{"Background", "Effect", "WinAnimation", "CardFace",
                                                 "CardBack"};
  return kNames.at(static_cast<size_t>(type));
}

CardGameType CardGameTypeOf(ItemType type) {
  switch (type) {
    case ItemType::Background:
      return CardGameType::TableBg;
    case ItemType::Effect:
      return CardGameType::TableEffect;
    case ItemType::WinAnimation:
      return CardGameType::WinAnimation;
    case ItemType::CardFace:
      return CardGameType::CardFace;
    default:
      return CardGameType::CardBack;
  }
}

const std::vector<std::string>& OrdersOf(ItemType type) {
  // Static, because a reference to it is returned. Without GameDefines the catalog counts as
  // empty, and so do the lists built from it.
  static const std::vector<std::string> kNone;
  const auto defines = GameDefines::S();
  if (!defines) return kNone;
  switch (type) {
    case ItemType::Background:
      return defines->themeBackgroundInfo.orders;
    case ItemType::Effect:
      return defines->themeEffectInfo.orders;
    case ItemType::WinAnimation:
      return defines->themeWinAnimationInfo.orders;
    case ItemType::CardFace:
      return defines->themeCardFaceInfo.orders;
    default:
      return defines->themeCardBackInfo.orders;
  }
}

struct Entry {
  int position;
  ItemStatus status;
};

// "position-status"; anything else, a locked status included, is no entry.
std::optional<Entry> ParseEntry(std::string_view text, int catalogSize) {
  const auto parts = engine::Split(text, '-');
  if (parts.size() != 2) return std::nullopt;
  // Text that is not a number becomes -1, which the range check below refuses. With a catalog of
  // 8, positions 0 to 7 pass.
  const int position = engine::ParseInt(parts[0]).value_or(-1);
  const int status = engine::ParseInt(parts[1]).value_or(-1);
  // This relies on the order of the enum: the owned statuses lie after Locked, up to NewAvailable.
  const bool owned = status > static_cast<int>(ItemStatus::Locked) &&
                     status <= static_cast<int>(ItemStatus::NewAvailable);
  if (position < 0 || position >= catalogSize || !owned) return std::nullopt;
  return Entry{position, static_cast<ItemStatus>(status)};
}

template <class T>
T* FirstWith(std::vector<T>& items, ItemStatus status) {
  // The result points into the list itself, so a change made through it changes the cached item.
  const auto found = std::ranges::find(items, status, &ThemeItem::status);
  return found == items.end() ? nullptr : &*found;
}

template <class T>
bool AnyWith(std::vector<T>& items, ItemStatus status) {
  return FirstWith(items, status) != nullptr;
}

template <class T>
std::vector<ThemeItem*> LockedOf(std::vector<T>& items) {
  std::vector<ThemeItem*> locked;
  for (T& item : items) {
    if (!item.IsOwned()) locked.push_back(&item);
  }
  return locked;
}

// A damaged list may select none or several; a kind that shows one theme needs exactly one.
template <class T>
void KeepOneSelected(std::vector<T>& items) {
  bool selected = false;
  for (T& item : items) {
    if (item.status != ItemStatus::Selected) continue;
    // The exchange returns whether one was selected before, so the first keeps its status and
    // later ones become Normal: Selected, Normal, Selected turns into Selected, Normal, Normal.
    if (std::exchange(selected, true)) item.status = ItemStatus::Normal;
  }
  if (!selected && !items.empty() && items.front().IsOwned()) {
    items.front().status = ItemStatus::Selected;
  }
}

template <class T>
void KeepOneOrMoreSelected(std::vector<T>& items) {
  // Several win animations may be selected together, so only a list with none is repaired.
  if (!AnyWith(items, ItemStatus::Selected) && !items.empty() && items.front().IsOwned()) {
    items.front().status = ItemStatus::Selected;
  }
}

}  // namespace

void SendRefreshTheme(int kind) {
  Korva::EventSystem::S().Send(DatasChangedMessage::RefreshTheme, kind);
}

std::string Theme::GetUserItemsInfo(ItemType type) const {
  return PlayerPrefsMgr::GetString(Key(TypeName(type)));
}

void Theme::SetUserItemsInfo(ItemType type, const std::string& info) const {
  StoredProperty<std::string>(Key(TypeName(type))).Set(info);
}

template <class T>
std::vector<T> Theme::LoadUserItems(const std::vector<std::string>& orders) const {
  const int size = static_cast<int>(orders.size());
  std::vector<T> items;
  items.reserve(orders.size());
  // Marks the card game positions already in the list, so that none appears twice, whether
  // repeated in the stored text or in the catalog.
  std::vector<bool> present(orders.size(), false);
  const auto append = [&](int position, ItemStatus status) {
    // The first number is the size before adding, which makes it the item's place in the list.
    items.emplace_back(static_cast<int>(items.size()), position).status = status;
    present[position] = true;
  };

  const std::string stored = GetUserItemsInfo(T::kType);
  if (!stored.empty()) {
    // Stored items come first and keep their stored order. If positions 2 and 0 are stored out of
    // a catalog of four, the list becomes 2, 0, 1, 3, with 1 and 3 locked.
    for (std::string_view text : engine::Split(stored, ';')) {
      const auto entry = ParseEntry(text, size);
      if (entry && !present[entry->position]) append(entry->position, entry->status);
    }
  }

  const bool storedAny = !items.empty();
  for (const std::string& id : orders) {
    const int position = CardGame::DataMgr::S().GetIndexOfThemeItemId(CardGameTypeOf(T::kType), id);
    // The catalog lists themes that exist, and each once; anything else is left out.
    if (position < 0 || position >= size || present[position]) continue;
    // When nothing usable was stored, the first theme of the catalog is given to the player and
    // selected; the others start locked.
    append(position, items.empty() && !storedAny ? ItemStatus::Selected : ItemStatus::Locked);
  }
  return items;
}

template <class T>
void Theme::SaveUserItems(const std::vector<T>& items) const {
  std::vector<std::string> entries;
  for (const T& item : items) {
    // Ends at the first locked item, so owned items must stand before locked ones, as
    // LoadUserItems arranges them. An owned item further back would not be stored.
    if (!item.IsOwned()) break;
    entries.push_back(fmt::format("{}-{}", item.cardGameThemeIndex, static_cast<int>(item.status)));
  }
  SetUserItemsInfo(T::kType, engine::Join(entries, ";"));
}

Theme::Backgrounds& Theme::GetAllBackgrounds() {
  if (!m_backgrounds) {
    m_backgrounds = LoadUserItems<ThemeItemBackground>(OrdersOf(ItemType::Background));
    // The repair touches only the cached list and reaches the storage with the next save of this
    // kind.
    KeepOneSelected(*m_backgrounds);
  }
  return *m_backgrounds;
}

Theme::Effects& Theme::GetAllEffects() {
  if (!m_effects) {
    m_effects = LoadUserItems<ThemeItemEffect>(OrdersOf(ItemType::Effect));
    KeepOneSelected(*m_effects);
  }
  return *m_effects;
}

Theme::CardBacks& Theme::GetAllCardBacks() {
  if (!m_cardBacks) {
    m_cardBacks = LoadUserItems<ThemeItemCardBack>(OrdersOf(ItemType::CardBack));
    KeepOneSelected(*m_cardBacks);
  }
  return *m_cardBacks;
}

Theme::WinAnimations& Theme::GetAllWinAnimations() {
  if (!m_winAnimations) {
    m_winAnimations = LoadUserItems<ThemeItemWinAnimation>(OrdersOf(ItemType::WinAnimation));
    KeepOneOrMoreSelected(*m_winAnimations);
    const auto defines = GameDefines::S();
    const std::vector<int> noPrices;
    const auto& prices = defines ? defines->themeWinAnimationInfo.prices : noPrices;
    for (ThemeItemWinAnimation& item : *m_winAnimations) {
      if (!prices.empty())
        item.price = prices[std::min<ptrdiff_t>(item.index, std::ssize(prices) - 1)];
    }
  }
  return *m_winAnimations;
}

Theme::CardFaces& Theme::GetAllCardFaces() {
  if (!m_cardFaces) {
    // The unlocked cards are loaded before the list. The last two steps run once m_cardFaces is
    // set, so a call back to this method from them would get the list instead of loading it again.
    LoadCurrentCardFaceUnlockedInfo();
    m_cardFaces = LoadUserItems<ThemeItemCardFace>(OrdersOf(ItemType::CardFace));
    KeepOneSelected(*m_cardFaces);
    ReconcileUnlockingCardFace();
    PriceCardFaces();
  }
  return *m_cardFaces;
}

ThemeItemBackground* Theme::GetSelectedBackground() {
  return FirstWith(GetAllBackgrounds(), ItemStatus::Selected);
}
ThemeItemEffect* Theme::GetSelectedEffect() {
  return FirstWith(GetAllEffects(), ItemStatus::Selected);
}
ThemeItemCardBack* Theme::GetSelectedCardBack() {
  return FirstWith(GetAllCardBacks(), ItemStatus::Selected);
}
ThemeItemCardFace* Theme::GetSelectedCardFace() {
  return FirstWith(GetAllCardFaces(), ItemStatus::Selected);
}

std::vector<ThemeItemWinAnimation*> Theme::GetSelectedWinAnimations() {
  std::vector<ThemeItemWinAnimation*> selected;
  for (ThemeItemWinAnimation& item : GetAllWinAnimations()) {
    if (item.status == ItemStatus::Selected) selected.push_back(&item);
  }
  return selected;
}

template <class T>
void Theme::SelectOwned(std::vector<T>& items, T* item, bool allowLocked) {
  // Choosing what is already selected does nothing: no save and no refresh.
  if (!item || item->status == ItemStatus::Selected) return;
  if (!item->IsOwned() && !allowLocked) return;
  // The old selection has to go first; once the new item is marked too, the search could find that
  // one instead.
  if (T* selected = FirstWith(items, ItemStatus::Selected)) selected->status = ItemStatus::Normal;
  item->status = ItemStatus::Selected;
  SaveUserItems(items);
  // Sent after the change is stored, so listeners that ask for the selection get the new one.
  SendRefreshTheme(T::kType);
}

void Theme::SetSelectedBackground(ThemeItemBackground* item) {
  SelectOwned(GetAllBackgrounds(), item, false);
}
void Theme::SetSelectedEffect(ThemeItemEffect* item) { SelectOwned(GetAllEffects(), item, false); }
void Theme::SetSelectedCardBack(ThemeItemCardBack* item) {
  SelectOwned(GetAllCardBacks(), item, false);
}
void Theme::SetSelectedCardFace(ThemeItemCardFace* item, bool forceUnlock) {
  // With forceUnlock a locked face may be chosen too, and becoming selected makes it owned.
  SelectOwned(GetAllCardFaces(), item, forceUnlock);
}

bool Theme::GetBackgroundsHasNew() {
  return AnyWith(GetAllBackgrounds(), ItemStatus::NewAvailable);
}
bool Theme::GetEffectHasNew() { return AnyWith(GetAllEffects(), ItemStatus::NewAvailable); }
bool Theme::GetCardBackHasNew() { return AnyWith(GetAllCardBacks(), ItemStatus::NewAvailable); }
bool Theme::GetThemeHasNewV() {
  // Card faces and win animations are not asked here; the three kinds listed are the ones that
  // count.
  return GetBackgroundsHasNew() || GetEffectHasNew() || GetCardBackHasNew();
}

std::vector<ThemeItem*> Theme::GetAllLockedBackgrounds() { return LockedOf(GetAllBackgrounds()); }
std::vector<ThemeItem*> Theme::GetAllLockedEffects() { return LockedOf(GetAllEffects()); }
std::vector<ThemeItem*> Theme::GetAllLockedCardBacks() { return LockedOf(GetAllCardBacks()); }

const UITheme::ThemeInfo* Theme::GetUIThemeInfo() {
  const auto defines = GameDefines::S();
  const ThemeItemBackground* background = GetSelectedBackground();
  if (!defines || !background) return nullptr;
  const auto& infos = defines->themeUiInfo;
  // The colours are listed by the card game's position, not by the place in the player's list,
  // which differs from player to player. Without a set of colours for that position the result is
  // null.
  const int index = background->cardGameThemeIndex;
  return index < std::ssize(infos) ? &infos[index] : nullptr;
}

int Theme::lastThemePageIndex() const {
  const int page = m_lastThemePageIndex.Get();
  // A stored page outside the range, such as one equal to kPageCount, falls back to the first.
  return page >= 0 && page < kPageCount ? page : 0;
}

ThemeItemWinAnimation* Theme::GetSpecifiedWinAnimation() {
  WinAnimations& items = GetAllWinAnimations();
  // This number is a place in the player's list, not a position in the card game's list.
  const int index = forcedWinAnimation();
  // A catalog that shrank, or a damaged backup, may name none that is owned.
  if (index < 0 || index >= std::ssize(items) || !items[index].IsOwned()) return nullptr;
  return &items[index];
}

// The template's body is in this file only, so other files can link against it just for the kinds
// named here; a new kind needs its own line.
template void Theme::SaveUserItems(const std::vector<ThemeItemBackground>&) const;
template void Theme::SaveUserItems(const std::vector<ThemeItemEffect>&) const;
template void Theme::SaveUserItems(const std::vector<ThemeItemWinAnimation>&) const;
template void Theme::SaveUserItems(const std::vector<ThemeItemCardFace>&) const;
template void Theme::SaveUserItems(const std::vector<ThemeItemCardBack>&) const;
