#pragma once

#include "engine/prelude.h"

// Covers the screen while a full-screen ad is fetched. Once its lock has run out it freezes the
// game, and a tap takes it away in case the ad never comes. It keeps the back key from the game
// meanwhile: a panel closed beneath it would leave the game frozen for good.
class ADBreak : public Component {
 public:
  // Counted: it stays up until each Show has had its Hide.
  static void Show(float lockDuration, Action manualCancelCallback);
  static void Hide();

  void ShowDelayOneFrame();

  Ref<Button> m_button;
  Ref<Image> m_imageMask;
  Ref<Image> m_imageLoading;
  Ref<Text> m_textLoading;

 private:
  static constexpr int kNoTimer = -1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine DoShow();
  void FadeIn();
  void Unlock();
  void CancelLockTimer();
  void OnClick();
  void OnBackPressed(bool& handled);

  float m_oldTimeScale = 1;
  float m_lockDuration = 0;
  Action m_manualCancelCallback;
  int m_nTimer = kNoTimer;
};

Object& BuildADBreak(Object& parent);
