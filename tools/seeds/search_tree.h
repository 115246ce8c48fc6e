#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <unordered_set>
#include <vector>

#include "seeds/position.h"

namespace seeds {

// The positions that a search has reached from its root, each once, and how it got there.
class SearchTree {
 public:
  using Node = int;
  static constexpr Node kRoot = 0;

  explicit SearchTree(const Position& root);

  int Size() const { return static_cast<int>(m_nodes.size()); }
  const Position& PositionAt(Node node) const { return m_nodes[node].position; }
  int DepthOf(Node node) const { return m_nodes[node].depth; }
  Moves PathTo(Node node) const;

  // Nothing when the move leads to a position that is already in the tree.
  std::optional<Node> Extend(Node parent, Move move);

 private:
  struct Entry {
    Position position;
    Node parent;
    Move move;
    int depth;
  };

  std::vector<Entry> m_nodes;
  std::unordered_set<uint64_t> m_seen;
};

// Nodes waiting to be looked at, the cheapest first. Ties go to the older node, so a search takes
// the same course everywhere.
class Frontier {
 public:
  bool Empty() const { return m_queue.empty(); }
  void Push(int cost, SearchTree::Node node) { m_queue.emplace(cost, node); }
  SearchTree::Node Pop() {
    const SearchTree::Node node = m_queue.top().second;
    m_queue.pop();
    return node;
  }

 private:
  using Item = std::pair<int, SearchTree::Node>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> m_queue;
};

}  // namespace seeds
