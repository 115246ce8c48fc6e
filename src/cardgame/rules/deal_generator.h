#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace CardGame {

// The order in which a pack is laid out: a permutation of the cards' numbers.
using Deal = std::vector<uint8_t>;

// Knuth's subtractive generator. Seed lists and the daily challenge depend on its exact sequence.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);

  int32_t NextSample();
  // From 0 up to but not including 1.
  double NextFraction();

 private:
  static constexpr int kLength = 55;

  std::array<int32_t, kLength + 1> m_state{};  // Counted from 1.
  int m_next = 0;
  int m_partner = 21;
};

// The same seed always gives the same deal.
Deal DealOfSeed(int32_t seed, int cardCount);

}  // namespace CardGame
