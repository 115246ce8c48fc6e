/*
 * Builds a table, either empty or dealt, and turns its piles into text and back. One private
 * function fixes the pile order that writing, reading and clearing share, so the text needs no
 * pile names. The piles hold pointers to the cards the table owns, so a card moves by changing
 * which pile points to it.
 */
#include "cardgame/klondike/rules/table.h"

#include <charconv>
#include <stdexcept>

namespace CardGame::Solitaire {
namespace {

constexpr char kPileSeparator = '/';
constexpr char kCardSeparator = ',';
constexpr char kFlagSeparator = '-';

// Keeps empty pieces, the last one too: an empty shuffle area ends the text with a separator.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    // For the last piece end is npos; the length is then far too large and substr cuts it at the
    // end of the text.
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

int ReadNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed, so "12x" is rejected although from_chars reads 12 from it.
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw std::invalid_argument("not a number in a table text: " + std::string(text));
  }
  return number;
}

}  // namespace

Table::Table() {
  cards.reserve(kCardCount);
  // Card i sits at position i, which lets GetCard and Deserialize use a card index as a position.
  for (int index = 0; index < kCardCount; ++index) cards.emplace_back(index);
}

Table::Table(const Deal& deal) : Table() {
  auto next = deal.begin();
  for (int p = 0; p < Tableau::kPileCount; ++p) {
    Pile& pile = tableau.piles[p];
    // Pile p takes p + 1 cards: pile 2 gets deal entries 3 to 5, and entry 5 is turned up.
    for (int k = 0; k <= p; ++k) pile.PlaceCard(GetCard(*next++));
    pile.Top()->faceUp = true;
  }
  for (; next != deal.end(); ++next) hand.pile.PlaceCard(GetCard(*next));
}

// Self is Table or const Table, and the element type follows it, giving Pile* or const Pile*.
// Changing this order changes what existing texts mean.
template <class Self>
auto Table::PilesInTextOrder(Self& table) {
  std::vector<decltype(&table.waste.pile)> piles;
  for (auto& pile : table.foundation.piles) piles.push_back(&pile);
  piles.insert(piles.end(), {&table.waste.pile, &table.hand.pile});
  for (auto& pile : table.tableau.piles) piles.push_back(&pile);
  piles.push_back(&table.shuffleArea.pile);
  return piles;
}

std::vector<Pile*> Table::TextPiles() { return PilesInTextOrder(*this); }
std::vector<const Pile*> Table::TextPiles() const { return PilesInTextOrder(*this); }

std::string Table::Serialize() const {
  std::string text;
  for (const Pile* pile : TextPiles()) {
    // Empty piles still get their separator, so an empty table is written as 13 slashes and
    // positions stay fixed.
    if (pile != &foundation.piles.front()) text += kPileSeparator;
    for (const Card* card : pile->cards) {
      if (card != pile->cards.front()) text += kCardSeparator;
      text += std::to_string(card->index()) + kFlagSeparator + (card->faceUp ? '1' : '0');
    }
  }
  return text;
}

void Table::Deserialize(std::string_view text) {
  const std::vector<std::string_view> segments = Split(text, kPileSeparator);
  const std::vector<Pile*> piles = TextPiles();
  for (size_t i = 0; i < segments.size(); ++i) {
    // The last segment goes to the shuffle area whatever its position; in a full text of 14 that
    // is position 13 in either case.
    Pile& pile = i + 1 == segments.size() ? shuffleArea.pile : *piles.at(i);
    pile.ClearCards();
    if (segments[i].empty()) continue;
    for (const std::string_view cardText : Split(segments[i], kCardSeparator)) {
      const auto parts = Split(cardText, kFlagSeparator);
      if (parts.size() != 2) throw std::invalid_argument("not a card: " + std::string(cardText));
      Card& card = cards.at(ReadNumber(parts[0]));
      card.faceUp = ReadNumber(parts[1]) == 1;
      pile.PlaceCard(card);
    }
  }
}

int Table::FaceDownCount() const {
  int count = 0;
  for (const Pile& pile : tableau.piles) count += FaceDownBelowRun(pile);
  return count;
}

int Table::FoundationCount() const {
  int count = 0;
  for (const Pile& pile : foundation.piles) count += pile.Count();
  return count;
}

void Table::ClearPiles() {
  for (Pile* pile : TextPiles()) pile->ClearCards();
  // TextPiles leaves this pile out, so it is cleared separately.
  animationArea.pile.ClearCards();
}

// The count is also the index of the first face-up card: down, down, up gives 2. With none face up
// it equals the pile's size, which FirstFaceUp turns into null.
int FaceDownBelowRun(const Pile& pile) {
  int count = 0;
  while (count < pile.Count() && !pile.cards[count]->faceUp) ++count;
  return count;
}

Card* FirstFaceUp(const Pile& pile) {
  const int below = FaceDownBelowRun(pile);
  return below < pile.Count() ? pile.cards[below] : nullptr;
}

}  // namespace CardGame::Solitaire
