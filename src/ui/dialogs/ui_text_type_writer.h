#pragma once

#include "engine/prelude.h"

// Types the Text on its object one character at a time.
class UITextTypeWriter : public Component {
 public:
  Action textDoneCallback;

  // Also true before any typing.
  bool isShowing() const { return !m_isDone; }

  void Reset(std::string text);
  void StartPlayText();
  void ShowDirectly();
  void CancelPlay();

 private:
  void Awake() override;
  Routine PlayText();
  void Finish();

  Ref<Text> m_txt;
  std::string m_story;
  bool m_isDone = false;
  float m_typeInterval = 0.03f;
};
