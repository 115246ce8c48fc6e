#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace CardGame {
struct CardFaceTheme;
}

// One theme the player may own: a background, an effect, a win animation, a card face or a card
// back. It names its theme by position in the card game's list of that kind.
class ThemeItem {
 public:
  // The names are also the suffixes of the stored keys.
  enum class ItemType { Background, Effect, WinAnimation, CardFace, CardBack, AllThemes = INT_MAX };
  enum class ItemStatus { Locked, Normal, Selected, NewAvailable };

  ThemeItem(int index, int cardGameThemeIndex)
      : index(index), cardGameThemeIndex(cardGameThemeIndex) {}
  virtual ~ThemeItem() = default;

  virtual ItemType itemType() const = 0;
  // The term of the kind's title.
  virtual std::string description() const = 0;
  virtual engine::Sprite itemThumbnailSprite() const = 0;

  bool IsOwned() const { return status != ItemStatus::Locked; }

  int index;  // In the player's list of its kind.
  int cardGameThemeIndex;
  ItemStatus status = ItemStatus::Locked;
};

class ThemeItemBackground : public ThemeItem {
 public:
  using ThemeItem::ThemeItem;
  static constexpr ItemType kType = ItemType::Background;
  ItemType itemType() const override { return kType; }
  std::string description() const override { return "Backgrounds"; }
  engine::Sprite itemThumbnailSprite() const override;
};

class ThemeItemEffect : public ThemeItem {
 public:
  using ThemeItem::ThemeItem;
  static constexpr ItemType kType = ItemType::Effect;
  ItemType itemType() const override { return kType; }
  std::string description() const override { return "Effect"; }
  engine::Sprite itemThumbnailSprite() const override;
};

class ThemeItemWinAnimation : public ThemeItem {
 public:
  using ThemeItem::ThemeItem;
  static constexpr ItemType kType = ItemType::WinAnimation;
  ItemType itemType() const override { return kType; }
  std::string description() const override { return "Animation"; }
  engine::Sprite itemThumbnailSprite() const override;

  int price = 0;  // Coins.
};

class ThemeItemCardFace : public ThemeItem {
 public:
  using ThemeItem::ThemeItem;
  static constexpr ItemType kType = ItemType::CardFace;
  static constexpr int kCardCount = 52;
  using Details = std::vector<bool>;

  ItemType itemType() const override { return kType; }
  std::string description() const override { return "CardFace"; }
  engine::Sprite itemThumbnailSprite() const override;

  const CardGame::CardFaceTheme& cardGameTheme() const;
  // Which cards are unlocked, by card index: all of them for a face that is not being unlocked.
  Details unlockedDetails() const {
    return innerUnlockedDetails ? *innerUnlockedDetails : Details(kCardCount, true);
  }

  int price = 0;  // Of the next card; 0 unless this face is being unlocked.
  int unlockedNums = kCardCount;
  std::optional<Details> innerUnlockedDetails;
};

class ThemeItemCardBack : public ThemeItem {
 public:
  using ThemeItem::ThemeItem;
  static constexpr ItemType kType = ItemType::CardBack;
  ItemType itemType() const override { return kType; }
  std::string description() const override { return "CardBack"; }
  engine::Sprite itemThumbnailSprite() const override;
};
