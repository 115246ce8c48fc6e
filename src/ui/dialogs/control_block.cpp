#include "ui/dialogs/control_block.h"

#include "ui/dialog_backdrop.h"
#include "ui/kit/boxes.h"
#include "ui/ui_mgr.h"

void ControlBlock::Show(Action clickCallback) {
  if (const Ref<Object> root = UIMgr::S().OpenGlobalControl(UIGlobalControlName::ControlBlock)) {
    root->Get<ControlBlock>()->m_clickedCallback = std::move(clickCallback);
  }
}

void ControlBlock::Hide() {
  UIMgr& ui = UIMgr::S();
  if (const Ref<Object> root = ui.GetOpenedGlobalControl(UIGlobalControlName::ControlBlock)) {
    root->Get<ControlBlock>()->m_clickedCallback = nullptr;
  }
  ui.CloseGlobalControl(UIGlobalControlName::ControlBlock);
}

void ControlBlock::Awake() {
  object().Get<Button>()->onClick.Add(this, [this] {
    // A copy, since the callback usually hides the block and so clears its own slot.
    if (const Action callback = m_clickedCallback) callback();
  });
}

Object& BuildControlBlock(Object& parent) {
  Object& root = kit::Fill(parent, "block");
  root.Add<Button>();
  root.Add<ControlBlock>();
  // It only guards a flow, and what shows beneath it stays as it is.
  root.Add<ShowsDialogsBeneath>();
  return root;
}
