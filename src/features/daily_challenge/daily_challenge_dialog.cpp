/*
 * Shows the challenge calendar: day cells, the month grid that makes them, the medal bar, and the
 * dialog around them. A tap on a cell goes to the grid, which changes the selected day in the
 * month's record, redraws the cells and sends a refresh event; the dialog answers it by reading
 * the record again. Changing the month takes the same path. Play waits briefly, looks the day up
 * in the task, then closes the dialogs and opens the game page.
 */
#include "features/daily_challenge/daily_challenge_dialog.h"

#include "engine/ui/layout.h"
#include "features/daily_challenge/medal_room_dialog.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "game/game_mgr.h"
#include "game/menus/button_challenge.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/ta_data.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

using Korva::EventSystem;

namespace {

using namespace std::chrono;
using DayType = TaskDailyChallenge::DayType;

constexpr Color kOpenedInk = Color::Bytes(59, 59, 59);
constexpr Color kLockedInk = Color::Bytes(72, 103, 133);
constexpr int kWeekDays = 7;
constexpr float kColumnSpacing = 14;
constexpr float kRowSpacingStep = 15;
constexpr float kPlayDelay = 0.1f;
// Medal counts that light the first two marks; the third stands for the whole month and so has no
// fixed number.
constexpr int kMarkMedals[] = {10, 20};
constexpr char kTestSwitch[] = "challenge";

TaskDailyChallenge& task() { return *TaskDailyChallenge::S(); }

year_month_day DateOf(TaskDailyChallenge::Day day) { return year_month_day{day}; }
int MonthNumber(TaskDailyChallenge::Day day) {
  // The calendar types convert to unsigned just by an explicit cast, hence the two steps.
  return static_cast<int>(static_cast<unsigned>(DateOf(day).month()));
}
int DayNumber(TaskDailyChallenge::Day day) {
  return static_cast<int>(static_cast<unsigned>(DateOf(day).day()));
}

}  // namespace

// A day cell.

void ChallengeCell::Start() {
  // The index is read at the moment of the tap, so one listener stays right when CellIndex binds
  // the cell again.
  m_buttonMain->onClick.Add(this, [this] {
    SFXMgr::S().Basic(BasicSound::Tap);
    if (selectCell) selectCell(m_selectIndex);
  });
}

void ChallengeCell::CellIndex(int index, std::shared_ptr<DailyRecord> record) {
  m_selectIndex = index;
  m_record = std::move(record);
  Refresh();
}

void ChallengeCell::ShowSeals() {
  // The two seals exclude each other: W for a day with isNowDone, B for one that is done without
  // it. A day with no challenge shows neither.
  const auto& challenge = m_record->challenges;
  m_imageHzW->SetActive(challenge && challenge->isNowDone);
  m_imageHzB->SetActive(challenge && challenge->isDone && !challenge->isNowDone);
}

void ChallengeCell::Refresh() {
  m_textDay->SetText(std::to_string(DayNumber(m_record->day)));
  // Cells are redrawn in place, so all state objects go off first; otherwise the cell chosen
  // before would keep its selected look.
  m_imageBg->SetActive(false);
  for (const Ref<Object>& state : {m_goNone, m_goOpened, m_goSelected, m_goLocked}) {
    state->SetActive(false);
  }
  const bool won = m_record->isDone();
  // Just an opened day takes a tap: the selected one is already chosen, and the other two kinds
  // cannot be played.
  bool tappable = false;
  switch (m_record->dayType) {
    case DayType::None:
      // The number has been set above even for this kind of cell, so it must be hidden.
      m_textDay->object().SetActive(false);
      m_imageHzW->SetActive(false);
      m_imageHzB->SetActive(false);
      break;
    case DayType::Opened:
      m_goOpened->SetActive(true);
      ShowSeals();
      // On a won day the seal takes the place of the number.
      m_textDay->object().SetActive(!won);
      m_textDay->SetColor(kOpenedInk);
      tappable = true;
      break;
    case DayType::Selected:
      m_goOpened->SetActive(true);
      m_goSelected->SetActive(true);
      m_imageBg->SetActive(true);
      ShowSeals();
      m_textDay->object().SetActive(!won);
      m_textDay->SetColor(engine::kWhite);
      break;
    case DayType::Locked:
      m_goNone->SetActive(true);
      m_textDay->object().SetActive(true);
      m_textDay->SetColor(kLockedInk);
      break;
  }
  m_buttonMain->SetInteractable(tappable);
}

