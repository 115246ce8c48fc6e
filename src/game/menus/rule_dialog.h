#pragma once

#include "engine/prelude.h"
#include "ui/ui_names.h"

// The two screens that explain the game, GameRuleDialog and ScoreRuleDialog. Their texts and
// pictures are in their templates; all they do is close.
class RuleDialog : public Component {
 public:
  explicit RuleDialog(UIDialogName name) : m_name(name) {}

  Ref<Button> m_buttonClose;

 private:
  void Start() override;

  UIDialogName m_name;
};

Object& BuildGameRuleDialog(Object& parent);
Object& BuildScoreRuleDialog(Object& parent);
