/*
 * Runs the rating dialog: the first star tapped fixes the rating, draws whether to offer the store
 * and reveals the Done button. Start counts the showing, and HasAutoShow refuses once that count
 * is no longer zero. Done and Close both end in Finish, which closes the dialog and then calls
 * back.
 */
#include "features/rate/rate_dialog.h"

#include "engine/core/random.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/s3_config.h"
#include "profile/data_mgr.h"
#include "profile/game_info.h"
#include "ui/ui_mgr.h"

namespace {

constexpr auto kDialog = UIDialogName::RateDialog;
constexpr int kChanceRange = 100;

}  // namespace

void RateDialog::Show(CloseCallback closeCallback) {
  ShowDialog<RateDialog>(
      kDialog, [&](RateDialog& dialog) { dialog.m_closeCallback = std::move(closeCallback); });
}

bool RateDialog::HasAutoShow() {
  if (DataMgr::S().gameInfo().showRatePanelCount() != 0) return false;
  return DataMgr::S().s3Config().GetAutoShowRate();
}

void RateDialog::Start() {
  GameInfo& info = DataMgr::S().gameInfo();
  // Counted on opening, so closing without a rating uses up the automatic showing too.
  info.SetShowRatePanelCount(Utils::NextCount(info.showRatePanelCount()));
  m_buttonClose->onClick.Add(this, &RateDialog::OnClickClose);
  m_buttonDone->onClick.Add(this, &RateDialog::OnClickDone);
  for (int i = 0; i < kStars; ++i) {
    m_buttonStars[i]->onClick.Add(this, [this, i] { OnClickStar(i + 1); });
  }
}

void RateDialog::OnClickStar(int stars) {
  // Later taps are ignored, since they would draw the chance again and could change the offer.
  if (m_bClickOnce) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  m_bClickOnce = true;
  for (int i = 0; i < kStars; ++i) {
    if (Ref<Object> lit = m_buttonStars[i]->object().FindDescendant("Image")) {
      // A rating of 3 lights stars 0, 1 and 2.
      lit->SetActive(i < stars);
    }
  }
  m_nRateValue = stars;
  m_buttonDone->object().SetActive(true);
  const S3Config& remote = DataMgr::S().s3Config();
  const int chance =
      stars == kStars ? remote.GetRate5StarInStoreProb() : remote.GetRateInStoreProb();
  // Drawn once and kept, so that the hint, the button's title and OnClickDone agree.
  m_bShowGotoApp = engine::Random::Shared().Range(0, kChanceRange) < chance;
  m_textHint->SetText(Loc::Get(m_bShowGotoApp ? "RateInStore" : "Thanks for your rate"));
  if (Ref<Object> title = m_buttonDone->object().FindDescendant("ButtonTitle")) {
    title->Get<Text>()->SetText(Loc::Get(m_bShowGotoApp ? "Go to Store" : "Done"));
  }
}

void RateDialog::OnClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  if (m_bShowGotoApp) KVJni::GotoRateApp();
  Finish();
}

void RateDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Finish();
}

void RateDialog::Finish() {
  // The callback is moved out before closing, so the last line needs no member of a dialog that
  // may be gone, and a second Finish finds nothing to call.
  CloseCallback callback = std::exchange(m_closeCallback, nullptr);
  UIMgr::S().CloseUIDialog(kDialog);
  if (callback) callback();
}
