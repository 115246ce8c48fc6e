#pragma once

#include "engine/prelude.h"

// The base of a plain dialog that lives outside the UI manager.
class UIDialog : public Component {
 public:
  using OnDialogDismiss = std::function<void(UIDialog& dialog, const std::string& button)>;

  OnDialogDismiss delegateDismiss;

  // How many have started and are not yet destroyed.
  static int GetPops();

  // Without a canvas, on the object named "Canvas" if there is one.
  void Show(Ref<Object> canvas = nullptr);
  void Dismiss(const std::string& button);

 protected:
  void Start() override;
  void OnDestroy() override;
};
