#pragma once

#include "engine/prelude.h"

// An older menu of the deal: new deal, restart and leaving the deal. Nothing opens it; the home
// menu took its place.
class PauseDialog : public Component {
 public:
  static void Show(bool isRandom, Action newDealCallback, Action restartCallback,
                   Action giveUpCallback);

  Ref<Button> m_buttonNewGame;
  Ref<Button> m_buttonRestart;
  Ref<Button> m_buttonHomePage;
  Ref<Button> m_buttonClose;

 private:
  void Start() override;
  void CloseAndRun(Action& action);

  bool m_isRandom = false;
  Action m_newDealCallback;
  Action m_restartCallback;
  Action m_giveUpCallback;
};

Object& BuildPauseDialog(Object& parent);
