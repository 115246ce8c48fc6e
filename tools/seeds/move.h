#pragma once

#include <string>
#include <vector>

namespace seeds {

// The top `count` cards of one tableau pile go onto another; or the stock is dealt.
struct Move {
  static constexpr Move Deal() { return {}; }

  bool operator==(const Move&) const = default;
  bool IsDeal() const { return count == 0; }
  // "FROM TO COUNT" or "deal".
  std::string Text() const {
    if (IsDeal()) return "deal";
    return std::to_string(from) + ' ' + std::to_string(to) + ' ' + std::to_string(count);
  }

  int from = 0;
  int to = 0;
  int count = 0;
};

using Moves = std::vector<Move>;

}  // namespace seeds
