/*
 * Owns the cards and lays them out in piles, and turns the piles into text and back. The piles
 * point into `cards`, and m_snapshotPiles points to the piles, so none of these vectors may be
 * resized once the table is built. The order of m_snapshotPiles is the order of the snapshot,
 * which the writer and the reader share.
 */
#include "cardgame/spider/rules/table.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/strings.h"

namespace CardGame::Spider {
namespace {

// Each pack is four groups from Ace to King, which take the mode's suits in turn.
std::vector<Card> MakeCards(GameMode gameMode) {
  std::vector<Card> cards;
  cards.reserve(kCardCount);
  for (int id = 0; id < kCardCount; ++id) {
    // In a two-suit game, id 30 is in group 30 % 52 / 13 = 2, which takes suit 2 % 2 = 0, and has
    // value 30 % 13 = 4, a Five. The id is also the card's index, which GetCard relies on.
    const int group = id % Card::kFaceCount / Card::kValueCount;
    cards.emplace_back(static_cast<Card::Suit>(group % SuitCount(gameMode)),
                       static_cast<Card::Value>(id % Card::kValueCount), id);
  }
  return cards;
}

struct CardEntry {
  bool faceUp;
  bool canTouch;
  int cardID;
};

CardEntry ParseCardEntry(std::string_view text) {
  if (const auto fields = engine::Split(text, '-'); fields.size() == 3) {
    const auto faceUp = engine::ParseInt(fields[0]);
    const auto canTouch = engine::ParseInt(fields[1]);
    const auto cardID = engine::ParseInt(fields[2]);
    // "1-0-30" is card 30, face up and locked. A minus sign would split into a further field, so
    // only the upper bound of the id needs a test.
    if (faceUp && canTouch && cardID && *cardID < kCardCount) {
      return {*faceUp == 1, *canTouch == 1, *cardID};
    }
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a card", text));
}

}  // namespace

// The first ids of the deal form the stock and the rest the tableau. `cards` is declared before
// both and so is built first, as CardsOf takes pointers into it.
Table::Table(const Deal& datas, GameMode gameMode)
    : cards(MakeCards(gameMode)),
      tableau(CardsOf(datas, Hand::kCardCount, kCardCount), 0),
      hand(CardsOf(datas, 0, Hand::kCardCount), 1) {
  for (auto* piles : {&collection.piles, &hand.piles, &tableau.piles}) {
    for (Pile& pile : *piles) m_snapshotPiles.push_back(&pile);
  }
}

std::vector<Card*> Table::CardsOf(const Deal& datas, size_t first, size_t last) {
  std::vector<Card*> dealt;
  if (datas.empty()) return dealt;
  // A deal that is not empty but too short makes at() throw.
  for (size_t i = first; i < last; ++i) dealt.push_back(&GetCard(datas.at(i)));
  return dealt;
}

Pile* Table::GetPile(SpiderRegion::Type regionType, int pileIndex) {
  switch (regionType) {
    case SpiderRegion::Type::Tableau:
      return &tableau.piles.at(pileIndex);
    case SpiderRegion::Type::Hand:
      return &hand.piles.at(pileIndex);
    case SpiderRegion::Type::Collection:
      return &collection.piles.at(pileIndex);
    case SpiderRegion::Type::Animation:
      return &animationArea.pile;
    default:
      return nullptr;
  }
}

void Table::ClearPiles() {
  for (Pile* pile : m_snapshotPiles) pile->ClearCards();
}

std::string Table::Serialize() const {
  std::string snapshot;
  for (const Pile* pile : m_snapshotPiles) snapshot += pile->Serialize() + '/';
  return snapshot;
}

void Table::Deserialize(std::string_view snapshot) {
  auto pileTexts = engine::Split(snapshot, '/');
  // Each pile's text ends with a slash, so the split leaves an empty piece after the last one:
  // "a/b/" gives "a", "b" and "".
  pileTexts.pop_back();
  if (pileTexts.size() > m_snapshotPiles.size()) {
    throw std::invalid_argument("the snapshot has more piles than the table");
  }
  for (size_t i = 0; i < pileTexts.size(); ++i) DeserializePile(*m_snapshotPiles[i], pileTexts[i]);
}

void Table::DeserializePile(Pile& pile, std::string_view text) {
  pile.ClearCards();
  // An empty pile is written as no text at all, which must not reach ParseCardEntry as a field.
  if (text.empty()) return;
  for (const std::string& field : engine::Split(text, ',')) {
    const CardEntry entry = ParseCardEntry(field);
    Card& card = GetCard(entry.cardID);
    card.faceUp = entry.faceUp;
    card.beCanTouch = entry.canTouch;
    pile.PlaceCard(card);
  }
}

}  // namespace CardGame::Spider
