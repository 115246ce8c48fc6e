/*
 * Packs a Spider table into one flat array of card codes, and lists, plays and judges moves on it.
 * Pile boundaries are running totals in m_ends, so changes to the tableau go through Append or
 * RemoveTop, which shift the later piles and correct their ends together. Play and DealStock build
 * on these two and then collect a finished run. Disorder and Hash sum up the result for a search.
 */
#include "seeds/position.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace seeds {
namespace {

using CardGame::Card;
using CardGame::Pile;

constexpr int kSuitStride = 16;
constexpr int kRunLength = Card::kValueCount;

// What each kind of disorder costs, found by trial. Both the solver and the planning player do
// far worse when a card on another suit counts as much better than one out of sequence.
constexpr int kFaceDownCost = 40;
constexpr int kOccupiedPileCost = 24;
constexpr int kOtherSuitCost = 22;
constexpr int kOutOfSequenceCost = 29;
constexpr int kCardCost = 2;

int ValueOf(int code) { return code % kSuitStride; }

uint8_t CodeOf(const Card* card) {
  return static_cast<int>(card->suit) * kSuitStride + static_cast<int>(card->value);
}

// A 7 costs 0 on the 8 of its own suit, 22 on another 8 and 29 on anything else.
int CostOfLaying(int card, int beneath) {
  if (card + 1 == beneath) return 0;
  return ValueOf(card) + 1 == ValueOf(beneath) ? kOtherSuitCost : kOutOfSequenceCost;
}

}  // namespace

Position::Position(const CardGame::Spider::Table& table) {
  auto next = m_cards.begin();
  for (const Pile& pile : table.tableau.piles) {
    next = std::ranges::transform(pile.cards, next, CodeOf).out;
    m_ends[pile.index()] = next - m_cards.begin();
    m_faceDown[pile.index()] = pile.Count() - std::ranges::count_if(pile.cards, &Card::faceUp);
  }
  // Filled from the back, so the stock pile with the lowest index ends up in front, where
  // DealStock takes its next cards.
  for (int index = kStockPileCount - 1; index >= 0; --index) {
    const Pile& pile = table.hand.piles[index];
    if (pile.Empty()) continue;
    if (pile.Count() != kPileCount) throw std::invalid_argument("the wand has changed the stock");
    std::ranges::transform(pile.cards, m_cards.end() - ++m_dealsLeft * kPileCount, CodeOf);
  }
}

int Position::FaceDownCount() const { return std::reduce(m_faceDown.begin(), m_faceDown.end(), 0); }

bool Position::HasEmptyPile() const {
  // An empty pile ends where the one before it ends; the first pile has none before it and is
  // compared with 0.
  return m_ends[0] == 0 || std::ranges::adjacent_find(m_ends) != m_ends.end();
}

int Position::RunLength(int pile) const {
  if (IsEmpty(pile)) return 0;
  const int first = FirstFaceUp(pile);
  int base = m_ends[pile] - 1;
  while (base > first && m_cards[base] + 1 == m_cards[base - 1]) --base;
  return m_ends[pile] - base;
}

void Position::ListMoves(Moves& moves) const {
  moves.clear();
  for (int from = 0; from < kPileCount; ++from) {
    const int runLength = RunLength(from);
    if (runLength == 0) continue;
    const int topValue = ValueOf(m_cards[m_ends[from] - 1]);
    // Moving a whole pile to an empty one gains nothing.
    int mostToEmptyPile = std::min(runLength, m_ends[from] - Begin(from) - 1);
    for (int to = 0; to < kPileCount; ++to) {
      if (IsEmpty(to)) {
        for (; mostToEmptyPile > 0; --mostToEmptyPile) moves.push_back({from, to, mostToEmptyPile});
        continue;
      }
      // The part that fits has its highest card one below the target: a run of 5, 4, 3 goes whole
      // onto a 6, but only 4, 3 onto a 5. The source pile itself yields 0 and drops out.
      const int count = ValueOf(m_cards[m_ends[to] - 1]) - topValue;
      if (count >= 1 && count <= runLength) moves.push_back({from, to, count});
    }
  }
}

void Position::Play(Move move) {
  if (move.IsDeal()) return DealStock();
  std::array<Code, kRunLength> run;
  // Copied out first, since RemoveTop slides the later piles over these slots.
  std::copy_n(&m_cards[m_ends[move.from] - move.count], move.count, run.begin());
  RemoveTop(move.from, move.count);
  Append(move.to, run.data(), move.count);
  CollectFrom(move.to);
}

// Needs a deal left. The cards are copied out first because the growing tableau may move into
// their slots.
void Position::DealStock() {
  std::array<Code, kPileCount> dealt;
  std::copy_n(m_cards.end() - m_dealsLeft-- * kPileCount, kPileCount, dealt.begin());
  for (int pile = 0; pile < kPileCount; ++pile) {
    Append(pile, &dealt[pile], 1);
    CollectFrom(pile);
  }
}

void Position::Append(int pile, const Code* cards, int count) {
  const auto at = m_cards.begin() + m_ends[pile];
  const auto end = m_cards.begin() + m_ends.back();
  std::copy_backward(at, end, end + count);
  std::copy_n(cards, count, at);
  for (int later = pile; later < kPileCount; ++later) m_ends[later] += count;
}

void Position::RemoveTop(int pile, int count) {
  const auto at = m_cards.begin() + m_ends[pile];
  std::copy(at, m_cards.begin() + m_ends.back(), at - count);
  for (int later = pile; later < kPileCount; ++later) m_ends[later] -= count;
  // When only face-down cards remain, the top one turns up. The ends must be corrected before this
  // test.
  if (m_faceDown[pile] > 0 && FirstFaceUp(pile) == m_ends[pile]) --m_faceDown[pile];
}

void Position::CollectFrom(int pile) {
  if (RunLength(pile) == kRunLength) RemoveTop(pile, kRunLength);
}

int Position::PileDisorder(int pile) const {
  if (IsEmpty(pile)) return 0;
  int cost = kOccupiedPileCost + m_faceDown[pile] * kFaceDownCost;
  // The lowest face-up card is not compared with a hidden one below it. Two face-down cards under
  // 9, 8 of one suit and a 7 of another cost 24 + 80 + 0 + 22 = 126.
  for (int at = FirstFaceUp(pile) + 1; at < m_ends[pile]; ++at) {
    cost += CostOfLaying(m_cards[at], m_cards[at - 1]);
  }
  return cost;
}

int Position::Disorder() const {
  int cost = m_ends.back() * kCardCost;
  for (int pile = 0; pile < kPileCount; ++pile) cost += PileDisorder(pile);
  return cost;
}

// Within one search a pile's face-down count also settles which cards those are, since they only
// ever leave by being turned up.
uint64_t Position::Hash() const {
  constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15;
  uint64_t hash = m_dealsLeft;
  for (int pile = 0; pile < kPileCount; ++pile) {
    uint64_t pileHash = m_faceDown[pile] + 1;
    for (int at = FirstFaceUp(pile); at < m_ends[pile]; ++at)
      pileHash = pileHash * 67 + m_cards[at];
    hash = (hash ^ (hash >> 29) ^ pileHash) * kMultiplier + 1;
  }
  return hash;
}

}  // namespace seeds
