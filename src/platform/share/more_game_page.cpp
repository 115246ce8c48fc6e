/*
 * Fills the page with the games from ZVCB, two cells to a row, and lets the cells pop up one after
 * the other. Start first sets the content height to zero; AddRow then places each row below the
 * earlier ones and grows the content by its height. Room for the ad banner is added last.
 */
#include "platform/share/more_game_page.h"

#include "platform/bridge/kv_jni.h"
#include "platform/share/more_game_cell.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kColumnOffset = 220;
constexpr float kGrowTime = 0.5f;
constexpr float kGrowStagger = 0.2f;

}  // namespace

void MoreGamePage::Show() { UIMgr::S().OpenUIDialog(UIDialogName::MoreGameDialog); }

void MoreGamePage::Start() {
  m_buttonClose->onClick.Add(this, &MoreGamePage::OnClickClose);

  // The content holds the rows and the banner's room, and nothing more.
  Object& content = *m_scrollRect->m_content;
  content.SetSizeDelta({content.SizeDelta().x, 0});
  const auto items = ZVCB::GetMoreGames();
  const Template buildCell = UIMgr::S().GetUIComponentTemplate(UIComponentName::MoreGameCell);
  Ref<Object> row;
  for (size_t i = 0; i < items.size(); ++i) {
    const bool left = i % 2 == 0;
    // Even items open a row and odd ones join it, so with three items the third stands alone on
    // the left of the second row.
    if (left) row = AddRow();
    Object& cell = Instantiate(buildCell, *row);
    cell.SetAnchoredPosition({left ? -kColumnOffset : kColumnOffset, 0});
    cell.Get<MoreGameCell>()->InitData(items[i], true);
    cell.SetScale(0);
    tween::Scale(cell, 1, kGrowTime)
        .SetEase(Ease::OutBack)
        .SetDelay(static_cast<float>(i + 1) * kGrowStagger);
  }
  GrowContent(KVJni::GetAdHeight());
}

Object& MoreGamePage::AddRow() {
  Object& content = *m_scrollRect->m_content;
  Object& row = Instantiate(m_goCell, content);
  // This must come before GrowContent, as the content height so far is the new row's offset.
  row.SetAnchoredPosition(row.AnchoredPosition() - Vec2{0, content.Size().y});
  GrowContent(row.Size().y);
  return row;
}

void MoreGamePage::GrowContent(float height) {
  Object& content = *m_scrollRect->m_content;
  content.SetSizeDelta(content.SizeDelta() + Vec2{0, height});
}

void MoreGamePage::OnClickClose() { DismissDialog(UIDialogName::MoreGameDialog); }
