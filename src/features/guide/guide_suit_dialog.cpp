/*
 * Shows one of three panels, offer, question or note, chosen by the step that the suit task
 * stores. Open shows the dialog for the present step, and each answer stores a new step before
 * anything is shown or started from it. Not Now, No and Yes pass through the note, which is a
 * second opening of the same dialog, while Try Now goes straight to a new deal. The caller's
 * callback is carried along in closeCallback until it is run or dropped.
 */
#include "features/guide/guide_suit_dialog.h"

#include "features/guide/task_guide_suit.h"
#include "framework/events/event_system.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/records/ta_data.h"
#include "profile/data_mgr.h"
#include "profile/settings.h"
#include "ui/ui_mgr.h"

namespace {

using Step = TaskGuideSuit::Step;
constexpr auto kDialog = UIDialogName::GuideSuitDialog;
constexpr int kOneSuit = 0;
constexpr int kTwoSuits = 1;

TaskGuideSuit* Task() { return TaskGuideSuit::S(); }
int CurrentStep() { return Task() ? Task()->step() : Step::kDone; }
void SetStep(int step) {
  if (Task()) Task()->SetStep(step);
}

void TurnOnSettingsTag() {
  DataMgr::S().settings().SetSettingNewTag(true);
  Korva::EventSystem::S().Send(UICommonMessage::RefreshSettingNewTag);
}

void StartNewDeal() { Korva::EventSystem::S().Send(GameMessage::StartNewGame, -1); }

}  // namespace

void GuideSuitDialog::Open(std::function<void()> callBack) {
  const Ref<Object> root = UIMgr::S().OpenUIDialog(kDialog);
  if (!root) {
    // The caller still gets its callback when nothing could be opened, so its chain goes on.
    if (callBack) callBack();
    return;
  }
  root->Get<GuideSuitDialog>()->Show(std::move(callBack));
}

void GuideSuitDialog::Show(std::function<void()> callBack) {
  closeCallback = std::move(callBack);
  const int step = CurrentStep();
  // The callback is stored before this check because OnClose is what passes it on.
  if (step < Step::kOffer || step > Step::kNote) return OnClose();
  Present(step);
}

// Until it is shown for a step, the dialog reads as the offer.
void GuideSuitDialog::Awake() {
  const int step = CurrentStep();
  Present(step >= Step::kOffer && step <= Step::kNote ? step : Step::kOffer);
}

// The step is also the index into the keys and sprites, so callers must keep it from kOffer to
// kNote.
void GuideSuitDialog::Present(int step) {
  m_buttonNotNow->object().SetActive(step == Step::kOffer);
  m_buttonTryNow->object().SetActive(step == Step::kOffer);
  m_buttonNo->object().SetActive(step == Step::kQuestion);
  m_buttonYes->object().SetActive(step == Step::kQuestion);
  m_buttonOk->object().SetActive(step == Step::kNote);
  m_textTitle->SetText(Loc::Get(m_titleKey[step]));
  m_textContent->SetText(Loc::Get(m_contentKey[step]));
  if (m_sprites[step]) m_imageContent->SetSprite(m_sprites[step]);
}

void GuideSuitDialog::OnClose() {
  // Taken out first, so that the callback runs at most once and does not depend on the dialog
  // after the close.
  auto callback = std::exchange(closeCallback, nullptr);
  UIMgr::S().CloseUIDialog(kDialog);
  if (callback) callback();
}

void GuideSuitDialog::Start() {
  const int step = CurrentStep();
  if (step == Step::kOffer)
    TAData::Event::Send(TAData::Event::panel(TAPanelId::challenge_yourself));
  if (step == Step::kQuestion)
    TAData::Event::Send(TAData::Event::panel(TAPanelId::continue_or_not));
  m_buttonNotNow->onClick.Add(this, &GuideSuitDialog::OnClickNotNow);
  m_buttonTryNow->onClick.Add(this, &GuideSuitDialog::OnClickTryNow);
  m_buttonNo->onClick.Add(this, &GuideSuitDialog::OnClickNo);
  m_buttonYes->onClick.Add(this, &GuideSuitDialog::OnClickYes);
  m_buttonOk->onClick.Add(this, [this] {
    SFXMgr::S().Basic(BasicSound::Tap);
    OnClose();
  });
}

// The page whose chain opened the dialog.
Ref<Object> GuideSuitDialog::ChainPage() {
  return UIMgr::S().uiCanvas ? UIMgr::S().uiCanvas->FindDescendant("GamePage") : nullptr;
}

void GuideSuitDialog::ShowNote(std::function<void()> afterNote) {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Stored before Open, which picks the panel from the stored step.
  SetStep(Step::kNote);
  // The chain's own callback waits until the note has been read; it belongs to its page and
  // does nothing once a new deal has replaced that page.
  auto chainCallback = std::exchange(closeCallback, nullptr);
  UIMgr::S().CloseUIDialog(kDialog);
  Open([afterNote = std::move(afterNote), chainCallback = std::move(chainCallback),
        page = ChainPage(), hadPage = bool(ChainPage())] {
    // Runs first because it may start a new deal: if that destroys the page, page turns null while
    // hadPage stays true, and the chain's callback is skipped. With no page to begin with, hadPage
    // is false and the callback runs.
    afterNote();
    if (chainCallback && (page || !hadPage)) chainCallback();
  });
}

void GuideSuitDialog::OnClickNotNow() {
  TAData::Event::Send(TAData::Event::button(TAButtonId::suits_2_not_now));
  ShowNote([] {
    SetStep(Step::kDone);
    TurnOnSettingsTag();
  });
}

void GuideSuitDialog::OnClickTryNow() {
  SFXMgr::S().Basic(BasicSound::Tap);
  TAData::Event::Send(TAData::Event::button(TAButtonId::suits_2_try_now));
  SetStep(Step::kTrying);
  // The chain is left behind: the new deal's page starts its own.
  closeCallback = nullptr;
  UIMgr::S().CloseUIDialog(kDialog);
  // Set before the new deal is asked for, so that whoever deals finds two suits in the settings.
  DataMgr::S().settings().SetSuit(kTwoSuits);
  TurnOnSettingsTag();
  StartNewDeal();
}

void GuideSuitDialog::OnClickNo() {
  TAData::Event::Send(TAData::Event::button(TAButtonId::continue_or_not_no));
  ShowNote([] {
    SetStep(Step::kDone);
    DataMgr::S().settings().SetSuit(kOneSuit);
    StartNewDeal();
  });
}

// Only the step changes after the note: the suit setting is left alone, while No puts it back to
// one suit.
void GuideSuitDialog::OnClickYes() {
  TAData::Event::Send(TAData::Event::button(TAButtonId::continue_or_not_ok));
  ShowNote([] { SetStep(Step::kDone); });
}
