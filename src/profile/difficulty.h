#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/json/json_node.h"
#include "profile/data_mgr.h"

// A ladder of tiers that wins unlock, each a list of ever harder grades of deal.
class Difficulty : public DataMgr::GameData {
 public:
  // A tier, as the player sees it.
  class ExplicitDifficulty {
   public:
    explicit ExplicitDifficulty(const JsonNode& row);

    // Towards unlocking the tier, from 0 to 1.
    float progress() const;
    void SetProgress(float progress);
    // The position in allImplicitDifficultyIds.
    int level() const;
    void SetLevel(int level);
    bool lastDealIsWin() const;
    void SetLastDealIsWin(bool isWin);
    void SetNextDealUseRandom(bool useRandom);

    void Win(bool tooDifficult);
    void Lose();

    int index;
    std::string name;
    // Hundredths of progress: for a win, for a win after a win, and to start with.
    int winExp;
    int combExp;
    int defaultExp;
    int startLevel;
    std::vector<int> allImplicitDifficultyIds;
    std::vector<int> randomImplicitDifficultyIds;
    std::vector<int> randomImplicitDifficultyWeights;
    // What the last win added, until the result dialog has shown it.
    float increasedProgress = 0;

   private:
    std::string TierKey(const char* value) const;
    int topLevel() const;
    void Gain(int exp);
  };

  // A grade of deal.
  struct ImplicitDifficulty {
    int id = 0;
    int level = 0;
    int subIndex = 0;
    int gameModeIndex = 0;
    int winDealProbs = 0;
  };

  static std::string Key(const std::string& name) { return "Difficulty_" + name; }

  std::vector<ExplicitDifficulty>& explicitDifficulties();
  const std::vector<ImplicitDifficulty>& implicitDifficulties();
  // The first tier that is not full or has just grown; null when there is none.
  ExplicitDifficulty* GetUnlockingExplicitDifficulty();

 private:
  std::optional<std::vector<ImplicitDifficulty>> m_implicitDifficulties;
  std::optional<std::vector<ExplicitDifficulty>> m_explicitDifficulties;
};
