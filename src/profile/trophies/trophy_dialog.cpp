/*
 * Runs the trophy list, one row per level with the highest first, and opens it at the player's own
 * level. Cells compare their level with the player's, capped at the highest listed, to choose
 * between the locked and reached looks.
 */
#include "profile/trophies/trophy_dialog.h"

#include "framework/defines/game_defines.h"
#include "framework/loc.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

namespace {

int MaxLevel() { return GameDefines::S()->kMaxLevel; }
// Experience has no end, but the list has.
int ListedPlayerLevel() { return std::min(DataMgr::S().player().level(), MaxLevel()); }

}  // namespace

void TrophyCell::SetCellData(int level) {
  const int playerLevel = ListedPlayerLevel();
  const bool locked = playerLevel < level;
  m_textLevel->SetText(fmt::format("{}  {}", Loc::Get("Level"), level));
  m_trophy->RefreshTrophy(locked ? TrophyItem::kLocked : level);
  m_goLock->SetActive(locked);
  m_goReached->SetActive(!locked);
  // Thanks to the cap, a player beyond the last listed level still has that row marked.
  m_goCurrent->SetActive(level == playerLevel);
}

void TrophyDialog::Show() { ShowDialog(UIDialogName::TrophyDialog); }

void TrophyDialog::Awake() {
  m_tableView->SetDatasource(this);
  m_tableView->SetDelegate(this);
}

void TrophyDialog::Start() {
  m_buttonClose->onClick.Add(this, [] { DismissDialog(UIDialogName::TrophyDialog); });
  // Loads the rows before the scroll, which needs them in place.
  m_tableView->ReloadData();
  ScrollToCurrentLevel();
}

void TrophyDialog::ScrollToCurrentLevel() {
  // Enough of the next level shows above it to say that there is more.
  constexpr float kRowsPeeking = 0.3f;
  // With 10 levels listed above the player's, this scrolls past 9.7 rows. At the top level it
  // would be -0.3, which is raised to 0 below.
  const float rows = static_cast<float>(MaxLevel() - ListedPlayerLevel()) - kRowsPeeking;
  m_tableView->ScrollToOffset({0, std::max(rows, 0.0f) * m_goTrophyCell.height});
}

int TrophyDialog::NumberOfCells(UITableView&) { return MaxLevel(); }

Ref<UITableViewCell> TrophyDialog::CellForIndex(UITableView& table, int index) {
  auto& cell = table.DequeueOrCreate<TrophyCell>(m_goTrophyCell.build, "trophyCell");
  // Index 0 is the highest level and the last index is level 1.
  cell.SetCellData(MaxLevel() - index);
  return cell;
}
