/*
 * Freezes the game behind a panel for pausing or quitting, and offers a video for coins. Show
 * stops time, opens the panel and has Prepare fill it; ForceClose undoes this by restoring time,
 * the banner and the listeners. Start wires the buttons and follows changes in ad fill. A finished
 * video pays out and spares the player the full-screen ad that resuming from a pause may bring.
 */
#include "game/menus/pause_panel.h"

#include "ads/ad_mgr.h"
#include "cardgame/data/data_mgr.h"
#include "cardgame/data/themes.h"
#include "engine/app.h"
#include "engine/core/clock.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/ad_info.h"
#include "platform/records/s3_config.h"
#include "profile/player.h"
#include "profile/settings.h"
#include "store/iap/iap_mgr.h"
#include "ui/ui_mgr.h"

namespace {

constexpr auto kControl = UIGlobalControlName::PausePanel;

// Null when the panel is not open, so callers check before use.
Ref<PausePanel> Panel() {
  const Ref<Object> root = UIMgr::S().GetOpenedGlobalControl(kControl);
  return root ? root->Get<PausePanel>() : nullptr;
}

double NowSeconds() { return Utils::ConvertToUnixTimestamp(engine::Clock::Now()); }
int WatchReward() { return GameDefines::S()->kWatchAdReward; }

}  // namespace

void PausePanel::Show(PanelType type) {
  if (UIMgr::S().GetGlobalControlOpeningCount(kControl) > 0) {
    // The back key closes the panel it opened, never one shown on return.
    const Ref<PausePanel> open = Panel();
    // A second Quit closes an open Quit panel. A Pause request, or a Quit over an open Pause
    // panel, changes nothing.
    if (type == PanelType::Quit && open && open->panelType == PanelType::Quit) ForceClose();
    return;
  }
  // A player who has never won has seen too little of the game to be asked to stay.
  if (DataMgr::S().player().totalWinCount() == 0) return;
  // ForceClose sets the scale back to 1, whatever it was before.
  Time::SetScale(0);
  const Ref<Object> root = UIMgr::S().OpenGlobalControl(kControl);
  if (!root) return;
  PausePanel& panel = *root->Get<PausePanel>();
  panel.panelType = type;
  // Comes after panelType is set, since Prepare picks the title and buttons from it.
  panel.Prepare();
}

void PausePanel::ForceClose() {
  Time::SetScale(1);
  const Ref<PausePanel> panel = Panel();
  if (!panel) return;
  // The exchange empties the member, so the banner is destroyed once. Moving it to the scene root
  // takes it out of the panel's tree at once.
  if (const Ref<Object> banner = std::exchange(panel->m_goIAP, nullptr)) {
    banner->SetParent(Scene::Root());
    banner->Destroy();
  }
  ADMgr::S().ResumeBanner();
  ADMgr::S().RemoveRewardVideoListener(AdId::PauseVideo);
  // The id comes from Start; without this the callback would stay registered after the panel
  // closes.
  ADMgr::S().RemoveAdFillChangedListener(panel->m_adFillCallbackId);
  UIMgr::S().CloseGlobalControl(kControl);
}

void PausePanel::Prepare() {
  m_goWatchResultDialog->SetActive(false);
  // A theme without its own picture lies on the default felt.
  Sprite table = CardGame::DataMgr::S().GetUsingTableTheme().tableBg.bgResource();
  // If neither the theme nor the defaults have a picture, the image keeps what it has.
  if (!table && GameDefines::S()->m_defaultResources) {
    table = GameDefines::S()->m_defaultResources->background;
  }
  if (table) {
    m_imageBG->SetSprite(table);
    m_imageBG->SetColor(engine::kWhite);
  }
  const std::string reward = "+" + std::to_string(WatchReward());
  m_textWatchReward->SetText(reward);
  if (m_textWatchRewardDisable) m_textWatchRewardDisable->SetText(reward);
  ShowBottomBars();
  ADMgr::S().PauseBanner();
  ShowSound();
  ShowButtonsOf(panelType);
  ShowSaleBanner();
}

// A player who can still buy the end of ads sees the offer where an ad would be.
void PausePanel::ShowSaleBanner() {
  // All three must hold: purchases are supported, ads are not yet bought off, and there is a
  // template to copy.
  const bool onSale = IAPMgr::S().isIapSupported() && !KVJni::IsIAPNoAD() && m_goIAPTemplate;
  if (m_goAD) m_goAD->SetActive(!onSale);
  if (!onSale) return;
  // The offer goes beside the ad object it replaces, or on the panel itself if that object or its
  // parent is missing.
  Object& holder = m_goAD && m_goAD->Parent() ? *m_goAD->Parent() : object();
  m_goIAP = Instantiate(m_goIAPTemplate, holder);
}

