/*
 * Turns a seed into a deal by giving each card a pseudo-random key and sorting the cards by it.
 * The generator's constructor fills and mixes the state that NextSample then updates in place, so
 * the number and order of draws are part of the result.
 */
#include "cardgame/rules/deal_generator.h"

#include <cstdlib>
#include <limits>

#include "cardgame/rules/intro_sort.h"

namespace CardGame {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kGoldenSeed = 161803398;

// Large seeds overflow, and the wrapped result is part of the sequence.
int32_t WrappingDifference(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Reduce(int32_t value) { return value < 0 ? value + kModulus : value; }

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // The sign is dropped, so 5 and -5 give the same deal. The smallest integer has no positive
  // counterpart for std::abs.
  const int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? kModulus : std::abs(seed);
  int32_t previous = kGoldenSeed - magnitude;
  int32_t current = 1;
  m_state[kLength] = previous;
  for (int i = 1; i < kLength; ++i) {
    // As 21 and 55 share no factor, the slots 21, 42, 8 and so on fill 1 to 54 once each; slot 55
    // is set above.
    const int slot = 21 * i % kLength;
    m_state[slot] = current;
    current = Reduce(WrappingDifference(previous, current));
    previous = m_state[slot];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= kLength; ++i) {
      // Works in place, so later entries of a pass already use the mixed values of earlier ones.
      m_state[i] = Reduce(WrappingDifference(m_state[i], m_state[1 + (i + 30) % kLength]));
    }
  }
}

int32_t SubtractiveRandom::NextSample() {
  // Both positions run round 1 to 55, with the partner 21 places ahead.
  m_next = m_next % kLength + 1;
  m_partner = m_partner % kLength + 1;
  const int32_t difference = WrappingDifference(m_state[m_next], m_state[m_partner]);
  return m_state[m_next] = difference == kModulus ? kModulus - 1 : Reduce(difference);
}

double SubtractiveRandom::NextFraction() { return NextSample() * (1.0 / kModulus); }

Deal DealOfSeed(int32_t seed, int cardCount) {
  struct KeyedCard {
    // Limits a pack to 256 cards.
    uint8_t cardID;
    double key;
  };
  SubtractiveRandom random(seed);
  std::vector<KeyedCard> cards;
  for (int id = 0; id < cardCount; ++id) {
    cards.push_back({static_cast<uint8_t>(id), random.NextFraction()});
  }
  IntroSort(cards, [](const KeyedCard& a, const KeyedCard& b) { return a.key < b.key; });

  Deal deal;
  for (const KeyedCard& card : cards) deal.push_back(card.cardID);
  return deal;
}

}  // namespace CardGame
