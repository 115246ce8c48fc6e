#pragma once

#include <array>

#include "features/daily_challenge/daily_challenge_dialog.h"

// After a challenge win: the month's calendar, a medal stamped on the day, the bar filling and,
// at 10, 20 or every day, the trophy.
class InGameDailyChallengeDialog : public Component {
 public:
  // The opening motion, before the calendar flies in.
  static constexpr float kOpeningSeconds = 0.4f;

  static void Show(Action callCall);

  Ref<Object> m_rtContainer;
  Template m_goCell;
  Ref<Object> m_goContent;
  Ref<Object> m_effect;
  Ref<Text> m_monthly;
  Ref<Object> m_goLight;
  Ref<Object> m_goCrow;
  Ref<Object> m_goTodayCrow;
  Ref<Object> m_trGrid;
  Ref<Object> m_expPos;
  std::array<Ref<Object>, 3> m_trTrophy;
  MedalBar m_medalBar;
  float m_animationClip = kOpeningSeconds;

 private:
  void Start() override;
  void ShowMonthOnly(const TaskDailyChallenge::MonthlyRecord& record);
  Routine StampRoutine();
  void ShowTrophy();
  void Close();

  Ref<ChallengeCell> m_selectedCell;
  Action m_callCall;
};

Object& BuildInGameDailyChallengeDialog(Object& parent);
