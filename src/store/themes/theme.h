#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "framework/defines/theme_infos.h"
#include "framework/prefs/stored_property.h"
#include "profile/data_mgr.h"
#include "store/themes/theme_item.h"

namespace CardGame {
class Card;
}
namespace CardGame::Spider {
class Table;
}

// Which themes the player owns and uses, kind by kind, and how they are unlocked: backgrounds,
// effects and card backs from the star chest, win animations for coins, card faces card by card.
// Every change of a selection is announced with RefreshTheme.
class Theme : public DataMgr::GameData {
 public:
  using ItemType = ThemeItem::ItemType;
  using ItemStatus = ThemeItem::ItemStatus;
  using Backgrounds = std::vector<ThemeItemBackground>;
  using Effects = std::vector<ThemeItemEffect>;
  using WinAnimations = std::vector<ThemeItemWinAnimation>;
  using CardFaces = std::vector<ThemeItemCardFace>;
  using CardBacks = std::vector<ThemeItemCardBack>;
  using Details = ThemeItemCardFace::Details;

  // The reward kinds of the first star chests: 0 background, 1 effect, 2 card back.
  static constexpr std::array<int, 11> bagItemIndex{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
  static constexpr int kCardCount = ThemeItemCardFace::kCardCount;
  static constexpr int kPageCount = 5;

  // Each list is loaded on first use and then shared, item objects included. A kind without a
  // catalog has an empty list.
  Backgrounds& GetAllBackgrounds();
  Effects& GetAllEffects();
  CardBacks& GetAllCardBacks();
  WinAnimations& GetAllWinAnimations();
  CardFaces& GetAllCardFaces();

  ThemeItemBackground* GetSelectedBackground();
  ThemeItemEffect* GetSelectedEffect();
  ThemeItemCardBack* GetSelectedCardBack();
  ThemeItemCardFace* GetSelectedCardFace();
  // Empty when none is selected.
  std::vector<ThemeItemWinAnimation*> GetSelectedWinAnimations();

  // A locked item, or the one already in use, changes nothing.
  void SetSelectedBackground(ThemeItemBackground* item);
  void SetSelectedEffect(ThemeItemEffect* item);
  void SetSelectedCardBack(ThemeItemCardBack* item);
  // `forceUnlock` also takes a locked face, which its first card puts in use.
  void SetSelectedCardFace(ThemeItemCardFace* item, bool forceUnlock);
  // Selects, deselects or buys; false only when a purchase lacks coins.
  bool SetSelectedWinAnimation(ThemeItemWinAnimation* item);

  bool GetBackgroundsHasNew();
  bool GetEffectHasNew();
  bool GetCardBackHasNew();
  // Whether the coins buy a locked win animation, or the next card of a face.
  bool GetWinAnimationsHasNew();
  bool GetCardFaceHasNew();
  // Won backgrounds, effects and card backs that wait to be used.
  bool GetThemeHasNewV();

  std::vector<ThemeItem*> GetAllLockedBackgrounds();
  std::vector<ThemeItem*> GetAllLockedEffects();
  std::vector<ThemeItem*> GetAllLockedCardBacks();

  // Null when the selected background has no colours.
  const UITheme::ThemeInfo* GetUIThemeInfo();

  // The bag's tab shown last, 0 to 4.
  int lastThemePageIndex() const;
  void SetLastThemePageIndex(int page) { m_lastThemePageIndex.Set(page); }

  // One star-chest reward, now NewAvailable; null when nothing is left to win.
  ThemeItem* GeneratorNewBagItem();
  int randomBagItemIndex() const { return m_randomBagItemIndex.Get(); }

  // The bought win animation that the next win shows; null for none.
  ThemeItemWinAnimation* GetSpecifiedWinAnimation();
  void ClearSpecifiedWinAnimation() { m_forcedWinAnimation.Set(kNoAnimation); }
  int forcedWinAnimation() const { return m_forcedWinAnimation.Get(); }

  // Buys the next card of the face being unlocked. `usingCardIndex` is the card, or -1 when
  // nothing was unlocked; false only when the coins are short.
  bool UnlockCardFace(ThemeItemCardFace* item, int& usingCardIndex);
  int unlockingCardFaceIndex() const { return m_unlockingCardFaceIndex; }

  // A card still locked in the face being unlocked, seen on the table if possible; -1 when the
  // deal in play shows none of them, or there is no deal.
  int randomIndex();
  int ChooseCardOn(const CardGame::Spider::Table& table);

  static std::string Key(std::string_view name) { return "Theme_" + std::string(name); }
  std::string GetUserItemsInfo(ItemType type) const;
  void SetUserItemsInfo(ItemType type, const std::string& info) const;

 private:
  static constexpr int kNoAnimation = -1;

  template <class T>
  std::vector<T> LoadUserItems(const std::vector<std::string>& orders) const;
  template <class T>
  void SaveUserItems(const std::vector<T>& items) const;
  template <class T>
  void SelectOwned(std::vector<T>& items, T* item, bool allowLocked);

  void ReconcileUnlockingCardFace();
  void PriceCardFaces();
  int CardFacePrice(int position, int unlocked) const;
  void LoadCurrentCardFaceUnlockedInfo();
  void SaveCurrentCardFaceUnlockedInfo() const;
  std::vector<int> LockedCardIndexes() const;
  int RandomLockedCard() const;
  void AddUnlockCard(const std::vector<CardGame::Card*>& cards, bool isLast, bool isFaceUp,
                     int len);
  bool TryRandomIndex(int& index);

  std::optional<Backgrounds> m_backgrounds;
  std::optional<Effects> m_effects;
  std::optional<CardBacks> m_cardBacks;
  std::optional<WinAnimations> m_winAnimations;
  std::optional<CardFaces> m_cardFaces;

  int m_unlockingCardFaceIndex = 1;
  int m_unlockingCardFaceUnlockedNums = 0;
  Details m_unlockingCardFaceUnlockedDetails = Details(kCardCount, false);
  std::vector<int> m_listCardsIndex;

  const StoredProperty<int> m_lastThemePageIndex{Key("lastThemePageIndex"), 0};
  const StoredProperty<int> m_forcedWinAnimation{Key("forcedWinAnimation"), kNoAnimation};
  const StoredProperty<int> m_randomBagItemIndex{Key("randomBagItemIndex"), 0};
  const StoredProperty<std::string> m_unlockingDetailsKey{Key("UnlockingCardFaceDetails")};
  const StoredProperty<int> m_unlockingIndexKey{Key("UnlockingCardFaceIndex"), 1};
};

// RefreshTheme with a kind, AllThemes, or -1 when only the "new" tags changed.
void SendRefreshTheme(int kind);
inline void SendRefreshTheme(ThemeItem::ItemType kind) { SendRefreshTheme(static_cast<int>(kind)); }
