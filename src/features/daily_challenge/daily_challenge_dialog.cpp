#include "features/daily_challenge/daily_challenge_dialog.h"

#include "framework/sound/sfx_mgr.h"
#include "ui/ui_mgr.h"

void DailyChallengeDialog::Show(int lastChallengeType, Action callBack) {
  ShowDialog(UIDialogName::DailyChallenge, [&](Object& root) {
    if (auto dialog = root.Get<DailyChallengeDialog>()) {
      dialog->m_lastChallengeType = lastChallengeType;
      dialog->m_callBack = std::move(callBack);
    }
  });
}
