/*
 * Plays the scene that follows a won daily challenge: the calendar flies in, a medal is stamped on
 * the day, the bar goes up by one and a trophy may follow. Control passes along a chain from Start
 * to StampRoutine, ShowTrophy and Close, each begun when the animation before it ends. With no
 * challenge being played, ShowMonthOnly leads to Close after a pause. The win is already part of
 * the month's medal count when Start runs, so the bar is first shown one lower.
 */
#include "features/daily_challenge/in_game_daily_challenge_dialog.h"

#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "ui/ui_mgr.h"

namespace {

using namespace std::chrono;

constexpr float kFlyInSeconds = 0.4f;
constexpr float kStampWait = 0.3f;
constexpr float kStampSeconds = 0.6f;
constexpr float kPauseSeconds = 0.6f;
// The flight to the bar takes longer the fuller the bar is: with 14 medals before this win it
// lasts 14 * 0.03 + 0.5 = 0.92 seconds.
constexpr float kToBarBase = 0.5f;
constexpr float kToBarPerMedal = 0.03f;
constexpr float kBarSeconds = 0.3f;
constexpr float kTrophyPunch = 0.32f;
constexpr float kTrophyPunchSeconds = 0.5f;
constexpr float kTrophyFlySeconds = 0.3f;
constexpr float kTrophyShowSeconds = 3;
constexpr float kTrophyShrinkSeconds = 0.3f;
constexpr float kBaseSpacing = 115;
constexpr float kMonthOnlySeconds = 3;

TaskDailyChallenge& task() { return *TaskDailyChallenge::S(); }

}  // namespace

void InGameDailyChallengeDialog::Show(Action callCall) {
  // The lambda holds callCall by reference and moves it out, so it has to run before Show returns.
  OpenDialog<InGameDailyChallengeDialog>(
      UIDialogName::InGameDailyChallengeDialog,
      [&](InGameDailyChallengeDialog& dialog) { dialog.m_callCall = std::move(callCall); });
}

void InGameDailyChallengeDialog::Start() {
  // The current month's record is dereferenced below without a test, so the records have to be
  // loaded first.
  if (task().monthlyRecords().empty()) task().RefreshRecord();
  const auto& record = task().currentMonthlyRecord();
  const auto& playing = task().playingChallenge();
  if (!playing) return ShowMonthOnly(*record);
  const std::vector<Ref<ChallengeCell>> cells =
      DailyChallengeGrid::FillGrid(*m_trGrid, m_goCell, *record, kBaseSpacing, {});
  const year_month_day date{playing->day()};
  // Blank cells before the first of the month count too: with three of them, the 15th is at 15 - 1
  // + 3 = 17. at() throws if the index lies past the last cell.
  const int dayIndex =
      static_cast<int>(static_cast<unsigned>(date.day())) - 1 + record->firstWeekNoneDay;
  m_selectedCell = cells.at(dayIndex);

  m_monthly->SetText(Loc::FormatDate(playing->day(), "yyyy-MM-dd"));
  const auto& medal = *record->monthlyMedal;
  // The last argument is the count to display, one below the total so that the stamp can add it,
  // and never below 0.
  m_medalBar.Show(medal.medals, medal.days, std::max(0, medal.medals - 1));
  m_goTodayCrow->SetActive(playing->isNowDone);
  m_goLight->SetActive(false);
  m_effect->SetActive(false);

  SFXMgr::S().Effect(EffectSound::OpenDailyGoalsChest);
  m_selectedCell->ShowDoneAnimation();
  // The container starts 1.2 canvas heights down, 2304 units on a canvas 1920 high, and returns to
  // its zero position. With the default delay of 0.4 seconds and a flight of 0.4, stamping begins
  // after about 0.8 seconds.
  m_rtContainer->SetAnchoredPosition({0, -1.2f * Utils::GetCanvasSize().y});
  tween::MoveAnchored(*m_rtContainer, {}, kFlyInSeconds)
      .SetEase(Ease::OutBack)
      .SetDelay(m_animationClip)
      .SetOwner(*this)
      .OnComplete([this] { StartRoutine(StampRoutine()); });
}

// Without a won challenge there is nothing to stamp: the month shows a moment and goes.
void InGameDailyChallengeDialog::ShowMonthOnly(const TaskDailyChallenge::MonthlyRecord& record) {
  DailyChallengeGrid::FillGrid(*m_trGrid, m_goCell, record, kBaseSpacing, {});
  m_monthly->SetText(Loc::FormatDate(record.monthDay, "yyyy-MM"));
  const auto& medal = *record.monthlyMedal;
  // The full count is shown at once, as no stamp will come to add the last medal.
  m_medalBar.Show(medal.medals, medal.days, medal.medals);
  m_goTodayCrow->SetActive(false);
  m_goLight->SetActive(false);
  m_effect->SetActive(false);
  // The stamp is built visible, so this path has to hide it.
  m_goCrow->SetActive(false);
  After(kMonthOnlySeconds, [this] { Close(); });
}

