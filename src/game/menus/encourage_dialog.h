#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"

// A word of praise that pops over the table and goes by itself: for the first completed suit, or
// for half the way. Nothing opens it yet.
class EncourageDialog : public Component {
 public:
  static constexpr char kState[] = "Encourage";

  static void Show(bool bIsFirst);

  Ref<Text> m_text;
  Ref<Object> m_goTextPicFirst;
  Ref<Object> m_goTextPic;
  Ref<engine::Animator> m_animator;  // Its clip's length is the pop-up's life.

 private:
  void Start() override;

  bool m_bIsFirst = false;
};

Object& BuildEncourageDialog(Object& parent);
