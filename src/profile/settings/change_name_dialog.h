/*
 * Declares the component behind the name dialog, with public references that the builder fills in.
 */
#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/ui/input_field.h"
#include "framework/json/json_node.h"

class ChangeNameDialog : public Component {
 public:
  static void Show();

  // All three references must be set before Start, which uses them without a null check.
  Ref<engine::InputField> m_inputFieldName;
  Ref<Button> m_buttonOK;
  Ref<Button> m_buttonClose;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnNameChanged(const std::string& text);
  void OnClickOK();
  void OnServerAnswer(const JsonNode& result, const std::optional<std::string>& error,
                      const JsonNode& postData);
  void StoreNameAndClose();
  void Close();

  // The name last confirmed with OK.
  std::string m_strName;
};

// Creates the dialog under `parent` and returns its root.
Object& BuildChangeNameDialog(Object& parent);
