/*
 * Keeps the star chest's progress in the task settings and turns a full chest into coins and theme
 * items. A win raises the real count while the displayed count stays one behind, which gives the
 * win dialog a start and an end for its bar. OpenOnce does the paying for both routes: from the
 * win dialog, or from ShowFullChest for a chest that was left full. It fills m_rewardInfos, so it
 * has to run before that list is read.
 */
#include "features/star_chest/task_star_chest.h"

#include <algorithm>

#include "engine/core/random.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/star_chest/star_chest_dialog.h"
#include "features/star_chest/win_reward_dialog.h"
#include "framework/utils.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "store/themes/theme.h"
#include "store/themes/theme_item.h"

namespace {

// These names end up in stored keys such as Task_8_RealStars, so renaming one makes saved progress
// read as its default.
constexpr char kRealStars[] = "RealStars";
constexpr char kDisplayedStars[] = "DisplayedStars";
constexpr char kOpenCount[] = "openStarChestCount";
constexpr char kNoItemsTimes[] = "starChestNoItemsTimes";
constexpr char kShowStarsFly[] = "isShowStarsFly";

constexpr int kMinCoins = 10;
constexpr int kMaxCoins = 19;
constexpr int kPileStart = 3;
constexpr int kEntries = 3;
constexpr int kPercent = 100;

int RandomBelow(int min, int end) { return engine::Random::Shared().Range(min, end); }

}  // namespace

TaskStarChest::TaskStarChest() {
  taskId = TaskID::StarChest;
  taskName = "StarChest";
  taskMinLevel = 1;
  taskAppLaunchPriority = TaskAppLaunchPriority::StarChest;
}

int TaskStarChest::openStarChestCount() const { return std::max(0, GetSettingInt(kOpenCount, 0)); }
void TaskStarChest::SetOpenStarChestCount(int count) { SetSettingInt(kOpenCount, count); }

int TaskStarChest::targetStars() const {
  // Past the end of the table the last entry holds: the first chest asks for 2 stars, the eleventh
  // and later ones for 9.
  const int opened =
      std::min(openStarChestCount(), static_cast<int>(kStarChestOpenRequires.size()) - 1);
  return kStarChestOpenRequires[opened];
}

// More stars than the chest asks for (a copy from a device further on, or a damaged value) make
// a full chest, so that the player gets it rather than losing the stars.
int TaskStarChest::realStars() const {
  const int stars = GetSettingInt(kRealStars, 0);
  return stars < 0 ? 0 : std::min(stars, targetStars());
}
void TaskStarChest::SetRealStars(int stars) { SetSettingInt(kRealStars, stars); }

int TaskStarChest::displayedStars() const {
  const int stars = GetSettingInt(kDisplayedStars, 0);
  // A displayed count above the real one cannot be animated forward, so it reads as 0 and the bar
  // starts empty.
  return stars >= 0 && stars <= realStars() ? stars : 0;
}
void TaskStarChest::SetDisplayedStars(int stars) { SetSettingInt(kDisplayedStars, stars); }

int TaskStarChest::starChestNoItemsTimes() const {
  const int times = GetSettingInt(kNoItemsTimes, 0);
  const int longest = kStarChestItemMinGuarantees.back();
  return times >= 0 && times < longest ? times : 0;
}
void TaskStarChest::SetStarChestNoItemsTimes(int times) { SetSettingInt(kNoItemsTimes, times); }

void TaskStarChest::OnGameWin() {
  if (realStars() < targetStars()) {
    // Must come before the real count is raised. With 1 of 2 stars it stores 1 as displayed and
    // then 2 as real. A chest that is already full gains nothing.
    SetDisplayedStars(realStars());
    SetRealStars(Utils::NextCount(realStars()));
    const auto* challenge = TaskDailyChallenge::S();
    // WinRewardDialog reads this to leave out the star's flight from the mode button.
    bChallenge = challenge && challenge->playingChallenge();
  }
  SetSettingBool(kShowStarsFly, true);
}

