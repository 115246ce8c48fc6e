/*
 * Shows the medals of one year at a time as a grid of month cells, with a description of the
 * chosen month. Awake loads the medal list and the range of months, then Start draws the year of
 * today, so todayTime and the minimum year and month must be set before RefreshYear runs. The
 * cells are made once and filled again for each year. A click comes back through the cell's
 * callback, moves selectedTime and redraws the description; turning the year leaves both alone.
 */
#include "features/daily_challenge/medal_room_dialog.h"

#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "ui/ui_mgr.h"

namespace {

using namespace std::chrono;

constexpr int kBronze = 10;
constexpr int kSilver = 20;
// Has to match the columns and spacing that BuildMedalRoomDialog gives the grid, since the content
// height is worked out from these two.
constexpr int kColumns = 3;
constexpr float kCellGap = 22;

// The values double as indexes into m_medalSmallSprite.
enum Trophy { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

int YearOf(engine::LocalDay day) { return static_cast<int>(year_month_day{day}.year()); }
int MonthOf(engine::LocalDay day) {
  return static_cast<int>(static_cast<unsigned>(year_month_day{day}.month()));
}

}  // namespace

// Gold is tested first because a full month also passes the silver limit: 30 of 30 is Gold, 29 of
// 30 is Silver.
int MedalRoomDialog::TrophyOf(int medals, int days) {
  if (medals == days) return Gold;
  if (medals >= kSilver) return Silver;
  return medals >= kBronze ? Bronze : None;
}

// A month cell.

void MedalCell::Start() {
  // The callback is looked up at the click, so it may be set after this handler is added.
  m_buttonMainButton->onClick.Add(this, [this] {
    if (!m_isSelected && selectedCallback) selectedCallback(*this);
  });
}

void MedalCell::SetMedalDate(int cellYear, int cellMonth, int medals) {
  year = cellYear;
  month = cellMonth;
  const int days = engine::DaysInMonth(year, month);
  m_textDate->SetText(Loc::MonthName(month));
  m_textMedalInfo->SetText(std::to_string(medals) + "/" + std::to_string(days));
  m_imageMedal->SetSprite(m_medalSmallSprite[MedalRoomDialog::TrophyOf(medals, days)]);
}

void MedalCell::SetSelected(bool selected) {
  m_isSelected = selected;
  m_imageSelected->SetActive(selected);
}

// The room.

void MedalRoomDialog::Show() { ShowDialog(UIDialogName::MedalRoomDailog); }

void MedalRoomDialog::Awake() {
  TaskDailyChallenge& task = *TaskDailyChallenge::S();
  task.ReadYearlyMedals();
  for (const auto& [year, yearly] : task.yearlyMedals()) {
    m_listMedal.insert(m_listMedal.end(), yearly.monthlyMedals.begin(), yearly.monthlyMedals.end());
  }
  todayTime = engine::Clock::Today();
  selectedTime = todayTime;
  m_nMinYear = YearOf(todayTime);
  m_nMinMonth = MonthOf(todayTime);
  if (!m_listMedal.empty()) {
    m_nMinYear = m_listMedal.front()->year;
    // Starts at the highest month so that std::min can bring it down to the earliest one of the
    // first year.
    m_nMinMonth = ALL_MONTH;
    for (const auto& medal : m_listMedal) {
      if (medal->year == m_nMinYear) m_nMinMonth = std::min(m_nMinMonth, medal->month);
    }
  }
  m_buttonLastYear->onClick.Add(this, [this] {
    SFXMgr::S().Basic(BasicSound::Tap);
    RefreshYear(m_nCurrentYear - 1);
  });
  m_buttonNextYear->onClick.Add(this, [this] {
    SFXMgr::S().Basic(BasicSound::Tap);
    RefreshYear(m_nCurrentYear + 1);
  });
  m_buttonClose->onClick.Add(this, [] {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::MedalRoomDailog);
  });
}

void MedalRoomDialog::Start() {
  RefreshYear(YearOf(todayTime));
  RefreshContentInfo();
}

