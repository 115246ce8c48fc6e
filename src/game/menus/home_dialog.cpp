#include "game/menus/home_dialog.h"

#include "framework/defines/game_defines.h"
#include "framework/sound/sfx_mgr.h"
#include "game/top_bar.h"
#include "game/win/win_offers.h"
#include "profile/player.h"
#include "ui/kit/motion.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopStagger = 0.15f;

// Keeps the bottom (0) or top (1) edge where it is.
void ResizeKeepingEdge(Object& object, float height, float edge) {
  const float grown = height - object.Size().y;
  object.SetSize({object.Size().x, height});
  object.SetAnchoredPosition(object.AnchoredPosition() +
                             Vec2{0, (object.Pivot().y - edge) * grown});
}

bool HasScreen(UIDialogName dialog) {
  const Ref<GameDefines> defines = GameDefines::S();
  return defines && defines->GetUIDialog(dialog);
}

}  // namespace

void HomeDialog::Show(Action newDealCallback, Action restartCallback) {
  ShowDialog<HomeDialog>(UIDialogName::HomeDialog, [&](HomeDialog& menu) {
    menu.m_newDealCallback = std::move(newDealCallback);
    menu.m_restartCallback = std::move(restartCallback);
  });
}

// Coins earned from the menu count up in the bar without sliding it over the sheet.
void HomeDialog::OnEnable() { TopBar::bShow = false; }
void HomeDialog::OnDisable() { TopBar::bShow = true; }

void HomeDialog::Start() {
  m_buttonNewGame->onClick.Add(this, [this] { CloseThen(m_newDealCallback); });
  m_buttonRestart->onClick.Add(this, [this] { CloseThen(m_restartCallback); });
  m_buttonClose->onClick.Add(this, &HomeDialog::Close);
  m_buttonMask->onClick.Add(this, &HomeDialog::Close);
  OpenDoors();
  // No ads show before the first win, so there is nothing to remove until then.
  m_buttonRemoveAds->object().SetActive(DataMgr::S().player().totalWinCount() > 0 &&
                                        win_offers::MayOfferRemoveAds());
  StartRoutine(Appear());
}

// The store's buttons decide when they first start whether they show, so the sheet takes its
// size a frame later, out of sight until then.
Routine HomeDialog::Appear() {
  Object& sheet = *m_rtMainButton;
  sheet.SetOpacity(0);
  for (const Ref<Object>& tile : m_goAnimations) tile->SetScale(0);
  co_await NextFrame();
  // One way to be rid of the ads is enough.
  if (m_goSale->IsActive()) m_buttonRemoveAds->object().SetActive(false);
  sheet.SetOpacity(1);
  FitSheet();
  SlideIn();
  PopInTiles();
  m_appeared = true;
}

// A tile or an offer that comes or goes while the menu is open takes or gives back its room, so
// the menu stays as it would open now.
void HomeDialog::Update() {
  if (m_appeared && ShownNow() != m_fitted) FitSheet();
}

HomeDialog::Shown HomeDialog::ShownNow() const {
  Shown shown{.offers = AnyOfferShows()};
  for (const Ref<Object>& tile : m_goAnimations) shown.tiles += tile->IsActive() ? 1 : 0;
  return shown;
}

bool HomeDialog::AnyOfferShows() const {
  for (const Ref<Object>& face : m_offerFaces) {
    if (face && face->IsActiveInHierarchy()) return true;
  }
  return false;
}

void HomeDialog::SlideIn() {
  Object& group = *m_rtMainButton;
  const Vec2 shown = group.AnchoredPosition();
  group.SetAnchoredPosition({shown.x, shown.y - group.Size().y});
  tween::MoveAnchored(group, shown, kSlideSeconds).SetRealTime();
}

// Each active tile pops a little after the one before; an inactive one keeps the count.
void HomeDialog::PopInTiles() {
  float delay = 0;
  for (const Ref<Object>& tile : m_goAnimations) {
    if (!tile->IsActiveInHierarchy()) continue;
    delay += kPopStagger;
    kit::GrowIn(*tile, delay, kPopSeconds);
  }
}

void HomeDialog::OpenDoors() {
  for (const Door& door : m_doors) {
    const bool onOffer = HasScreen(door.dialog) && (!door.isOnOffer || door.isOnOffer());
    door.button->object().SetActive(onOffer);
    if (door.mark) door.mark->SetActive(door.isMarked());
    door.button->onClick.Add(this, [this, door] { LeaveFor(door); });
  }
}

void HomeDialog::FitSheet() {
  m_fitted = ShownNow();
  const int rows = (m_fitted.tiles + m_tileColumns - 1) / m_tileColumns;
  const float tilesHeight = m_tileRowHeight * static_cast<float>(rows);
  ResizeKeepingEdge(*m_goTiles, tilesHeight, 1);
  const float offersHeight = m_fitted.offers ? m_goOffers->Size().y : 0;
  ResizeKeepingEdge(*m_rtMainButton, m_sheetBaseHeight + offersHeight + tilesHeight, 0);
}

// One dialog at a time: the menu steps aside for the screen it opens.
void HomeDialog::LeaveFor(const Door& door) {
  UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
  door.open();
}

// The action outlives the menu, which is gone by the time it runs.
void HomeDialog::CloseThen(const Action& action) {
  const Action run = action;
  Close();
  if (run) run();
}

void HomeDialog::Close() {
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
}