void PausePanel::Start() {
  // A video may load or run out while the panel is open, so the bars are set again on each fill
  // change.
  m_adFillCallbackId =
      ADMgr::S().AddAdFillChangedListener(this, [this](AdType) { ShowBottomBars(); });
  m_buttonSound->onClick.Add(this, &PausePanel::OnClickSound);
  m_buttonStart->onClick.Add(this, &PausePanel::OnClickStart);
  if (m_buttonQuitStart) m_buttonQuitStart->onClick.Add(this, &PausePanel::OnClickStart);
  m_buttonWatchVideo->onClick.Add(this, &PausePanel::OnClickWatch);
  m_buttonDone->onClick.Add(this, [this] {
    SFXMgr::S().Basic(BasicSound::Tap);
    m_goWatchResultDialog->SetActive(false);
  });
  if (m_buttonQuit) m_buttonQuit->onClick.Add([] { engine::App::Quit(); });
  m_imageBG->object().SetActive(true);
}

void PausePanel::ShowBottomBars() {
  const bool video = ADMgr::S().AskForAVideo(AdId::PauseVideo);
  m_goBottomBarEnable->SetActive(video);
  m_goBottomBarDisable->SetActive(!video);
}

void PausePanel::ShowSound() {
  const bool on = DataMgr::S().settings().sound();
  m_buttonSound->object().FindDescendant("buttonOn")->SetActive(on);
  m_buttonSound->object().FindDescendant("buttonOff")->SetActive(!on);
}

void PausePanel::ShowButtonsOf(PanelType type) {
  const bool quit = type == PanelType::Quit;
  m_goPauseTitle->SetActive(!quit);
  m_buttonStart->object().SetActive(!quit);
  m_goQuitTitle->SetActive(quit);
  // The quit buttons may be missing from a layout, hence the checks here and in Start.
  if (m_buttonQuit) m_buttonQuit->object().SetActive(quit);
  if (m_buttonQuitStart) m_buttonQuitStart->object().SetActive(quit);
}

void PausePanel::OnClickSound() {
  Settings& settings = DataMgr::S().settings();
  settings.SetSound(!settings.sound());
  // The settings dialog shows the same data, so it is told to refresh if it is open.
  if (UIMgr::S().GetOpenedUIDialogByName(UIDialogName::SettingDialog)) {
    Korva::EventSystem::S().Send(DatasChangedMessage::RefreshSettings);
  }
  ShowSound();
}

void PausePanel::OnClickStart() {
  // Read before ForceClose, which closes the panel.
  const PanelType type = panelType;
  ForceClose();
  SFXMgr::S().Basic(BasicSound::Tap);
  if (type != PanelType::Pause || m_isWatchedVideo) return;
  AdInfo& adInfo = DataMgr::S().adInfo();
  const double now = NowSeconds();
  // With a wait of 60 seconds and the last ad at 1000, resuming at 1050 shows none, and at 1060
  // one is tried. The time is stored only if the ad was shown, so a failed try does not restart
  // the wait.
  if (now - adInfo.lastShowPauseFullSecs() >= DataMgr::S().s3Config().GetPauseFullScreenTime() &&
      ADMgr::S().ShowInterstitialAD(AdId::PauseInterstitial, ADMgr::kLoadingDuration)) {
    adInfo.SetLastShowPauseFullSecs(now);
  }
}

void PausePanel::OnClickWatch() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // If no video can be shown, the player gets the warning and no listener is added.
  if (!ADMgr::S().ShowVideoAD(AdId::PauseVideo, false)) return ShowResult(false);
  ADMgr::S().AddRewardVideoListener(AdId::PauseVideo, this, &PausePanel::OnVideoResult);
}

void PausePanel::OnVideoResult(bool result, AdType) {
  // A video that ends without a result pays nothing and opens no window.
  if (!result) return;
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + WatchReward());
  UIMgr::S().AddCoins(WatchReward(), {}, {}, true);
  ShowResult(true);
  // OnClickStart reads this to skip the full-screen ad.
  m_isWatchedVideo = true;
}

// One window serves both outcomes: success shows the icon and the coin count, failure hides them
// and shows the reason instead.
void PausePanel::ShowResult(bool success) {
  m_goWatchResultDialog->SetActive(true);
  m_textTitle->SetText(Loc::Get(success ? "Congratulations" : "Warning"));
  m_imageRewardIcon->SetActive(success);
  m_textRewardCount->object().SetActive(success);
  m_textContent->SetText(success ? "" : Loc::Get("video is not available"));
  m_textRewardCount->SetText("+ " + std::to_string(WatchReward()));
}
