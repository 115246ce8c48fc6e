/*
 * Fills one cell with a game's name and icon, and reports its showing and its taps to ZVCB.
 * InitData keeps its own copy of the item, since clicks that come later still need it. The icon
 * stays hidden until its request succeeds.
 */
#include "platform/share/more_game_cell.h"

#include <fmt/core.h>

#include "engine/web/web_request.h"
#include "framework/sound/sfx_mgr.h"

namespace {

constexpr Color kNameGrey = Color::Hex(0x646464);
constexpr float kCompactNameSize = 70;
constexpr Vec2 kCompactIconShift{0, -10};
constexpr float kIconTimeout = 10;

}  // namespace

void MoreGameCell::InitData(const ZVCBItemMoreGame& itemData, bool bShowButtonFree) {
  m_pItemData = itemData;
  m_textName->SetText(itemData.Name);
  m_buttonOpen->onClick.Add(this, &MoreGameCell::OnClickButtonOpen);
  // Both buttons do the same, so the icon still opens the game in the compact look, where the free
  // button is off.
  m_buttonFree->onClick.Add(this, &MoreGameCell::OnClickButtonOpen);
  // The grey has to be set first, as the compact look replaces it with white.
  m_textName->SetColor(kNameGrey);
  if (!bShowButtonFree) UseCompactLook();
  LoadIcon();
  ZVCB::OnMoreGameItemDidPresent(itemData);
}

// The name takes the room of the button, to stay readable when the cell is shown small.
void MoreGameCell::UseCompactLook() {
  m_buttonFree->object().SetActive(false);
  m_goCard->SetActive(false);
  m_textName->SetColor(engine::kWhite);
  m_textName->SetFontSize(kCompactNameSize);
  Object& name = m_textName->object();
  Insets margins = name.Margins();
  margins.bottom = 0;
  name.SetMargins(margins);
  Object& icon = m_buttonOpen->object();
  icon.SetAnchoredPosition(icon.AnchoredPosition() + kCompactIconShift);
}

void MoreGameCell::LoadIcon() {
  // An empty sprite turns the image off, so a failed request leaves no blank picture behind.
  ShowIcon({});
  const engine::WebRequest request{.url = engine::FileUrl(m_pItemData.LocalImagePath),
                                   .timeoutSeconds = kIconTimeout};
  engine::SendWebRequest(*this, request, [this](const engine::WebResponse& response) {
    if (!response.Succeeded())
      return engine::LogError(fmt::format("{} {}", response.status, response.error));
    ShowIcon(engine::DownloadedSprite(response.body));
  });
}

void MoreGameCell::ShowIcon(const Sprite& icon) {
  m_imageIcon->SetSprite(icon);
  m_imageIcon->object().SetActive(bool(icon));
}

void MoreGameCell::OnClickButtonOpen() {
  SFXMgr::S().Basic(BasicSound::Tap);
  ZVCB::OnMoreGameItemDidClick(m_pItemData);
}
