/*
 * Turns card numbers into suits and values and back, and relates faces by arithmetic on suit * 13
 * + value. The rule lookups build on each other, with kNoCard (52) passing through as "no such
 * card".
 */
#include "cardgame/rules/card.h"

#include <fmt/format.h>

namespace CardGame {

// Index 22 gives suit 1 and value 9, the ten of hearts. The cardID stays -1.
Card::Card(int index)
    : Card(static_cast<Suit>(index / kValueCount), static_cast<Value>(index % kValueCount)) {}

Card::Card(Suit aSuit, Value aValue, int aCardID)
    : Unit(static_cast<int>(aSuit) * kValueCount + static_cast<int>(aValue)),
      suit(aSuit),
      value(aValue),
      cardID(aCardID) {}

std::string Card::description2() const {
  constexpr std::string_view kLetters = "A23456789XJQK";
  return fmt::format("C_{}_{}", static_cast<int>(suit) + 1, kLetters[static_cast<int>(value)]);
}

// Expects a real card: kNoCard would come back as 53.
int Card::Rules::GetNextSameSuitCardIndex(int cardIndex) {
  return cardIndex % kValueCount == kValueCount - 1 ? kNoCard : cardIndex + 1;
}

int Card::Rules::GetPreSameSuitCardIndex(int cardIndex) {
  return cardIndex % kValueCount == 0 ? kNoCard : cardIndex - 1;
}

// The ten of spades, 9, gives 22 and 48, the tens of hearts and diamonds.
std::optional<Card::Rules::IndexPair> Card::Rules::GetSameValueDifferentColorCardIndex(
    int cardIndex) {
  if (cardIndex == kNoCard) return std::nullopt;
  // Colours alternate, so the other colour is one and three suits further on.
  return IndexPair{(cardIndex + kValueCount) % kFaceCount,
                   (cardIndex + 3 * kValueCount) % kFaceCount};
}

// An Ace turns into kNoCard first, which the second lookup answers with nothing.
std::optional<Card::Rules::IndexPair> Card::Rules::GetPreDifferentColorCardIndex(int cardIndex) {
  return GetSameValueDifferentColorCardIndex(GetPreSameSuitCardIndex(cardIndex));
}

}  // namespace CardGame
