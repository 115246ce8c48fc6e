/*
 * Fills the statistics dialog, a table with one page for today and one for all time, and answers
 * its buttons. Awake builds both lists of rows and then makes the dialog the table's source and
 * delegate. The table asks for counts, heights and cells by index, and the answers all come from
 * the list of the page shown. Those lists are copies of the record, so a reset has to rebuild them
 * as well as reload the table.
 */
#include "profile/statistics/statistics_dialog.h"

#include "engine/core/clock.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "profile/game_info.h"
#include "profile/record.h"
#include "profile/scroll_roll.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/ui_mgr.h"

// A kind of row may lack some of the texts, so each is checked first. A suitCount of 2 shows the
// first two suits and hides the others, which also clears what a reused cell showed before.
void StatisticCell::SetData(const statistics::CellInfo& info) {
  if (m_textInfo1) m_textInfo1->SetText(info.info1);
  if (m_textInfo2) m_textInfo2->SetText(info.info2);
  if (m_textInfo3) m_textInfo3->SetText(info.info3);
  for (int i = 0; i < std::ssize(m_goSuits); ++i) m_goSuits[i]->SetActive(i < info.suitCount);
}

void StatisticsDialog::Show() { ShowDialog(UIDialogName::StatisticsDialog); }

void StatisticsDialog::Awake() {
  InitDatas();
  m_tableView->SetDatasource(this);
  m_tableView->SetDelegate(this);
}

void StatisticsDialog::Start() {
  m_buttonClose->onClick.Add(this, [] { DismissDialog(UIDialogName::StatisticsDialog); });
  m_buttonReset->onClick.Add(this, &StatisticsDialog::OnClickReset);
  for (int page = 0; page < std::ssize(m_topToggles); ++page) {
    // Set silently and before the listener is added, so that the opening state does not act like a
    // tap.
    m_topToggles[page]->SetOnSilently(page == m_nShowPageIndex);
    m_topToggles[page]->onValueChanged.Add(this, [this, page](bool on) {
      if (on) ShowPage(page);
    });
  }

  const std::string day = Loc::FormatDate(engine::Clock::Today(), "dd");
  for (const Ref<Text>& text : m_textsDay) text->SetText(day);
  StartRoutine(StaticsRoll());
}

void StatisticsDialog::InitDatas() {
  Record& record = DataMgr::S().record();
  m_dailyCellInfos = statistics::TodayRows(record);
  m_overviewCellInfos = statistics::OverviewRows(record);
}

const statistics::Rows& StatisticsDialog::ShownRows() const {
  return m_nShowPageIndex == kOverviewPage ? m_overviewCellInfos : m_dailyCellInfos;
}

void StatisticsDialog::ShowPage(int index) {
  // The exchange stores the new index and returns the old one, so choosing the page already shown
  // neither clicks nor reloads.
  if (std::exchange(m_nShowPageIndex, index) == index) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  m_tableView->ReloadData();
}

void StatisticsDialog::OnClickReset() {
  SFXMgr::S().Basic(BasicSound::Tap);
  CommonAlertDialog::ShowWarning(Loc::Get("ResetInfo"), Guard([this] {
                                   DataMgr::S().record().Reset();
                                   // Must come after the reset and before the reload, or the table
                                   // would show the old figures again.
                                   InitDatas();
                                   m_tableView->ReloadData();
                                 }));
}

Routine StatisticsDialog::StaticsRoll() {
  constexpr float kRollDelay = 0.6f;
  // By then the table has measured its rows.
  co_await NextFrame();
  GameInfo& gameInfo = DataMgr::S().gameInfo();
  if (!gameInfo.bStaticsRoll()) co_return;
  // Cleared before the roll, so that one request gives one roll.
  gameInfo.SetBStaticsRoll(false);
  RollToTop(m_tableView->ScrollPane(), kRollDelay);
}

int StatisticsDialog::NumberOfCells(UITableView&) { return static_cast<int>(ShownRows().size()); }

float StatisticsDialog::HeightForIndex(UITableView&, int index) {
  return m_cellTemplates.at(ShownRows()[index].cellType).height;
}

Ref<UITableViewCell> StatisticsDialog::CellForIndex(UITableView& table, int index) {
  const CellInfo& info = ShownRows()[index];
  auto& cell = table.DequeueOrCreate<StatisticCell>(m_cellTemplates.at(info.cellType).build,
                                                    NameOf(info.cellType));
  cell.SetData(info);
  return cell;
}
