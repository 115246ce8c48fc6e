/*
 * Opens the daily challenge and marks its button while something new waits. Start hides the button
 * when the challenge is not available; otherwise it wires the tap and sets the mark.
 */
#include "game/menus/button_challenge.h"

#include "features/daily_challenge/daily_challenge_dialog.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "platform/records/ta_data.h"
#include "ui/kit/kit.h"

namespace {

constexpr int kNoChallengeType = -1;

}  // namespace

bool ButtonChallenge::IsAvailable() {
  const TaskDailyChallenge* task = TaskDailyChallenge::S();
  return task && task->isAvailable();
}

void ButtonChallenge::Open() {
  TAData::Event::Send(TAData::Event::button(TAButtonId::daily_challenge));
  DailyChallengeDialog::Show(kNoChallengeType, {});
}

void ButtonChallenge::Start() {
  if (!IsAvailable()) {
    object().SetActive(false);
    return;
  }
  if (m_button) m_button->onClick.Add(this, [] { Open(); });
  RefreshNewTag();
}

void ButtonChallenge::RefreshNewTag() {
  const TaskDailyChallenge* task = TaskDailyChallenge::S();
  m_imageNewtag->SetActive(task && task->hasNew());
}

// Leaves m_button unset, so Start adds no tap handler and the tile's own screen keeps control of
// the tap.
ButtonChallenge& AddChallengeMarks(engine::Button& tile) {
  auto& challenge = tile.object().Add<ButtonChallenge>();
  challenge.m_imageNewtag = kit::Badge(kit::FaceOf(tile), "imageNewtag");
  return challenge;
}
