#pragma once

#include "engine/prelude.h"

// Over the table's win animation: the record the deal set, and its experience flying to the bar.
// It stays until the animation ends (TopBarHide), then eases out and runs its callback.
class BestScoreDialog : public Component {
 public:
  static void Show(Action showWinCallback);

  Ref<Image> m_imageBg;
  Ref<Text> m_textSpecialWin;
  Ref<Object> m_goExpScaleArea;
  Ref<Text> m_textExp;
  Ref<Object> m_trPos;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { m_bApplicationQuit = true; }

  Object& Banner() const;
  void ShowBanner();
  void Appear();
  void Skip();
  void OnTopBarHide();

  bool m_bApplicationQuit = false;
  int m_nExp = 0;
  Action m_pShowWinCallback;
  Sequence m_seq;
  bool m_bSkip = true;
};

Object& BuildBestScoreDialog(Object& parent);
