#pragma once

#include <map>
#include <vector>

#include "engine/prelude.h"
#include "framework/singleton/singleton.h"
#include "ui/common_ui_mgr.h"
#include "ui/ui_names.h"

// Opens and closes every screen element by name, from the templates that GameDefines holds. A name
// without a template opens nothing and gives null.
class UIMgr : public Korva::TSingleton<UIMgr>, public CommonUIMgrDelegate {
 public:
  using OpenCallback = std::function<void(Object&)>;

  // The parent of pages, dialogs, notifications and effects; the game scene sets it.
  Ref<Object> uiCanvas;

  // Forgets what went with the previous scene and hides every global control.
  void Reset();

  void PushUIPage(UIPageName uiName, bool animated, Action finishedCallback = {});
  void PopUIPage(bool animated, Action finishedCallback = {});
  void ReplaceUIPage(UIPageName uiName, bool animated, Action finishedCallback = {});

  // One that is already open is handed to the callback again instead of being stacked. A dialog
  // opened over others makes them background until it closes (see DialogBackdrop).
  Ref<Object> OpenUIDialog(UIDialogName uiName, const OpenCallback& openActionCallBack = {});
  void CloseUIDialog(UIDialogName uiName);
  int GetOpenedUIDialogCount() const;
  Ref<Object> GetOpenedUIDialogByName(UIDialogName uiName) const;

  Ref<Object> OpenUINotification(UINotificationName uiName,
                                 const OpenCallback& openActionCallBack = {});
  void CloseUINotification(UINotificationName uiName);
  Ref<Object> GetOpenedUINotificationByName(UINotificationName uiName) const;

  // An effect removes itself when it ends.
  Ref<Object> OpenEffect(UIEffectName uiName, const OpenCallback& openActionCallBack = {});
  Template GetUIComponentTemplate(UIComponentName uiName) const;

  // A global control is built once and shows while it has been opened more often than closed.
  Ref<Object> OpenGlobalControl(UIGlobalControlName uiName);
  void CloseGlobalControl(UIGlobalControlName uiName);
  int GetGlobalControlOpeningCount(UIGlobalControlName uiName) const;
  Ref<Object> GetOpenedGlobalControl(UIGlobalControlName uiName) const;

  // Only announces coins to the counters; the caller has already changed the balance.
  void AddCoins(int coins, Vec2 startPosition, Action finishedCallback, bool bShowText);
  void BlockControl(bool block);
  void ShowAlert(const std::string& titleText, const std::string& contentText,
                 const std::string& doneButtonText, Action doneCallback, bool hideClose) override;
  void ShowADBreak(bool bShow, float lockDuration, Action manualCancelCallback) override;

  // The pages, dialogs, notifications and global controls that show, bottom first.
  std::vector<std::string> OpenElementNames() const;

 private:
  struct GlobalControl {
    Ref<Object> root;
    int openCount = 0;
  };

  Object& GlobalControlsContainer();
  // The dialogs, notifications and global controls beneath the topmost that covers them are
  // background.
  void RestackDialogs();

  std::vector<Ref<Object>> m_listOpendPage;
  std::map<UIDialogName, Ref<Object>> m_dicOpendDialog;
  std::map<UINotificationName, Ref<Object>> m_dicOpendNotification;
  std::map<UIGlobalControlName, GlobalControl> m_dicOpendGlobalControl;
  Ref<Object> m_globalControlsContainer;
  // The dialogs on the popup layer, which is also the sorting order of the topmost.
  int m_popupCount = 0;
};

// What nearly every dialog does: opens with its sound and is filled through its behaviour.
//   ShowDialog<RateDialog>(UIDialogName::RateDialog, [&](RateDialog& dialog) { ... });
void ShowDialog(UIDialogName uiName, const UIMgr::OpenCallback& fill = {});
template <class Behaviour, class Fill>
void ShowDialog(UIDialogName uiName, Fill fill) {
  ShowDialog(uiName, [&](Object& root) { fill(*root.Get<Behaviour>()); });
}
// The same without the opening sound, for the dialogs that come by themselves.
template <class Behaviour, class Fill>
void OpenDialog(UIDialogName uiName, Fill fill) {
  UIMgr::S().OpenUIDialog(uiName, [&](Object& root) { fill(*root.Get<Behaviour>()); });
}
// Closes with the closing sound.
void DismissDialog(UIDialogName uiName);
