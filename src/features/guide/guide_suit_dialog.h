#pragma once

#include <array>
#include <functional>

#include "engine/prelude.h"

// The offer of two suits, the question after the first such deal and the closing note, by the
// suit guide's step.
class GuideSuitDialog : public Component {
 public:
  static constexpr std::array<const char*, 3> m_titleKey = {"Challenge Yourself", "ContinueOrNot",
                                                            "Change any time"};
  static constexpr std::array<const char*, 3> m_contentKey = {"Change yourself detail", "continue1",
                                                              "Change any time detail"};

  // Opens the dialog and shows it for the present step; `callBack` runs once when it is done.
  static void Open(std::function<void()> callBack);
  void Show(std::function<void()> callBack);
  void OnClose();

  Ref<Text> m_textTitle;
  Ref<Text> m_textContent;
  Ref<Image> m_imageContent;
  Ref<Button> m_buttonNotNow;
  Ref<Button> m_buttonTryNow;
  Ref<Button> m_buttonNo;
  Ref<Button> m_buttonYes;
  Ref<Button> m_buttonOk;
  std::array<Sprite, 3> m_sprites;

 private:
  void Awake() override;
  void Start() override;
  void Present(int step);
  void OnClickNotNow();
  void OnClickTryNow();
  void OnClickNo();
  void OnClickYes();
  // Closes and opens again on the note, whose OK then runs `afterNote`.
  void ShowNote(std::function<void()> afterNote);
  static Ref<Object> ChainPage();

  std::function<void()> closeCallback;
};

Object& BuildGuideSuitDialog(Object& parent);
