/*
 * Shows the star count toward the chest and decides what a tap does. ReloadProgress draws the
 * task's real count, while AddStars slides the bar from where it stands and then reloads, so the
 * display ends in agreement with the task. The current button registers itself in Awake, which
 * lets the static Open refresh it.
 */
#include "features/star_chest/button_star_chest.h"

#include "features/star_chest/star_chest_dialog.h"
#include "features/star_chest/task_star_chest.h"
#include "framework/sound/sfx_mgr.h"

namespace {

constexpr float kSlideSeconds = 0.3f;

TaskStarChest& task() { return *TaskStarChest::S(); }

}  // namespace

void ButtonStarChest::Awake() {
  *s_instance = this;
  if (m_button) m_button->onClick.Add(this, [] { Open(); });
}

void ButtonStarChest::Start() { ReloadProgress(); }

void ButtonStarChest::OnDestroy() {
  // A newer button may have registered since, and its entry must stay.
  if (s_instance->Get() == this) *s_instance = nullptr;
}

void ButtonStarChest::ReloadProgress() {
  const int real = task().realStars();
  const int target = task().targetStars();
  m_goCollectingInfo->SetActive(real != target);
  m_goFullInfo->SetActive(real == target);
  m_silderProgress->SetValue(static_cast<float>(real) / static_cast<float>(target));
  m_textStarInfo->SetText(std::to_string(real) + "/" + std::to_string(target));
}

void ButtonStarChest::Open() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  if (task().realStars() < task().targetStars()) return StarChestWarningDialog::Show();
  // Opened in the task before the refresh and the dialog, as both read the task's state.
  task().OpenOnce();
  if (ButtonStarChest* button = S()) button->ReloadProgress();
  StarChestDialog::Show({}, {});
}

void ButtonStarChest::AddStars(Action finishedCallback, int stars) {
  // A full chest has nothing to slide, but the callback still runs so the caller can go on.
  if (task().isStartChestFull()) {
    if (finishedCallback) finishedCallback();
    return;
  }
  const int target = task().targetStars();
  const int shown = task().displayedStars() + stars;
  const float from = m_silderProgress->Value();
  tween::Value(*this, from, static_cast<float>(shown) / static_cast<float>(target), kSlideSeconds,
               [this](float value) { m_silderProgress->SetValue(value); })
      .OnComplete([this, shown, target, callback = std::move(finishedCallback)] {
        m_textStarInfo->SetText(std::to_string(shown) + "/" + std::to_string(target));
        if (callback) callback();
        ReloadProgress();
      });
}
