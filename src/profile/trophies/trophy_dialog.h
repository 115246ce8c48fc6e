#pragma once

#include "profile/cell_template.h"
#include "profile/trophies/trophy_item.h"
#include "ui/lists/table_view.h"

class TrophyCell : public UITableViewCell {
 public:
  void SetCellData(int level);

  Ref<TrophyItem> m_trophy;
  Ref<Text> m_textLevel;
  Ref<Object> m_goLock;
  Ref<Object> m_goReached;
  // Marks the player's own level.
  Ref<Object> m_goCurrent;
};

// Every level's trophy, the highest at the top; those not yet reached are locked.
class TrophyDialog : public Component, public UITableViewDataSource, public UITableViewDelegate {
 public:
  static void Show();

  int NumberOfCells(UITableView& table) override;
  Ref<UITableViewCell> CellForIndex(UITableView& table, int index) override;
  float HeightForIndex(UITableView&, int) override { return m_goTrophyCell.height; }

  Ref<Button> m_buttonClose;
  CellTemplate m_goTrophyCell;
  Ref<UITableView> m_tableView;

 private:
  void Awake() override;
  void Start() override;

  void ScrollToCurrentLevel();
};

Object& BuildTrophyDialog(Object& parent);
