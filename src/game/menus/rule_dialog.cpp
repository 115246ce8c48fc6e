#include "game/menus/rule_dialog.h"

#include "ui/ui_mgr.h"

void RuleDialog::Start() {
  m_buttonClose->onClick.Add(this, [this] { DismissDialog(m_name); });
}
