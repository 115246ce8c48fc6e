#pragma once

namespace CardGame {

// Something on a card table that is known by its number: a card, a pile or a region.
class Unit {
 public:
  int index() const { return m_index; }

 protected:
  explicit Unit(int index) : m_index(index) {}

 private:
  int m_index;
};

}  // namespace CardGame
