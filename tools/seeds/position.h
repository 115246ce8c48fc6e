#pragma once

#include <array>
#include <cstdint>

#include "cardgame/spider/rules/table.h"
#include "seeds/move.h"

namespace seeds {

// A Spider table packed into a few bytes, so that a search can copy and judge millions of them.
// Finished runs leave by themselves.
class Position {
 public:
  explicit Position(const CardGame::Spider::Table& table);

  bool IsWon() const { return m_ends.back() == 0 && DealsLeft() == 0; }
  int DealsLeft() const { return m_dealsLeft; }
  int FaceDownCount() const;
  bool HasEmptyPile() const;

  // Replaces `moves` with the legal moves of cards. Of several empty piles only the first is used.
  void ListMoves(Moves& moves) const;
  void Play(Move move);

  // How far from sorted the tableau looks. Like the hash, it does not depend on unseen cards.
  int Disorder() const;
  uint64_t Hash() const;

 private:
  static constexpr int kPileCount = CardGame::Spider::Tableau::kPileCount;
  static constexpr int kStockPileCount = CardGame::Spider::Hand::kPileCount;

  // Suit * 16 + value, so that a card continues exactly the card whose code is one higher.
  using Code = uint8_t;

  int Begin(int pile) const { return pile == 0 ? 0 : m_ends[pile - 1]; }
  int FirstFaceUp(int pile) const { return Begin(pile) + m_faceDown[pile]; }
  bool IsEmpty(int pile) const { return Begin(pile) == m_ends[pile]; }
  int RunLength(int pile) const;
  int PileDisorder(int pile) const;

  void Append(int pile, const Code* cards, int count);
  void RemoveTop(int pile, int count);
  void CollectFrom(int pile);
  void DealStock();

  // The piles one after the other from the front; the stock at the back, its next deal first.
  std::array<Code, CardGame::Spider::kCardCount> m_cards{};
  std::array<uint8_t, kPileCount> m_ends{};
  std::array<uint8_t, kPileCount> m_faceDown{};
  uint8_t m_dealsLeft = 0;
};

}  // namespace seeds