int MedalRoomDialog::MedalsOf(int year, int month) const {
  for (const auto& medal : m_listMedal) {
    if (medal->year == year && medal->month == month) return medal->medals;
  }
  return 0;
}

void MedalRoomDialog::RefreshYear(int year) {
  m_nCurrentYear = year;
  m_textShowYear->SetText(std::to_string(year));
  if (m_listMedalCells.empty()) {
    for (int k = 0; k < ALL_MONTH; ++k) {
      Object& made = Instantiate(m_goMedalCell, *m_goMedalContent);
      // Cells run from December down to January, so a month sits at ALL_MONTH - month: March is
      // index 9, named Month3.
      made.SetName("Month" + std::to_string(ALL_MONTH - k));
      auto cell = made.Get<MedalCell>();
      cell->index = k;
      cell->selectedCallback = [this](MedalCell& chosen) { MedalCellDidSelected(chosen); };
      cell->SetSelected(false);
      m_listMedalCells.push_back(cell);
    }
  }
  // Cells left from the year shown before must be hidden first, as the loop below only switches on
  // months in range.
  for (const Ref<MedalCell>& cell : m_listMedalCells) {
    cell->SetSelected(false);
    cell->object().SetActive(false);
  }
  const int todayYear = YearOf(todayTime);
  const int first = year == m_nMinYear ? m_nMinMonth : 1;
  const int last = year == todayYear ? MonthOf(todayTime) : ALL_MONTH;
  int shown = 0;
  if (year >= m_nMinYear && year <= todayYear) {
    for (int month = first; month <= last; ++month) {
      MedalCell& cell = *m_listMedalCells[ALL_MONTH - month];
      cell.SetMedalDate(year, month, MedalsOf(year, month));
      cell.object().SetActive(true);
      cell.SetSelected(YearOf(selectedTime) == year && MonthOf(selectedTime) == month);
      ++shown;
    }
  }
  // Rounds up: 7 months give (7 + 2) / 3 = 3 rows, and with cells 230 high the content becomes
  // (230 + 22) * 3 = 756.
  const int rows = (shown + kColumns - 1) / kColumns;
  m_goMedalContent->SetSizeDelta(
      {m_goMedalContent->Size().x, (m_cellHeight + kCellGap) * static_cast<float>(rows)});
  m_buttonLastYear->object().SetActive(m_nMinYear < year);
  m_buttonNextYear->object().SetActive(year < todayYear);
}

void MedalRoomDialog::MedalCellDidSelected(MedalCell& cell) {
  for (const Ref<MedalCell>& each : m_listMedalCells) each->SetSelected(false);
  cell.SetSelected(true);
  // Only the year and month are read back, so day 1 stands for the whole month.
  selectedTime = engine::MakeDay(cell.year, cell.month, 1);
  RefreshContentInfo();
}

void MedalRoomDialog::RefreshContentInfo() {
  const int year = YearOf(selectedTime);
  const int month = MonthOf(selectedTime);
  const int medals = MedalsOf(year, month);
  const int days = engine::DaysInMonth(year, month);
  m_textDate->SetText(Loc::MonthName(month) + " " + std::to_string(year));
  if (medals == days) {
    m_textContent->SetText(Loc::Get("Won All Medals"));
    m_imageMedalIcon->SetSprite(m_medalSmallSprite[Gold]);
  } else {
    // Counts up to the next trophy: 14 medals lack 6 for Silver, 25 of 30 lack 5 for Gold. The
    // full month was handled above, so this does not come to 0.
    const int missing = medals < kBronze   ? kBronze - medals
                        : medals < kSilver ? kSilver - medals
                                           : days - medals;
    const char* next = medals < kBronze ? "Bronze" : medals < kSilver ? "Silver" : "Gold";
    m_textContent->SetText(Loc::Format("More Medal", medals, days, missing, Loc::Get(next)));
    m_imageMedalIcon->SetSprite(m_medalSmallSprite[TrophyOf(medals, days)]);
  }
  m_imageLight->SetActive(medals >= kBronze);
}