void ChallengeCell::ShowDoneAnimation() {
  // Puts the cell back to its look before the win, number without seal, so that PlayDoneAnimation
  // can then switch to the final one.
  m_textDay->object().SetActive(true);
  m_imageHzW->SetActive(false);
  m_imageHzB->SetActive(false);
}

void ChallengeCell::PlayDoneAnimation() {
  m_imageBg->SetActive(false);
  ShowSeals();
  m_textDay->object().SetActive(false);
}

// The month grid.

std::vector<Ref<ChallengeCell>> DailyChallengeGrid::FillGrid(
    Object& grid, const Template& cell, const TaskDailyChallenge::MonthlyRecord& record,
    float baseSpacing, const ChallengeCell::SelectCallback& select) {
  grid.DestroyChildren();
  // The layout must be settled before grid.Size() is read below, or the rows would hang from an
  // outdated height.
  engine::ArrangeNow(*grid.Parent());
  std::vector<Ref<ChallengeCell>> cells;
  const int count = static_cast<int>(record.alldailyRecords.size());
  const int rows = count / kWeekDays;
  // More weeks sit closer together. With the base of 105, 35 entries make 5 rows with a spacing of
  // 30, and 42 make 6 rows with 15.
  const float rowSpacing = baseSpacing - kRowSpacingStep * static_cast<float>(rows);
  for (int i = 0; i < count; ++i) {
    Object& made = Instantiate(cell, grid);
    made.SetName("Cell" + std::to_string(i));
    const Vec2 size = made.Size();
    // For a cell 100 wide this is 700 + 84 = 784. The first column's centre is then at -392 + 50 =
    // -342 and the last at 342, so the weeks are centred.
    const float width = kWeekDays * size.x + (kWeekDays - 1) * kColumnSpacing;
    // From the top, so that the weeks hang under the weekday names.
    const float height = grid.Size().y;
    const int column = i % kWeekDays;
    const int row = i / kWeekDays;
    made.SetAnchoredPosition(
        {-width / 2 + size.x / 2 + static_cast<float>(column) * (size.x + kColumnSpacing),
         height / 2 - size.y / 2 - static_cast<float>(row) * (size.y + rowSpacing)});
    auto challengeCell = made.Get<ChallengeCell>();
    // The same callback goes to all cells; the index given next tells the grid which one was
    // tapped.
    challengeCell->selectCell = select;
    challengeCell->CellIndex(i, record.alldailyRecords[i]);
    cells.push_back(challengeCell);
  }
  return cells;
}

void DailyChallengeGrid::Start() {
  // Opened before the tasks have started, as from a test, the calendar reads its records itself.
  if (task().monthlyRecords().empty()) task().RefreshRecord();
  const TaskDailyChallenge::Day today = engine::Clock::Today();
  m_currentMonth = MonthNumber(today);
  // Going back by the day number lands on the last day of the month before: 15 March less 15 days
  // is the end of February. It also works from January to December.
  m_previousMonth = MonthNumber(today - days{DayNumber(today)});
  // The arrows may be absent, in which case the grid shows the month picked below.
  if (m_buttonL) m_buttonL->onClick.Add(this, [this] { ReloadData(m_previousMonth); });
  if (m_buttonR) m_buttonR->onClick.Add(this, [this] { ReloadData(m_currentMonth); });

  int chosen = m_currentMonth;
  for (const auto& [month, record] : task().monthlyRecords()) {
    for (const auto& daily : record->dailyRecords) {
      // A later month in the list overrides an earlier one, and if no day qualifies the current
      // month stays.
      if (!daily->isDone() && DayNumber(daily->day) <= DayNumber(today)) chosen = month;
    }
  }
  ReloadData(chosen);
}

