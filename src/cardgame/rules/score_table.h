#pragma once

#include <algorithm>
#include <map>

namespace CardGame {

// The points a game gives. `Effect` is its enum of scored effects, one bit each.
template <class Effect>
class ScoreTable {
 public:
  // A win earns `timeBonus` divided by the seconds it took.
  ScoreTable(int startedScore, std::map<Effect, int> operationScores, int timeBonus)
      : m_startedScore(startedScore),
        m_operationScores(std::move(operationScores)),
        m_timeBonus(timeBonus) {}

  int startedScore() const { return m_startedScore; }
  int GetOperationScore(Effect effect) const { return m_operationScores.at(effect); }
  int GetMultipleOperationsScore(int effects) const {
    int sum = 0;
    for (const auto& [effect, points] : m_operationScores) {
      if (effects & static_cast<int>(effect)) sum += points;
    }
    return sum;
  }
  int GetTimeBonus(int usedTime) const { return m_timeBonus / std::max(usedTime, kFastestTime); }

 private:
  static constexpr int kFastestTime = 25;

  int m_startedScore;
  std::map<Effect, int> m_operationScores;
  int m_timeBonus;
};

}  // namespace CardGame
