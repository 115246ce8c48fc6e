#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cardgame/rules/deal_generator.h"
#include "cardgame/spider/rules/game_mode.h"
#include "cardgame/spider/rules/regions.h"

namespace CardGame::Spider {

// The cards and piles of one deal. It knows no rules: operations move the cards.
class Table {
 public:
  // With an empty deal every pile stays empty, ready for Deserialize.
  Table(const Deal& datas, GameMode gameMode);

  // Both throw std::out_of_range for an index that does not exist.
  Card& GetCard(int cardID) { return cards.at(cardID); }
  // Null for the region types that operations never name.
  Pile* GetPile(SpiderRegion::Type regionType, int pileIndex);

  // Empties the collection, stock and tableau piles.
  void ClearPiles();

  // The snapshot: the texts of the collection, stock and tableau piles, each followed by "/".
  std::string Serialize() const;
  // The snapshot must come from a table of the same mode. Throws on a malformed one.
  void Deserialize(std::string_view snapshot);

  std::vector<Card> cards;  // By cardID.
  Tableau tableau;
  Hand hand;
  Collection collection{2};
  AnimationArea animationArea{3};
  DealCardsArea dealCardsArea{4};

 private:
  std::vector<Card*> CardsOf(const Deal& datas, size_t first, size_t last);
  void DeserializePile(Pile& pile, std::string_view text);

  std::vector<Pile*> m_snapshotPiles;
};

}  // namespace CardGame::Spider
