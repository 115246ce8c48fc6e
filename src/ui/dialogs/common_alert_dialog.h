#pragma once

#include "engine/prelude.h"

// The one alert box. A second alert replaces the texts and the callback of the first.
class CommonAlertDialog : public Component {
 public:
  // The title is a term; the content and the button's text are shown as they are.
  static void Show(const std::string& titleText, const std::string& contentText,
                   const std::string& doneButtonText = {}, Action doneCallBack = {},
                   bool hideClose = false);
  static void ShowWarning(const std::string& contentText, Action doneCallBack = {});
  static void ShowCoinsReward(int coins, Action doneCallBack = {});

  Ref<Text> m_textTitle;
  Ref<Image> m_imageMood;
  Ref<Text> m_textContent;
  Ref<Button> m_buttonDone;
  Ref<Text> m_textButtonTitle;
  Ref<Button> m_buttonClose;

 private:
  void Awake() override;
  void SetData(const std::string& titleText, const std::string& contentText,
               const std::string& doneButtonText, Action doneCallBack, bool bHideClose);
  void onClickDone();
  void onClickClose();

  Action m_clickDoneCallBack;
};

Object& BuildCommonAlertDialog(Object& parent);
