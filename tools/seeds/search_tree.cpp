/*
 * Grows a tree by playing moves on copies of stored positions, and reads a path back through the
 * parents.
 */
#include "seeds/search_tree.h"

#include <algorithm>

namespace seeds {

SearchTree::SearchTree(const Position& root) : m_nodes{{root, kRoot, {}, 0}}, m_seen{root.Hash()} {}

Moves SearchTree::PathTo(Node node) const {
  Moves path;
  for (; node != kRoot; node = m_nodes[node].parent) path.push_back(m_nodes[node].move);
  std::ranges::reverse(path);
  return path;
}

std::optional<SearchTree::Node> SearchTree::Extend(Node parent, Move move) {
  Position position = PositionAt(parent);
  position.Play(move);
  // Positions count as equal when their hashes are; insert both tests and records that.
  if (!m_seen.insert(position.Hash()).second) return std::nullopt;
  m_nodes.push_back({position, parent, move, DepthOf(parent) + 1});
  return Size() - 1;
}

}  // namespace seeds
