#pragma once

#include <functional>

#include "engine/prelude.h"

// A notice that rises from the bottom edge, above the banner and the safe area.
class BottomNotice : public Component {
 public:
  static constexpr float kRiseSeconds = 0.4f;
  static constexpr float kSinkSeconds = 0.2f;

  Ref<Object> m_mainContainer;

 protected:
  void Rise();
  // Slides back down and then closes.
  void Sink(Action closed);

  Vec2 m_startPosition;
  Vec2 m_endPosition;
};

// Offered when the deal is stuck: play it again, the wand, or close.
class GameOverNotification : public BottomNotice {
 public:
  enum class SpiderType { Replay, Magic, Close };
  using CloseCallback = std::function<void(SpiderType)>;

  static void Show(CloseCallback closeCallback);
  // Animated, it closes as Close would; at once, without running the action.
  static void Hide(bool animated);

  Ref<Button> m_buttonReplay;
  Ref<Button> m_buttonMagic;
  Ref<Button> m_buttonClose;

 private:
  void Start() override;
  void Close(SpiderType type, bool animated);

  CloseCallback m_closeCallback;
};

// Offered once per deal when the rest plays itself.
class AutoCompleteNotification : public BottomNotice {
 public:
  using CloseCallback = std::function<void(bool accepted)>;

  static void Show(CloseCallback closeCallback);
  static void Hide(bool animated);

  Ref<Button> m_buttonOK;
  Ref<Button> m_buttonClose;

 private:
  void Start() override;
  void Close(bool accepted);

  CloseCallback m_closeCallback;
};

Object& BuildGameOverNotification(Object& parent);
Object& BuildAutoCompleteNotification(Object& parent);
