#pragma once

#include "engine/prelude.h"
#include "platform/sdk/zv_cb.h"

// One of the publisher's other games: on the more-games page with its button, and on the dark
// ground of the result dialog without. Made from UIComponentName::MoreGameCell.
class MoreGameCell : public Component {
 public:
  static constexpr Vec2 kSize{400, 440};

  void InitData(const ZVCBItemMoreGame& itemData, bool bShowButtonFree);
  void OnClickButtonOpen();

  Ref<Image> m_imageIcon;
  Ref<Object> m_goShadow;
  Ref<Object> m_goCard;
  Ref<Text> m_textName;
  Ref<Button> m_buttonOpen;
  Ref<Button> m_buttonFree;

 private:
  void UseCompactLook();
  void LoadIcon();
  void ShowIcon(const Sprite& icon);

  ZVCBItemMoreGame m_pItemData;
};

Object& BuildMoreGameCell(Object& parent);
