#pragma once

#include <functional>

#include "engine/prelude.h"
#include "features/backup/task_backup.h"

// The backup under the social login, opened from the settings: log in, then put this device's
// progress in the cloud or bring the cloud's copy here.
class FBRecoverSelectDialog : public Component {
 public:
  enum ClickIndex { kUpload = 0, kRestore = 1 };
  static constexpr Vec2 kLoggedInTextSize{840, 760};
  static constexpr Vec2 kLoggedOutTextSize{840, 960};

  static void Show();

  Ref<Button> m_buttonFBLogin;
  Ref<Button> m_buttonUpload;
  Ref<Button> m_buttonDownload;
  Ref<Button> m_buttonClose;
  Ref<Object> m_rectTextBg;

 private:
  void Start() override;
  void OnDestroy() override;

  void ShowLoggedIn(bool loggedIn);
  void StartDownload();
  void OnDownloaded(bool bSucceed);
  void OnClickLogin();
  void OnClickAction(int index);
  void GoOn(int index);
  void GoOnUpload();
  void GoOnRestore();

  bool m_dataIsReady = false;
  bool m_dataIsValid = false;
  bool m_isDownloading = false;
  bool m_isForceDownload = false;
  int m_forceClickIndex = kUpload;
};

// Shows both sides once more before an upload or a restore replaces one of them.
class FBRecoverConfirmDialog : public Component {
 public:
  using CloseCallback = std::function<void(bool confirmed)>;

  static void Show(bool bUpload, CloseCallback closeCallback);

  Ref<Text> m_textTitle;
  Ref<Text> m_textDescription;
  Ref<Text> m_textCloudCoins;
  Ref<Text> m_textCloudRank;
  Ref<Text> m_textLocalCoins;
  Ref<Text> m_textLocalRank;
  Ref<Button> m_buttonConfirm;
  Ref<Button> m_buttonClose;

 private:
  void Start() override;
  void OnClickConfirm();
  void Finish(bool confirmed);

  bool m_bUpload = false;
  CloseCallback m_closeCallback;
};

Object& BuildFBRecoverSelectDialog(Object& parent);
Object& BuildFBRecoverConfirmDialog(Object& parent);
