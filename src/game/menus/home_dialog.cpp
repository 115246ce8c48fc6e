#include "game/menus/home_dialog.h"

#include "framework/defines/game_defines.h"
#include "framework/sound/sfx_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopStagger = 0.15f;

bool HasScreen(UIDialogName dialog) {
  const Ref<GameDefines> defines = GameDefines::S();
  return defines && defines->GetUIDialog(dialog);
}

}  // namespace

void HomeDialog::Show(Action newDealCallback, Action restartCallback) {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  UIMgr::S().OpenUIDialog(UIDialogName::HomeDialog, [&](Object& root) {
    HomeDialog& menu = *root.Get<HomeDialog>();
    menu.m_newDealCallback = std::move(newDealCallback);
    menu.m_restartCallback = std::move(restartCallback);
  });
}

void HomeDialog::Start() {
  m_buttonNewGame->onClick.Add(this, [this] {
    Action action = m_newDealCallback;
    Close();
    if (action) action();
  });
  m_buttonRestart->onClick.Add(this, [this] {
    Action action = m_restartCallback;
    Close();
    if (action) action();
  });
  m_buttonClose->onClick.Add(this, &HomeDialog::Close);
  m_buttonMask->onClick.Add(this, &HomeDialog::Close);
  OpenDoors();
  FitSheet();
  SlideIn();
  PopInTiles();
}

void HomeDialog::SlideIn() {
  Object& group = *m_rtMainButton;
  const Vec2 shown = group.AnchoredPosition();
  group.SetAnchoredPosition({shown.x, shown.y - group.Size().y});
  tween::MoveAnchored(group, {shown.x, 0}, kSlideSeconds).SetRealTime();
}

void HomeDialog::PopInTiles() {
  for (const Ref<Object>& tile : m_goAnimations) tile->SetScale(0);
  StartRoutine(PopInTilesLater());
}

// Each active tile pops a little after the one before; an inactive one keeps the count.
Routine HomeDialog::PopInTilesLater() {
  co_await NextFrame();
  float delay = 0;
  for (const Ref<Object>& tile : m_goAnimations) {
    if (!tile->IsActiveInHierarchy()) continue;
    delay += kPopStagger;
    tween::Scale(*tile, 1, kPopSeconds).SetDelay(delay).SetEase(Ease::OutBack).SetRealTime();
  }
}

void HomeDialog::OpenDoors() {
  for (const Door& door : m_doors) {
    const bool onOffer = HasScreen(door.dialog) && (!door.isOnOffer || door.isOnOffer());
    door.button->object().SetActive(onOffer);
    door.button->onClick.Add(this, [this, door] { LeaveFor(door); });
  }
}

void HomeDialog::FitSheet() {
  int tiles = 0;
  for (const Ref<Object>& tile : m_goAnimations) tiles += tile->IsActive() ? 1 : 0;
  const int rows = (tiles + m_tileColumns - 1) / m_tileColumns;
  Object& sheet = *m_rtMainButton;
  sheet.SetSize({sheet.Size().x, m_sheetBaseHeight + m_tileRowHeight * static_cast<float>(rows)});
}

// One dialog at a time: the menu steps aside for the screen it opens.
void HomeDialog::LeaveFor(const Door& door) {
  UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
  if (door.open) {
    door.open();
  } else {
    ShowDialog(door.dialog);
  }
}

void HomeDialog::Close() {
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
}
