#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <numeric>
#include <sstream>

#include "cardgame/spider/rules/round.h"

namespace CardGame::Spider {

inline Deal IdentityDeal() {
  Deal deal(kCardCount);
  std::iota(deal.begin(), deal.end(), 0);
  return deal;
}

// A round whose table is laid out by hand. A pile is written from the bottom up: "#5d 8s K-9h"
// is a face-down five of diamonds, the eight of spades, and the hearts from King down to nine.
class RoundFixture : public testing::Test {
 protected:
  using Status = Round::Status;
  using Texts = std::vector<std::string>;

  struct Layout {
    Texts tableau;  // Piles that are not listed hold a King each.
    Texts stock;
    int collected = 0;
    GameMode gameMode = GameMode::TwoSuit;
  };

  // Cards that the layout does not need stay off the table.
  void Arrange(const Layout& layout) {
    m_round.InitByDatas(IdentityDeal(), layout.gameMode);
    Table& table = m_round.table();
    table.ClearPiles();
    for (Card& card : table.cards) card.pile = nullptr;
    for (size_t i = 0; i < layout.tableau.size(); ++i) Fill(PileAt(i), layout.tableau[i]);
    for (size_t i = 0; i < layout.stock.size(); ++i) Fill(table.hand.piles[i], layout.stock[i]);
    for (size_t i = layout.tableau.size(); i < Tableau::kPileCount; ++i) {
      PileAt(i).PlaceCard(m_blockers.emplace_back(Card::Suit::Diamond, Card::Value::VK, 0));
      m_blockers.back().faceUp = m_blockers.back().beCanTouch = true;
    }
    for (int i = 0; i < layout.collected * Card::kValueCount; ++i) {
      table.collection.piles[i / Card::kValueCount].PlaceCard(
          *std::ranges::find(table.cards, nullptr, &Card::pile));
    }
    m_round.RefreshStatus(true);
    m_stored.clear();
  }

  Pile& PileAt(size_t index) { return m_round.table().tableau.piles[index]; }
  // `depth` 0 is the top card.
  Card& CardAt(int pile, int depth = 0) { return **(PileAt(pile).cards.rbegin() + depth); }

  // As in a layout, card by card, with the touchable cards in brackets.
  static std::string Text(const Pile& pile) {
    Texts cards;
    for (const Card* card : pile.cards) {
      const std::string name =
          fmt::format("{}{}{}", card->faceUp ? "" : "#", kValues[static_cast<int>(card->value)],
                      kSuits[static_cast<int>(card->suit)]);
      cards.push_back(card->beCanTouch ? "[" + name + "]" : name);
    }
    return fmt::format("{}", fmt::join(cards, " "));
  }

  // "from>to", followed by "x" and the number of cards when there are several.
  static std::string Text(const UserStepPtr& step) {
    const auto* move = step ? step->FirstTransfer() : nullptr;
    if (!move) return "none";
    return fmt::format("{}>{}{}", move->from()->index(), move->to()->index(),
                       move->moveLength() > 1 ? fmt::format("x{}", move->moveLength()) : "");
  }
  static std::string Text(const UserSteps& steps) {
    Texts texts;
    for (const auto& step : steps) texts.push_back(Text(step));
    return fmt::format("{}", fmt::join(texts, " "));
  }

  Texts m_stored;  // Every record that the round has asked to store.
  Round m_round{{.storeDeal = [this] { m_stored.push_back(m_round.jsonString()); }}};

 private:
  static constexpr std::string_view kValues = "A23456789XJQK";
  static constexpr std::string_view kSuits = "shcd";

  void Fill(Pile& pile, const std::string& text) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      const bool faceUp = !word.starts_with('#');
      const int highest = kValues.find(word[faceUp ? 0 : 1]);
      const int lowest = kValues.find(word[word.size() - 2]);
      for (int value = highest; value >= lowest; --value) {
        Card& card = UnusedCard(kSuits.find(word.back()) * Card::kValueCount + value);
        card.faceUp = faceUp;
        card.beCanTouch = false;
        pile.PlaceCard(card);
      }
    }
    for (int depth = RunLength(pile, pile.Count()); depth > 0; --depth) {
      pile.cards[pile.Count() - depth]->beCanTouch = true;
    }
  }

  Card& UnusedCard(int index) {
    for (Card& card : m_round.table().cards) {
      if (!card.pile && card.index() == index) return card;
    }
    throw std::logic_error("the layout needs more cards than the packs have");
  }

  std::deque<Card> m_blockers;
};

}  // namespace CardGame::Spider
