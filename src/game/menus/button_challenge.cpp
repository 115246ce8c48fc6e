#include "game/menus/button_challenge.h"

#include "features/daily_challenge/daily_challenge_dialog.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "platform/records/ta_data.h"

bool ButtonChallenge::IsAvailable() {
  const TaskDailyChallenge* task = TaskDailyChallenge::S();
  return task && task->isAvailable();
}

void ButtonChallenge::OpenCalendar() {
  TAData::Event::Send(TAData::Event::button(TAButtonId::daily_challenge));
  DailyChallengeDialog::Show(-1, nullptr);
}

void ButtonChallenge::RefreshNewTag() {
  const TaskDailyChallenge* task = TaskDailyChallenge::S();
  m_imageNewtag->SetActive(task && task->hasNew());
}

void ButtonChallenge::OnDestroy() {
  if (s_instance->Get() == this) *s_instance = nullptr;
}