void TaskStarChest::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
  ShowFullChest(showAppLaunchNotificationUICallback, std::move(callback));
}

void TaskStarChest::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
  ShowFullChest(showBackToHomeNotificationUICallback, std::move(callback));
}

// A chest left full, as when the app quit between the win and the opening.
void TaskStarChest::ShowFullChest(TaskProcessFinishedCallback& slot,
                                  TaskProcessFinishedCallback callback) {
  // The slot is a callback member of this task, not a local, so the closure below may keep a
  // reference to it.
  slot = std::move(callback);
  // Pays before the dialog appears, so the payout does not depend on the dialog being closed.
  OpenOnce();
  StarChestDialog::Show({}, [this, &slot] {
    SetDisplayedStars(realStars());
    SetSettingBool(kShowStarsFly, false);
    engine::RunOnce(slot);
  });
}

void TaskStarChest::ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) {
  showGameWinNotificationUICallback = std::move(callback);
  WinRewardDialog::Show([this] { engine::RunOnce(showGameWinNotificationUICallback); });
}

bool TaskStarChest::GetStarChestWillGetItem() {
  const int opened = openStarChestCount();
  // Each bound is inclusive: 0 or 1 chests opened gives band 0, 2 to 5 band 1, 6 to 10 band 2.
  // Beyond 10 the search runs off the end and yields index 3, which is why the rate and guarantee
  // tables have one entry more than the bounds.
  const auto band = std::ranges::find_if(kStarChestItemRandomIndexes,
                                         [opened](int bound) { return bound >= opened; });
  const auto i = static_cast<size_t>(band - kStarChestItemRandomIndexes.begin());
  const int r = RandomBelow(0, kPercent);
  // In band 1 half of the draws win, and after one miss the next draw wins whatever the roll, as
  // the count then reaches 2. The guarantees grow with the band, so a miss count carried upwards
  // cannot have passed the new one.
  if (r < kStarChestItemRandomRates[i] ||
      Utils::NextCount(starChestNoItemsTimes()) == kStarChestItemMinGuarantees[i]) {
    SetStarChestNoItemsTimes(0);
    return true;
  }
  SetStarChestNoItemsTimes(Utils::NextCount(starChestNoItemsTimes()));
  return false;
}

void TaskStarChest::OpenOnce() {
  if (realStars() < targetStars()) return;
  const int total = RandomBelow(kMinCoins, kMaxCoins + 1);
  Theme& theme = DataMgr::S().theme();
  std::vector<ThemeItem*> items;
  if (GetStarChestWillGetItem()) {
    if (ThemeItem* item = theme.GeneratorNewBagItem()) items.push_back(item);
  }
  // The opened count is raised only at the end, so it is still 0 for the first chest. That chest
  // draws twice in band 0, where the rate is 100, and can hold two items and one pile.
  if (openStarChestCount() == 0 && GetStarChestWillGetItem()) {
    if (ThemeItem* item = theme.GeneratorNewBagItem()) items.push_back(item);
  }
  const int piles = kEntries - static_cast<int>(items.size());
  std::vector<int> coins(piles, kPileStart);
  // Deals the rest out coin by coin. A total of 14 in three piles starts as 3, 3, 3 and spreads 5
  // more. The smallest total, 10, still covers three starting piles of 9.
  for (int left = total - kPileStart * piles; left > 0; --left) ++coins[RandomBelow(0, piles)];

  m_rewardInfos.clear();
  for (int pile : coins) m_rewardInfos.push_back({.rewardType = RewardType::Coin, .coins = pile});
  for (ThemeItem* item : items) {
    m_rewardInfos.push_back({.rewardType = RewardType::ThemeItem, .item = item});
  }
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + total);
  // Emptying the chest makes a second call return at the top, since every target is at least 2.
  SetRealStars(0);
  SetDisplayedStars(0);
  SetOpenStarChestCount(Utils::NextCount(openStarChestCount()));
}