// A month that the records no longer hold, as just after midnight, shows the current one.
void DailyChallengeGrid::ReloadData(int month) {
  monthlyRecord = task().MonthlyRecordOf(month);
  // Taking the last record needs a list that is not empty, which is why Start fills an empty one
  // first.
  if (!monthlyRecord) monthlyRecord = task().monthlyRecords().back().second;
  const bool isCurrent = monthlyRecord->month() == MonthNumber(engine::Clock::Today());
  // One arrow shows at a time: left from the current month, right from the other.
  if (m_buttonL) m_buttonL->object().SetActive(isCurrent);
  if (m_buttonR) m_buttonR->object().SetActive(!isCurrent);
  m_monthly->SetText(Loc::FormatDate(monthlyRecord->monthDay, "yyyy - MM"));
  constexpr float kBaseSpacing = 105;
  m_cells = FillGrid(*m_goGrid, m_goCell, *monthlyRecord, kBaseSpacing,
                     [this](int index) { SelectCell(index); });
  // Sent last, when the record and cells are in place, because the listeners read the new month at
  // once.
  EventSystem::S().Send(UICommonMessage::RefreshUIDailyChallenge);
}

void DailyChallengeGrid::SelectCell(int index) {
  // Turns a cell index into a day of the month. With 3 blank cells before the first, index 3 is
  // day 1 and index 17 is day 15.
  monthlyRecord->SetSelectedDay(index - monthlyRecord->firstWeekNoneDay + 1);
  for (int i = 0; i < std::ssize(m_cells); ++i) {
    // The day chosen before changes its look as well as the new one, so all cells are bound again.
    if (m_cells[i]) m_cells[i]->CellIndex(i, monthlyRecord->alldailyRecords[i]);
  }
  EventSystem::S().Send(UICommonMessage::RefreshUIDailyChallenge);
}

// The medal bar.

int MedalBar::LitMarks(int medals, int days) {
  // The full month is tested first, since its length varies. In a month of 30, 9 medals light 0
  // marks, 10 light 1, 20 light 2 and 30 light 3.
  if (medals == days) return 3;
  if (medals < kMarkMedals[0]) return 0;
  return medals < kMarkMedals[1] ? 1 : 2;
}

void MedalBar::Show(int medals, int days, int shownMedals) const {
  // Keeps the divisions below from dividing by zero; the texts still show the real number.
  const int safeDays = std::max(days, 1);
  // The bar and its count follow shownMedals while the marks follow medals, so a caller can show a
  // fill that differs from the marks.
  m_sliderJd->SetValue(static_cast<float>(shownMedals) / static_cast<float>(safeDays));
  m_textHzNum->SetText(std::to_string(shownMedals) + "/" + std::to_string(days));
  m_textMaxmedal->SetText(std::to_string(days));
  const int lit = LitMarks(medals, days);
  const float width = m_sliderJd->object().Size().x;
  for (int i = 0; i < std::ssize(m_rtLine); ++i) {
    Object& mark = *m_rtLine[i];
    mark.Get<Image>()->SetColor(i < lit ? kit::color::White : kit::color::SoftInk);
    if (i < std::ssize(kMarkMedals)) {
      // On a bar 600 wide in a month of 30, the mark for 10 medals sits at 200 - 300 = -100 from
      // the middle. The third mark keeps its place from the template.
      const float x = width / static_cast<float>(safeDays) * static_cast<float>(kMarkMedals[i]);
      mark.SetAnchoredPosition({x - width / 2, mark.AnchoredPosition().y});
    }
  }
}

// The calendar dialog.

void DailyChallengeDialog::Show(int lastChallengeType, Action callBack) {
  ShowDialog(UIDialogName::DailyChallenge, [&](Object& root) {
    if (auto dialog = root.Get<DailyChallengeDialog>()) {
      dialog->m_lastChallengeType = lastChallengeType;
      dialog->m_callBack = std::move(callBack);
    }
  });
}

void DailyChallengeDialog::Start() {
  m_buttonClose->onClick.Add(this, &DailyChallengeDialog::OnClickClose);
  m_buttonMedalRoom->onClick.Add(this, &DailyChallengeDialog::OnClickMedalRoom);
  m_buttonPlays->onClick.Add(this, [this] { OnClickPlay(false); });
  m_buttonReplays->onClick.Add(this, [this] { OnClickPlay(true); });
  EventSystem::S().Register(UICommonMessage::RefreshUIDailyChallenge, this,
                            &DailyChallengeDialog::RefreshUI);
  m_buttonTest->object().SetActive(KVJni::IsTestOn(kTestSwitch));
  m_buttonTest->onClick.Add(this, [this] {
    m_isSkipGame = !m_isSkipGame;
    kit::LabelOf(*m_buttonTest).SetText(m_isSkipGame ? "Skip: on" : "Skip: off");
  });
  // If the grid started earlier, its event came before the registration above, and this call makes
  // up for it. If it starts later, its event brings the refresh.
  RefreshUI();
}

