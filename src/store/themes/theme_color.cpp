/*
 * Paints an element at its start and again on each RefreshTheme with the colour that m_type picks
 * from the selected background; without theme colours the element keeps the colour it has.
 */
#include "store/themes/theme_color.h"

#include "framework/events/event_system.h"
#include "store/themes/theme.h"

void ThemeColor::Awake() {
  Korva::EventSystem::S().Register(DatasChangedMessage::RefreshTheme, this, &ThemeColor::Apply);
}

void ThemeColor::Apply() {
  const UITheme::ThemeInfo* info = DataMgr::S().theme().GetUIThemeInfo();
  if (!info) {
    engine::LogError("当前背景未配置主题色");
    return;
  }
  const Color color = info->GetColorByType(m_type);
  if (const auto image = object().Get<Image>()) image->SetColor(color);
  if (const auto text = object().Get<Text>()) text->SetColor(color);
}
