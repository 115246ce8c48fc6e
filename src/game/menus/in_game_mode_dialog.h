#pragma once

#include "engine/prelude.h"

// Asked when another suit count is picked during a deal: start over with it now, keep it for the
// next deal, or keep things as they are.
class InGameModeDialog : public Component {
 public:
  // True for New Deal and OK: the caller then stores the suit count.
  using CallBack = std::function<void(bool accepted)>;

  static void Show(CallBack callBack);

  Ref<Button> m_newDealButton;
  Ref<Button> m_okButton;
  Ref<Button> m_cancelButton;

 private:
  void Start() override;
  void Answer(bool accepted);

  CallBack m_callBack;
};

Object& BuildInGameModeDialog(Object& parent);
