#include "seeds/solver.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "seeds/search_tree.h"

namespace seeds {
namespace {

using CardGame::Spider::Table;
using Node = SearchTree::Node;

// A stage ends after this many moves in a row that find nothing tidier.
constexpr int kPatience = 12;

struct Candidate {
  // A total order, so that the search takes the same course with any sorting algorithm.
  bool operator<(const Candidate& other) const {
    return std::tie(disorder, number) < std::tie(other.disorder, other.number);
  }

  int disorder;
  size_t number;
  Node parent;
  Move move;
};

// A beam search, stage by stage: it tidies the table as far as it can, then goes on with those
// positions met on the way that look best after the next deal.
class BeamSearch {
 public:
  BeamSearch(const Position& start, int width) : m_tree(start), m_width(width) {}

  std::optional<Moves> Run() {
    std::vector<Node> beam{SearchTree::kRoot};
    while (!beam.empty()) {
      std::vector<Candidate> deals;
      if (const auto win = SearchStage(std::move(beam), deals)) return m_tree.PathTo(*win);
      beam = KeepBest(deals);
    }
    return std::nullopt;
  }

 private:
  std::optional<Node> SearchStage(std::vector<Node> beam, std::vector<Candidate>& deals) {
    int tidiest = std::numeric_limits<int>::max();
    for (int patience = kPatience; patience > 0 && !beam.empty(); --patience) {
      const Position& leader = m_tree.PositionAt(beam.front());
      if (leader.IsWon()) return beam.front();
      if (leader.Disorder() < tidiest) {
        tidiest = leader.Disorder();
        patience = kPatience;
      }
      std::vector<Candidate> candidates;
      for (const Node node : beam) {
        if (m_tree.PositionAt(node).DealsLeft() > 0) Consider(node, Move::Deal(), deals);
        m_tree.PositionAt(node).ListMoves(m_moves);
        for (const Move move : m_moves) Consider(node, move, candidates);
      }
      beam = KeepBest(candidates);
    }
    return std::nullopt;
  }

  void Consider(Node parent, Move move, std::vector<Candidate>& candidates) const {
    Position position = m_tree.PositionAt(parent);
    position.Play(move);
    candidates.push_back({position.Disorder(), candidates.size(), parent, move});
  }

  // The tidiest positions that are new, the tidiest first.
  std::vector<Node> KeepBest(std::vector<Candidate>& candidates) {
    std::sort(candidates.begin(), candidates.end());
    std::vector<Node> beam;
    for (const Candidate& candidate : candidates) {
      if (const auto node = m_tree.Extend(candidate.parent, candidate.move)) beam.push_back(*node);
      if (std::ssize(beam) == m_width) break;
    }
    return beam;
  }

  SearchTree m_tree;
  int m_width;
  Moves m_moves;
};

}  // namespace

std::optional<Moves> Solve(const Table& table, int widestBeam) {
  const Position start(table);
  for (int width = kNarrowestBeam; width <= widestBeam; width *= 2) {
    if (auto moves = BeamSearch(start, width).Run()) return moves;
  }
  return std::nullopt;
}

std::optional<Moves> Solve(const CardGame::Deal& deal, CardGame::Spider::GameMode gameMode,
                           int widestBeam) {
  return Solve(Table(deal, gameMode), widestBeam);
}

}  // namespace seeds
