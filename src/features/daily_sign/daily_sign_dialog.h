#pragma once

#include <array>

#include "ads/ad_types.h"
#include "engine/core/per_run.h"
#include "engine/prelude.h"
#include "ui/kit/boxes.h"

// Shakes today's note before it flips open.
class DailySignPaperAnimation : public Component {
 public:
  static constexpr float kShakeSeconds = 0.6f;
  void StartShake(Action call);

 private:
  void Awake() override { basePos = object().AnchoredPosition(); }
  void Update() override;

  Vec2 basePos;
  float time = 0;
  float m_sinceStep = 0;
  bool bUpdate = false;
  Action shakeFinishCall;
};

// A day's check mark that fills.
class DailySignCheckerCtrl : public Component {
 public:
  static constexpr float kFillPerFrame = 0.04f;
  void setVisble(bool update, float fillA, Action finishCall);
  void ScaleAniStart() { engine::RunOnce(animationFinishCall); }
  void ThisCallBack() { engine::RunOnce(animationFinishCall); }

 private:
  void Update() override;

  float fillAmout = 0;
  bool bUpdate = false;
  Action animationFinishCall;
};

// A button with a green and a blue face.
class ButtonPrefab : public Component {
 public:
  void ShowGreenButton();
  void ShowBlueButton();

  Ref<Object> m_goGreenNode;
  Ref<Object> m_goBlueNode;
};

// The seven days of the streak, with today's coins taken plainly or five-fold.
class DailySignDialog : public Component {
 public:
  static constexpr std::array<int, 7> kRewards{40, 44, 48, 52, 56, 60, 72};
  static constexpr int kVideoMultiple = 5;
  // The guide that points at the first, free five-fold reward, and the tag of its button.
  static constexpr char kGuideTag[] = "DailySign";

  static void Show(int dayNO, Action callback);

  Action closeCallback;
  int currentDay = 0;  // Opened without a day, it asks the task.

  Ref<Button> doneButton;
  Ref<Button> videoButton;
  Ref<Button> doneButtonNew;
  Ref<Button> videoButtonNew;
  Ref<Text> m_textVideoButton;
  Ref<Text> m_textVideoButtonNew;
  Ref<Object> m_goVideoIcon;
  Ref<Object> m_goVideoIconNew;
  Ref<Object> m_buttonPanel;
  Ref<Button> m_buttonClose;
  Ref<Button> m_buttonFinish;
  Ref<Text> m_textNextRefreshTime;
  Ref<Image> m_imageClaimMask;
  Ref<Image> m_imageLight;
  std::array<Ref<Image>, 7> m_imageRewardIcon;
  Sprite m_spriteCoin;
  Ref<Object> transToolsImagePanel;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void SetUpDay(int day);
  void StartCeremony();
  void OnNoteFlipped();
  void OnCheckFull();
  void OnItemArrived();
  void OnDoneClick();
  void OnVideoClick();
  void onClickClose();
  void videoDismiss(bool result, AdType adType);
  void ShowScaled(Object& button, float delay = 0, Action then = {});

  bool m_bWatchVideoSuccess = false;
  bool m_bAdGuide = false;
  bool m_bHasVideo = false;
  Ref<Text> m_textCurrentRewardCount;
  Ref<Object> currentDayToolIconObj;
  Ref<Object> currentDayTitlePanel;
  Ref<Object> currentDayBottomPanel;
  Ref<DailySignCheckerCtrl> currentDayduiGouObg;
};

// The menu's sign-in button: today's date, the streak and a new-tag.
class ButtonDailySign : public Component {
 public:
  static ButtonDailySign* S() { return s_instance->Get(); }
  // What a tap on any sign-in button does.
  static void Open();
  void RefreshDailySignIcon();

  Ref<Object> m_imageNewtag;
  Ref<Object> m_imageComplete;
  Ref<Button> m_buttonSign;
  Ref<Text> m_textDay;
  Ref<Text> m_textCout;

 private:
  void Awake() override { *s_instance = this; }
  void Start() override;
  void OnDestroy() override;

  static inline engine::PerRun<Ref<ButtonDailySign>> s_instance;
};

Object& BuildDailySignDialog(Object& parent);
ButtonDailySign& BuildButtonDailySign(Object& parent, const kit::Place& place);
// The date, the streak and the new-tag on a menu tile; `opensItself` wires its tap.
ButtonDailySign& AddDailySignMarks(engine::Button& tile, bool opensItself);
