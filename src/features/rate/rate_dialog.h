#pragma once

#include <array>
#include <functional>

#include "engine/prelude.h"

// Five stars to rate the game; a rating that the remote chances pick opens the store's page.
class RateDialog : public Component {
 public:
  using CloseCallback = std::function<void()>;
  static constexpr int kStars = 5;

  static void Show(CloseCallback closeCallback = {});
  // Never after the dialog has shown once; otherwise as the remote settings say.
  static bool HasAutoShow();

  Ref<Button> m_buttonDone;                       // Its title is the child "ButtonTitle".
  std::array<Ref<Button>, kStars> m_buttonStars;  // Each lights its child "Image".
  Ref<Button> m_buttonClose;
  Ref<Text> m_textHint;

  int rateValue() const { return m_nRateValue; }
  bool showsGotoApp() const { return m_bShowGotoApp; }

 private:
  void Start() override;
  void OnClickStar(int stars);
  void OnClickDone();
  void OnClickClose();
  void Finish();

  CloseCallback m_closeCallback;
  int m_nRateValue = 0;
  bool m_bShowGotoApp = false;
  bool m_bClickOnce = false;
};

Object& BuildRateDialog(Object& parent);
