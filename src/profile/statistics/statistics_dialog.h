/*
 * Declares the statistics dialog and the single cell class that serves every kind of row. The
 * dialog is its own table's source and delegate. Its public references and cell templates are
 * filled in while the dialog is built, before the table can ask for rows.
 */
#pragma once

#include <map>

#include "engine/ui/toggle.h"
#include "profile/cell_template.h"
#include "profile/statistics/statistics_rows.h"
#include "ui/lists/table_view.h"

// A row of any kind; each kind has only the fields it shows.
class StatisticCell : public UITableViewCell {
 public:
  void SetData(const statistics::CellInfo& info);

  Ref<Text> m_textInfo1;
  Ref<Text> m_textInfo2;
  Ref<Text> m_textInfo3;
  // Filled in the order spade, heart, club, diamond, and left empty outside group titles.
  std::vector<Ref<Object>> m_goSuits;
};

// The records of today and of all time, suit count by suit count.
class StatisticsDialog : public Component,
                         public UITableViewDataSource,
                         public UITableViewDelegate {
 public:
  using CellType = statistics::CellType;
  using CellInfo = statistics::CellInfo;

  static void Show();

  int NumberOfCells(UITableView& table) override;
  Ref<UITableViewCell> CellForIndex(UITableView& table, int index) override;
  float HeightForIndex(UITableView& table, int index) override;

  Ref<Button> m_buttonReset;
  Ref<Button> m_buttonClose;
  Ref<UITableView> m_tableView;
  // Needs an entry for each kind of row in the lists, as the lookups use at(), which throws on a
  // missing key.
  std::map<CellType, CellTemplate> m_cellTemplates;
  std::vector<Ref<engine::Toggle>> m_topToggles;
  std::vector<Ref<Text>> m_textsDay;

 private:
  // Matches the place of its toggle in m_topToggles.
  static constexpr int kOverviewPage = 1;

  void Awake() override;
  void Start() override;

  void InitDatas();
  const statistics::Rows& ShownRows() const;
  void ShowPage(int index);
  void OnClickReset();
  Routine StaticsRoll();

  int m_nShowPageIndex = 0;
  statistics::Rows m_dailyCellInfos;
  statistics::Rows m_overviewCellInfos;
};

Object& BuildStatisticsDialog(Object& parent);
