#pragma once

#include <array>
#include <optional>
#include <string>

#include "cardgame/rules/unit.h"

namespace CardGame {

class Pile;

// One physical card. Its index numbers its face, suit * 13 + value, so cards of different packs
// share an index and are told apart by their cardID.
class Card : public Unit {
 public:
  enum class Suit { Spade, Heart, Club, Diamond };
  enum class Value { VA, V2, V3, V4, V5, V6, V7, V8, V9, V10, VJ, VQ, VK };

  static constexpr int kSuitCount = 4;
  static constexpr int kValueCount = 13;
  static constexpr int kFaceCount = kSuitCount * kValueCount;
  static constexpr int kNoCard = kFaceCount;

  // How card faces relate to each other, by card index.
  struct Rules {
    using IndexPair = std::array<int, 2>;

    // kNoCard above a King and below an Ace.
    static int GetNextSameSuitCardIndex(int cardIndex);
    static int GetPreSameSuitCardIndex(int cardIndex);
    // Nothing for kNoCard.
    static std::optional<IndexPair> GetSameValueDifferentColorCardIndex(int cardIndex);
    // The two cards that may be laid on this one in alternating colours; nothing for an Ace.
    static std::optional<IndexPair> GetPreDifferentColorCardIndex(int cardIndex);
  };

  explicit Card(int index);
  Card(Suit aSuit, Value aValue, int aCardID = -1);

  bool CanTouch() const { return beCanTouch; }
  void SetCanTouch(bool canTouch) { beCanTouch = canTouch; }
  // A short name such as "C_2_X", the ten of hearts.
  std::string description2() const;

  bool IsRed() const { return static_cast<int>(suit) % 2 == 1; }
  bool IsOneBelow(const Card& other) const {
    return static_cast<int>(value) + 1 == static_cast<int>(other.value);
  }
  // Whether this card, laid on `other`, continues a descending run of one suit.
  bool Continues(const Card& other) const { return suit == other.suit && IsOneBelow(other); }

  Suit suit;
  Value value;
  Pile* pile = nullptr;  // Set by whoever moves the card.
  int cardID = -1;
  bool beCanTouch = false;
  bool faceUp = false;
};

}  // namespace CardGame
