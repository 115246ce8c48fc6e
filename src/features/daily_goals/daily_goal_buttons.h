#pragma once

#include <array>

#include "engine/core/per_run.h"
#include "engine/prelude.h"
#include "ui/kit/boxes.h"

// The game page's goal button: fills a third for each goal claimed today.
class ButtonDaily : public Component {
 public:
  static ButtonDaily* S() { return s_instance->Get(); }

  void UpdateUI();
  // The check mark swells twice to `endScale`, then the fill catches up.
  void Animation(float endScale, Action callBack);
  Vec2 worldPos() const;

  Ref<Image> m_imageProgressBar;
  Ref<Button> m_button;
  Ref<Object> m_trCheck;
  Ref<Text> m_textCount;
  bool bDisable = false;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnClick();

  Action m_pulseCallback;

  static inline engine::PerRun<Ref<ButtonDaily>> s_instance;
};

// The home menu's goal button: a check mark for each goal claimed today.
class ButtonDailyGoal : public Component {
 public:
  static ButtonDailyGoal* S() { return s_instance->Get(); }
  static bool IsAvailable();
  // What a tap on either goal button does.
  static void Open();

  void RefreshDailyIcon();
  void PlayAnimation(Action callBack);

  Ref<Object> m_imageNewtag;
  Ref<Object> m_imageIcon;
  Ref<Button> m_buttonGoal;
  std::array<Ref<Object>, 3> m_goChecklist;
  Ref<Text> m_textCout;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static inline engine::PerRun<Ref<ButtonDailyGoal>> s_instance;
};

// For the game page's bars and for the home menu.
ButtonDaily& BuildButtonDaily(Object& parent, const kit::Place& place);
ButtonDailyGoal& BuildButtonDailyGoal(Object& parent, const kit::Place& place);
ButtonDailyGoal& AddDailyGoalMarks(engine::Button& tile, bool opensItself);
