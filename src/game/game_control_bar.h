#pragma once

#include "cardgame/spider/rules/steps.h"
#include "engine/prelude.h"
#include "framework/events/event_args.h"

class ScaleAction;

// The bottom bar of the game page: menu, hint, undo, wand, auto-win and settings. It runs the
// hint timers, offers the wand when the deal is stuck and auto-completion once per page.
class GameControlBar : public Component {
 public:
  static constexpr float kAutoHintFirstDelay = 20;
  static constexpr float kAutoHintInterval = 12;
  static constexpr float kHintPulseInterval = 8;
  static constexpr float kMagicOfferDelay = 0.4f;
  static constexpr float kHiddenY = -600;
  static constexpr float kSlideSeconds = 0.2f;

  enum AutoWinStatus { kNotOffered = 0, kOffering = 1, kAnswered = 2 };

  void OnMoveCallback();
  void OnHintStepCallback(int currentStep, int totalSteps, CardGame::Spider::UserSolutionType type);
  void OnHintStopCallback();
  void OnInvalidOperationCallback();
  void OnRefreshSettings(int key, const Korva::EventArgs& param);
  void OnMoveShow();
  void OnMoveHide();
  // 0.4 s of game time after the deal got stuck.
  void ShowMagicWandDialog();

  Ref<Object> m_rtContainer;
  Ref<Object> m_goMagic;
  Ref<Object> m_goNewTag;
  Ref<Object> m_goHintStep;
  Ref<Text> m_textHint;
  Ref<Object> m_goHintIcon;  // The part of the hint button that pulses.
  Ref<Button> m_buttonSetting;
  Ref<Button> m_buttonHint;
  Ref<Button> m_buttonMagic;
  Ref<Button> m_buttonPlay;
  Ref<Button> m_buttonUndo;
  Ref<Button> m_buttonAutoWin;
  Ref<Button> m_buttonTestWin;
  Ref<Text> m_gameID;

  int timerIdPulse() const { return m_timerId; }
  int timerIdFirstHint() const { return m_timerId1; }
  int timerIdRepeatHint() const { return m_timerId2; }
  int autoWinStatus() const { return m_autoWinStatus; }

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void HookButtons();
  void OnClickBack();
  void OnClickHint();
  void OnClickMagic();
  void OnClickUndo();
  void OnClickAutoWin();
  void OnClickTestWin();
  void OnClickSetting();
  void Restart();
  void OnAutoCompleteAnswer(bool accepted);
  void ShowGameOverNotification();
  void ResetIconHint();
  void CancelHint();
  void PlayHintIcon();
  void OnHintCallback(bool isAuto);
  void ShowAutoWinButton();
  void RefreshNewTag();

  int m_timerId = -1;
  int m_timerId1 = -1;
  int m_timerId2 = -1;
  int m_autoWinStatus = kNotOffered;
  bool m_gameOverNotificationIsCanceled = false;
  bool m_isAutoHinting = false;
  Job m_magicOffer;
};

Object& BuildGameControlBar(Object& parent);
