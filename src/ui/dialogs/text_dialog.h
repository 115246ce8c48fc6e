/*
 * Declares a speech bubble dialog and the small component that links its animation to it. The
 * clips call TextDialogFrame on the bubble, which forwards to actions that TextDialog sets in
 * Awake. The static ShowText and Close are the way in for callers.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "ui/dialogs/ui_text_type_writer.h"

// Passes the ends of the bubble's clips on to the dialog.
class TextDialogFrame : public Component {
 public:
  // These three are called without a check for empty, so they must be set before a clip can end.
  Action frameEventAppearFinished;
  Action frameEventDisappearFinished;
  Action frameEventCollapseFinished;

  void FrameEventAppearFinished() { frameEventAppearFinished(); }
  void FrameEventDisappearFinished() { frameEventDisappearFinished(); }
  void FrameEventCollapseFinished() { frameEventCollapseFinished(); }
};

// A speech bubble that types its text, and folds up between one text and the next.
class TextDialog : public Component {
 public:
  enum class Position { Top, Bottom };

  // The template registers its clips under these names and the dialog plays them by the same
  // names.
  static constexpr const char* kSwitchState = "Switch";
  static constexpr const char* kCloseState = "Close";

  static void ShowText(const std::string& text, Action next, Action textDone, Action close,
                       Position aPosition, bool aMaskAll, bool aShowArrow);
  static void Close();

  Ref<Text> m_text;
  Ref<engine::Animator> m_animator;
  Ref<Button> m_mainPanelButton;
  Ref<Object> m_rtContainer;
  Ref<TextDialogFrame> m_textDialogFrame;
  Ref<Image> m_imageJt;

 private:
  void Awake() override;
  void Start() override;
  UITextTypeWriter& Writer() const;
  void Reload(bool maskAll);
  void OnAppeared();
  void OnCollapsed();
  void OnDisappeared();
  void OnTextTyped();
  void OnClickBubble();

  Action m_nextCallback;
  Action m_textDoneCallback;
  Action m_closeCallback;
  Position m_position = Position::Top;
  bool m_showArrow = false;
  // Holds the coming text while the bubble still shows the old one and folds up.
  std::string m_content;
  // True until the first Reload, which has no open bubble to fold.
  bool m_isFirst = true;
};

Object& BuildTextDialog(Object& parent);
