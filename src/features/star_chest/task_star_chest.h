#pragma once

#include <array>
#include <vector>

#include "features/tasks/tasks_mgr.h"

class ThemeItem;

// Every won deal puts a star into the chest; a full chest pays coins in three piles and, by chance
// with a pity count, theme items that only the chest hands out.
class TaskStarChest : public BasicTaskCreator<TaskStarChest> {
 public:
  enum class RewardType { Coin = 0, ThemeItem = 1 };
  struct RewardInfo {
    RewardType rewardType = RewardType::Coin;
    int coins = 0;
    ::ThemeItem* item = nullptr;
  };

  static constexpr std::array<int, 11> kStarChestOpenRequires{2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9};
  static constexpr std::array<int, 3> kStarChestItemRandomIndexes{1, 5, 10};
  static constexpr std::array<int, 4> kStarChestItemRandomRates{100, 50, 40, 30};
  static constexpr std::array<int, 4> kStarChestItemMinGuarantees{1, 2, 3, 4};

  TaskStarChest();

  void OnGameWin() override;
  bool hasAppLaunchNotificationUI() override { return isStartChestCanOpen(); }
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) override;
  bool hasGameWinNotificationUI() override { return true; }
  void ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) override;

  // Counts out of range read as none, but stars above the target as a full chest.
  int realStars() const;
  void SetRealStars(int stars);
  int displayedStars() const;
  void SetDisplayedStars(int stars);
  int openStarChestCount() const;
  void SetOpenStarChestCount(int count);
  int starChestNoItemsTimes() const;
  void SetStarChestNoItemsTimes(int times);
  int targetStars() const;
  bool isStartChestCanOpen() const { return realStars() >= targetStars(); }
  bool isStartChestFull() const { return displayedStars() == realStars(); }

  bool GetStarChestWillGetItem();
  // Pays a full chest; does nothing to one that is not.
  void OpenOnce();
  const std::vector<RewardInfo>& GetRewardInfos() const { return m_rewardInfos; }

  bool bChallenge = false;

 private:
  void ShowFullChest(TaskProcessFinishedCallback& slot, TaskProcessFinishedCallback callback);

  std::vector<RewardInfo> m_rewardInfos;
};
