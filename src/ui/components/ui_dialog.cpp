/*
 * Start and OnDestroy keep a shared count of dialogs, and Dismiss runs the delegate before it
 * destroys the object.
 */
#include "ui/components/ui_dialog.h"

namespace {

PerRun<int> s_pops;

}  // namespace

int UIDialog::GetPops() { return *s_pops; }

void UIDialog::Start() { ++*s_pops; }

void UIDialog::OnDestroy() {
  // A dialog destroyed before its Start was never counted.
  if (HasStarted()) --*s_pops;
}

void UIDialog::Show(Ref<Object> canvas) {
  if (!canvas) canvas = Scene::Find("Canvas");
  if (canvas) object().SetParent(*canvas);
}

void UIDialog::Dismiss(const std::string& button) {
  RunOnce(delegateDismiss, *this, button);
  object().Destroy();
}