Routine InGameDailyChallengeDialog::StampRoutine() {
  co_await Seconds(kStampWait);
  const auto& medal = *task().currentMonthlyRecord()->monthlyMedal;
  Object& stamp = *m_goCrow;
  Object& cell = m_selectedCell->object();
  // A bar drawn without a handle takes the medal at its count.
  const Ref<Object> knob = m_medalBar.m_sliderJd->m_handle;
  Object& handle = knob ? *knob : m_medalBar.m_textHzNum->object();
  const int medals = medal.medals;
  const int days = medal.days;
  // The bar holds the medals before this win until the stamp reaches it.
  const int medalsBefore = std::max(0, medals - 1);
  const float toBar = static_cast<float>(medalsBefore) * kToBarPerMedal + kToBarBase;
  // The target positions are read while the sequence is put together, not when each step runs. The
  // calendar must therefore have landed before this point, and the handle's position is the one
  // for the count before the win.
  engine::Sequence(*this)
      .Append(tween::Move(stamp, cell.WorldPosition(), kStampSeconds).SetEase(Ease::InQuart))
      .Join(tween::Scale(stamp, 0, kStampSeconds).SetEase(Ease::InQuart))
      .AppendCallback([this] {
        m_effect->SetActive(true);
        m_effect->SetWorldPosition(m_selectedCell->object().WorldPosition());
        m_selectedCell->PlayDoneAnimation();
        SFXMgr::S().Effect(EffectSound::KnockSeal);
      })
      .AppendInterval(kPauseSeconds)
      .AppendCallback([] { SFXMgr::S().Effect(EffectSound::AddExp); })
      .Append(tween::Move(stamp, m_expPos->WorldPosition(), kStampSeconds).SetEase(Ease::InQuart))
      .AppendInterval(kPauseSeconds)
      .Append(tween::Move(stamp, handle.WorldPosition(), toBar).SetEase(Ease::InQuart))
      .AppendCallback([this] { m_effect->SetActive(false); })
      .Append(tween::Value(
          *this, static_cast<float>(medalsBefore), static_cast<float>(medals), kBarSeconds,
          [this, days](float value) {
            // The slider takes a fraction: going from 14 to 15 medals in 30 days moves it from
            // about 0.467 to 0.5. The lower limit of 1 avoids a division by zero days.
            m_medalBar.m_sliderJd->SetValue(value / static_cast<float>(std::max(days, 1)));
          }))
      .AppendCallback([this, medals, days] {
        m_medalBar.m_textHzNum->SetText(std::to_string(medals) + "/" + std::to_string(days));
      })
      .AppendInterval(kBarSeconds)
      .AppendCallback([this] { ShowTrophy(); });
}

void InGameDailyChallengeDialog::ShowTrophy() {
  // No trophy means the scene ends here. Otherwise the index must be 0, 1 or 2, since it goes into
  // the three-element array unchecked.
  const std::optional<int> trophy = task().GetTrophyIndex();
  if (!trophy) return Close();
  Object& cup = *m_trTrophy[*trophy];
  Object& light = *m_goLight;
  engine::Sequence(*this)
      .Append(tween::PunchScale(cup, {kTrophyPunch, kTrophyPunch}, kTrophyPunchSeconds, 2))
      .Append(tween::Move(cup, light.WorldPosition(), kTrophyFlySeconds))
      .Join(tween::Scale(cup, 1, kTrophyFlySeconds))
      .AppendCallback([this, &cup, &light] {
        SFXMgr::S().Effect(EffectSound::LevelUp);
        m_goContent->SetActive(false);
        light.SetActive(true);
        // The cup stands under goContent, which has just been hidden, so it must move to the
        // light's parent to stay in view. Its world position is read before the move and written
        // back after it, so the cup does not jump. It then shrinks together with that parent.
        const Vec2 at = cup.WorldPosition();
        cup.SetParent(*light.Parent());
        cup.SetWorldPosition(at);
      })
      .AppendInterval(kTrophyShowSeconds)
      .Append(tween::Scale(*light.Parent(), 0, kTrophyShrinkSeconds))
      .AppendCallback([this] { Close(); });
}

void InGameDailyChallengeDialog::Close() {
  // The callback runs while the selected day is still set; the reset comes after it, and closing
  // the dialog comes last.
  engine::RunOnce(m_callCall);
  task().ResetSelectedDay();
  UIMgr::S().CloseUIDialog(UIDialogName::InGameDailyChallengeDialog);
}