void DailyChallengeDialog::OnDestroy() {
  // Without this the event system would keep a handler on a destroyed dialog.
  EventSystem::S().UnRegister(UICommonMessage::RefreshUIDailyChallenge, this,
                              &DailyChallengeDialog::RefreshUI);
}

void DailyChallengeDialog::RefreshUI() {
  const auto& record = monthlyRecord();
  if (!record) return;
  m_goNewTag->SetActive(task().isNewTrophy());
  const auto& medal = *record->monthlyMedal;
  // Both counts are the same here, so the bar and the marks agree.
  m_medalBar.Show(medal.medals, medal.days, medal.medals);
  m_textAllMedal->SetText(": " + std::to_string(task().allTimeMedal()));
  // With no day selected the medals are already up to date, and the buttons and date below keep
  // their state.
  if (record->selectedDay() == 0) return;
  const TaskDailyChallenge::DailyRecord& day = record->selectedDailyRecord();
  const bool won = day.isDone();
  m_buttonPlays->object().SetActive(!won);
  m_buttonReplays->object().SetActive(won);
  m_textDate[0]->object().SetActive(day.day == engine::Clock::Today());
  m_textDate[1]->SetText(Loc::MonthName(MonthNumber(day.day)) + "." +
                         std::to_string(DayNumber(day.day)));
  m_goRili[0]->SetActive(!won);
  m_goRili[1]->SetActive(won);
  m_goTodayTrophy->SetActive(day.challenges && day.challenges->isNowDone);
}

void DailyChallengeDialog::OnClickClose() {
  TAData::Event::Send(TAData::Event::button(TAButtonId::daily_challenge_close));
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  engine::RunOnce(m_callBack);
  // The button need not exist at this moment. Its tag is renewed because a visit to the medal room
  // may have cleared the new trophy flag.
  if (ButtonChallenge* button = ButtonChallenge::S()) button->RefreshNewTag();
  UIMgr::S().CloseUIDialog(UIDialogName::DailyChallenge);
}

void DailyChallengeDialog::OnClickMedalRoom() {
  SFXMgr::S().Basic(BasicSound::Tap);
  task().SetIsNewTrophy(false);
  m_goNewTag->SetActive(false);
  MedalRoomDialog::Show();
}

void DailyChallengeDialog::OnClickPlay(bool replay) {
  if (!replay) TAData::Event::Send(TAData::Event::button(TAButtonId::daily_challenge_play));
  SFXMgr::S().Basic(BasicSound::Tap);
  // Turned off for the wait in PlayRoutine, so a second tap cannot start another routine. The
  // paths that stay in the dialog turn them on again.
  m_buttonPlays->SetInteractable(false);
  m_buttonReplays->SetInteractable(false);
  StartRoutine(PlayRoutine());
}

// The day is looked up by its date in the task's records of now, which a midnight with the
// dialog open has renewed.
Routine DailyChallengeDialog::PlayRoutine() {
  co_await Seconds(kPlayDelay);
  // Run before the outcome is known, so it is spent even when the dialog stays open, and a later
  // close does not run it again.
  engine::RunOnce(m_callBack);
  const TaskDailyChallenge::Day day = monthlyRecord()->selectedDailyRecord().day;
  if (!task().PlayChallengeOf(day)) {
    // The task could not start that day, so the dialog stays usable and moves to the current
    // month.
    m_buttonPlays->SetInteractable(true);
    m_buttonReplays->SetInteractable(true);
    m_dailyChallengeGrid->ReloadData(MonthNumber(engine::Clock::Today()));
    co_return;
  }
  if (KVJni::IsTestOn(kTestSwitch) && m_isSkipGame) {
    // The test path counts a win without a game. The playing challenge is cleared last, after the
    // win is counted and the grid reloaded.
    task().OnGameWin();
    task().ResetSelectedDay();
    m_dailyChallengeGrid->ReloadData(task().currentMonthlyRecord()->month());
    task().SetPlayingChallenge(nullptr);
    m_buttonPlays->SetInteractable(true);
    m_buttonReplays->SetInteractable(true);
    co_return;
  }
  // The dialogs close and the challenge is started before the game page replaces the current one.
  UIMgr::S().CloseUIDialog(UIDialogName::DailyChallenge);
  UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
  GameMgr::S()->StartChallengeGame();
  UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true);
}
