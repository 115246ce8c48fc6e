#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "features/daily_challenge/task_daily_challenge.h"

// One day of the calendar.
class ChallengeCell : public Component {
 public:
  using DailyRecord = TaskDailyChallenge::DailyRecord;
  using SelectCallback = std::function<void(int index)>;

  void CellIndex(int index, std::shared_ptr<DailyRecord> record);
  void ShowDoneAnimation();
  void PlayDoneAnimation();

  Ref<Text> m_textDay;
  Ref<Object> m_goNone;
  Ref<Object> m_goOpened;
  Ref<Object> m_goSelected;
  Ref<Object> m_goLocked;
  Ref<Object> m_imageBg;
  Ref<Object> m_imageHzW;  // Won on its day.
  Ref<Object> m_imageHzB;  // Won.
  Ref<Button> m_buttonMain;
  SelectCallback selectCell;

 private:
  void Start() override;
  void Refresh();
  void ShowSeals();

  std::shared_ptr<DailyRecord> m_record;
  int m_selectIndex = -1;
};

// Builds the cells of one month; the calendar and the win screen share it.
class DailyChallengeGrid : public Component {
 public:
  void ReloadData(int month);
  void SelectCell(int index);
  // Lays out the month's cells in `grid`, with `rowSpacing` over five rows.
  static std::vector<Ref<ChallengeCell>> FillGrid(Object& grid, const Template& cell,
                                                  const TaskDailyChallenge::MonthlyRecord& record,
                                                  float baseSpacing,
                                                  const ChallengeCell::SelectCallback& select);

  Template m_goCell;
  Ref<Text> m_monthly;
  Ref<Object> m_goGrid;
  Ref<Button> m_buttonL;
  Ref<Button> m_buttonR;
  std::shared_ptr<TaskDailyChallenge::MonthlyRecord> monthlyRecord;

 private:
  void Start() override;

  std::vector<Ref<ChallengeCell>> m_cells;
  int m_previousMonth = 0;
  int m_currentMonth = 0;
};

// The medal bar of a month: its value, the count and the marks at 10 and 20 medals.
struct MedalBar {
  Ref<engine::Slider> m_sliderJd;
  Ref<Text> m_textHzNum;
  Ref<Text> m_textMaxmedal;
  std::vector<Ref<Object>> m_rtLine;

  void Show(int medals, int days, int shownMedals) const;
  static int LitMarks(int medals, int days);
};

// The slider with its two marks, and the box at the card's right end that holds the month's
// count; both screens that show a month's medals build their bar on it.
MedalBar AddMedalBarBody(Object& card, Object*& end);

// The calendar: pick a day of this month or the last, play or replay it.
class DailyChallengeDialog : public Component {
 public:
  static void Show(int lastChallengeType, Action callBack);

  const std::shared_ptr<TaskDailyChallenge::MonthlyRecord>& monthlyRecord() const {
    return m_dailyChallengeGrid->monthlyRecord;
  }
  void RefreshUI();

  Ref<Button> m_buttonClose;
  Ref<Button> m_buttonMedalRoom;
  Ref<Button> m_buttonPlays;
  Ref<Button> m_buttonReplays;
  Ref<Button> m_buttonTest;
  MedalBar m_medalBar;
  Ref<Text> m_textAllMedal;
  std::array<Ref<Text>, 2> m_textDate;
  std::array<Ref<Object>, 2> m_goRili;
  Ref<Object> m_goNewTag;
  Ref<Object> m_goTodayTrophy;
  Ref<DailyChallengeGrid> m_dailyChallengeGrid;

  int m_lastChallengeType = 0;
  Action m_callBack;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnClickClose();
  void OnClickMedalRoom();
  void OnClickPlay(bool replay);
  Routine PlayRoutine();

  bool m_isSkipGame = false;
};

Object& BuildDailyChallengeDialog(Object& parent);
Object& BuildChallengeCell(Object& parent);
