/*
 * Checks a transfer completely before it touches either pile, then moves the cards and their
 * `pile` pointers together.
 */
#include "cardgame/rules/pile_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace CardGame {

void PileTransfer::Apply() const {
  if (from == to || length < 0) throw std::out_of_range("a transfer needs two piles and a length");
  const bool topMode = fromPosition == kTop && toPosition == kTop;
  // With kTop twice, moving 3 of 10 cards starts at position 7. If only one position is kTop, it
  // counts as 0.
  const int source = topMode ? from->Count() - length : std::max(fromPosition, 0);
  const int target = topMode ? to->Count() : std::max(toPosition, 0);
  if (source < 0 || source > from->Count() - length || target > to->Count()) {
    throw std::out_of_range(
        fmt::format("cannot move {} cards from position {} of {} to position {} of {}", length,
                    source, from->Count(), target, to->Count()));
  }

  const auto first = from->cards.begin() + source;
  const auto last = first + length;
  // Must come before the erase, which invalidates these iterators.
  std::for_each(first, last, [this](Card* card) { card->pile = to; });
  to->cards.insert(to->cards.begin() + target, first, last);
  from->cards.erase(first, last);
}

}  // namespace CardGame
