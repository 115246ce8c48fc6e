/*
 * Lets the player edit a name and stores it once confirmed. Each edit is fitted to the field's
 * limit; OK keeps the trimmed text in m_strName, stores it and closes the dialog. An accepting
 * answer from the server runs the same last step, and such answers are heard only while the dialog
 * is enabled.
 */
#include "profile/settings/change_name_dialog.h"

#include "framework/loc.h"
#include "platform/services/ny_i_server.h"
#include "profile/player.h"
#include "profile/settings/player_name.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/ui_mgr.h"

void ChangeNameDialog::Show() { ShowDialog(UIDialogName::NameDialog); }

void ChangeNameDialog::OnEnable() {
  if (const auto server = NyIServer::Current()) {
    server->eventSetName.Add(this, &ChangeNameDialog::OnServerAnswer);
  }
}

void ChangeNameDialog::OnDisable() {
  if (const auto server = NyIServer::Current()) server->eventSetName.RemoveAll(this);
}

void ChangeNameDialog::Start() {
  m_buttonOK->onClick.Add(this, &ChangeNameDialog::OnClickOK);
  m_buttonClose->onClick.Add(this, &ChangeNameDialog::Close);
  m_inputFieldName->onValueChanged.Add(this, &ChangeNameDialog::OnNameChanged);
  // Called by hand so that the current name is fitted and the OK button has its state before the
  // first edit.
  OnNameChanged(DataMgr::S().player().name());
  m_inputFieldName->Focus();
}

void ChangeNameDialog::OnNameChanged(const std::string& text) {
  m_inputFieldName->SetText(FitName(text, m_inputFieldName->m_characterLimit));
  m_buttonOK->SetInteractable(!text.empty());
}

void ChangeNameDialog::OnClickOK() {
  m_strName = TrimName(m_inputFieldName->GetText());
  StoreNameAndClose();
}

void ChangeNameDialog::OnServerAnswer(const JsonNode& result,
                                      const std::optional<std::string>& error, const JsonNode&) {
  constexpr int kAccepted = 1;
  // No result means that the request itself failed; with a result, any status other than 1 is
  // shown as a name already taken.
  if (!result) {
    if (error) engine::LogInfo("error: " + *error);
    CommonAlertDialog::ShowWarning(Loc::Get("System busy"));
  } else if (result["status"].AsInt() == kAccepted) {
    StoreNameAndClose();
  } else {
    CommonAlertDialog::ShowWarning(Loc::Get("Nickname is occupied"));
  }
}

void ChangeNameDialog::StoreNameAndClose() {
  // OK goes by the untrimmed text, so trimming may leave nothing; the old name then stays and the
  // dialog still closes.
  if (!m_strName.empty()) DataMgr::S().player().SetName(m_strName);
  Close();
}

void ChangeNameDialog::Close() { DismissDialog(UIDialogName::NameDialog); }
