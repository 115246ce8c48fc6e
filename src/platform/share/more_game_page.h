#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

// The publisher's other games, two to a row.
class MoreGamePage : public Component {
 public:
  static void Show();

  Ref<engine::ScrollView> m_scrollRect;
  Template m_goCell;  // An empty row.
  Ref<Button> m_buttonClose;

 private:
  void Start() override;
  Object& AddRow();
  void GrowContent(float height);
  void OnClickClose();
};

Object& BuildMoreGamePage(Object& parent);
