/*
 * Fills and shows the alert box. The static calls all end in Show, which opens the dialog through
 * ShowDialog and has SetData fill it, where the title also picks the mood picture. The done button
 * closes the dialog and runs the callback, while the close button goes through DismissDialog and
 * leaves the callback alone.
 */
#include "ui/dialogs/common_alert_dialog.h"

#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "ui/kit/dialog.h"
#include "ui/ui_mgr.h"

namespace {

constexpr const char* kWarningTitle = "Warning";
constexpr const char* kRewardTitle = "Congratulations";

// Compares the title before translation, so callers must pass the term itself; a translated one
// would get the bell.
Sprite MoodOf(const std::string& title) {
  if (title == kWarningTitle || title == "Error") return LoadSprite("kit/alert");
  return LoadSprite(title == kRewardTitle ? "kit/gift" : "kit/bell");
}

}  // namespace

void CommonAlertDialog::Show(const std::string& titleText, const std::string& contentText,
                             const std::string& doneButtonText, Action doneCallBack,
                             bool hideClose) {
  ShowDialog<CommonAlertDialog>(UIDialogName::CommonAlert, [&](CommonAlertDialog& alert) {
    alert.SetData(titleText, contentText, doneButtonText, std::move(doneCallBack), hideClose);
  });
}

void CommonAlertDialog::ShowWarning(const std::string& contentText, Action doneCallBack) {
  // The empty button text makes SetData keep the label that the button already has.
  Show(kWarningTitle, contentText, {}, std::move(doneCallBack));
}

void CommonAlertDialog::ShowCoinsReward(int coins, Action doneCallBack) {
  // The final true hides the close button, which leaves Claim as the one to press.
  Show(kRewardTitle, Loc::Format("Thanks for your watching\n\n#coin# +{0}", coins),
       Loc::Get("Claim"), std::move(doneCallBack), true);
}

void CommonAlertDialog::Awake() {
  m_buttonDone->onClick.Add(this, &CommonAlertDialog::onClickDone);
  m_buttonClose->onClick.Add(this, &CommonAlertDialog::onClickClose);
}

void CommonAlertDialog::SetData(const std::string& titleText, const std::string& contentText,
                                const std::string& doneButtonText, Action doneCallBack,
                                bool bHideClose) {
  m_clickDoneCallBack = std::move(doneCallBack);
  m_textTitle->SetText(titleText.empty() ? "" : Loc::Get(titleText));
  // An empty red band would promise a title: an untitled alert shows none.
  kit::RibbonOf(*m_textTitle).SetActive(!titleText.empty());
  m_imageMood->SetSprite(MoodOf(titleText));
  m_textContent->SetText(contentText);
  if (!doneButtonText.empty()) m_textButtonTitle->SetText(doneButtonText);
  m_buttonClose->object().SetActive(!bHideClose);
}

void CommonAlertDialog::onClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Closing comes first: the callback may show another alert under the same name, and closing
  // afterwards would take that one away.
  UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert);
  RunOnce(m_clickDoneCallBack);
}

void CommonAlertDialog::onClickClose() { DismissDialog(UIDialogName::CommonAlert); }
