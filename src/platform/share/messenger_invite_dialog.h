#pragma once

#include "engine/prelude.h"

// Offers coins for sharing the game.
class UIFBMessengerInviteDialog : public Component {
 public:
  // Opens the dialog for a player who may earn the reward; anyone else shares at once.
  // `bResult` marks a share from the result dialog, which never pays or counts.
  static void Show(const Object& shareButton, bool bResult);

  Action closeCallback;
  Ref<Button> m_shareButton;
  Ref<Button> m_closeButton;
  Ref<Text> m_textCon;
  Ref<Text> m_textCoins;

 private:
  void Start() override;
  void OnClickShare();
  void OnClickClose();
  void OnShareFinished(bool succeed);
  void Close();
};

Object& BuildMessengerInviteDialog(Object& parent);
