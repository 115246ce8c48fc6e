/*
 * Takes the player from launch to the scene "game", and holds the cover that hides a scene change.
 * Awake applies the engine settings, then Start runs DoGameInit, which waits, starts the platform
 * if needed, resets the game and places the game defines before ShowPPAlert can begin the load. If
 * consent has to be asked for, the load waits for the answer to the event. The cover works
 * separately: its routines start a load, poll it each frame and then close the cover, with
 * m_isLoading turning away requests in between.
 */
#include "game/loading_scene.h"

#include "engine/app.h"
#include "framework/events/event_system.h"
#include "framework/json/json_writer.h"
#include "framework/logging/debug_logger.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "game/game_mgr.h"
#include "platform/analytics/event_plugins.h"
#include "platform/analytics/ny_adjust.h"
#include "platform/bridge/kv_jni.h"
#include "platform/platform.h"
#include "platform/platform_settings.h"
#include "platform/records/s3_config.h"
#include "platform/records/ta_data.h"
#include "platform/records/ta_events.h"
#include "platform/sdk/zv_ad.h"
#include "platform/sdk/zv_cloud.h"
#include "platform/sdk/zv_sta.h"
#include "profile/game_info.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

namespace {

constexpr char kGameDefinesName[] = "GameDefines";
constexpr char kGameScene[] = "game";
constexpr int kFramesPerSecond = 60;
// Up to this many wins the statistics start also hears of the device.
constexpr int kNewPlayerWins = 1;

std::string DeviceExtra() {
  // With 0 or 1 win the JSON text is returned; from 2 wins on the string is empty.
  if (DataMgr::S().player().totalWinCount() > kNewPlayerWins) return {};
  const auto& device = engine::App::Device();
  return JsonObject{{"os_info", device.operatingSystem}, {"os_type", device.model}}.ToJson();
}

}  // namespace

void LoadingScene::Awake() {
  if (!Platform::isInited()) DoEngineSetting();
}

void LoadingScene::Start() {
  StartRoutine(DoGameInit());
  ZVGamePlugin::SendGameState("launch");
}

void LoadingScene::DoEngineSetting() {
  auto& settings = engine::App::settings();
  settings.screenMaySleep = false;
  settings.targetFrameRate = kFramesPerSecond;
  settings.multiTouch = false;
}

Routine LoadingScene::DoGameInit() {
  // Read before the wait and before the platform starts. An empty "ab_version" counts as a first
  // run and waits 2 seconds instead of 0.3.
  const bool firstRun = PlayerPrefsMgr::GetString("ab_version").empty();
  co_await Seconds(firstRun ? kFirstRunWait : kLaterWait);

  if (!Platform::isInited()) InitPlatformOnce();
  const std::string& abVersion = DataMgr::S().gameInfo().abVersion();
  if (!abVersion.empty()) ZVSta::SetABVersionByCloud(abVersion);
  GameMgr::S()->ResetGame();
  // The defines have to be in place before ShowPPAlert, which may start the load of the game
  // scene. The login and the launch event after it do not wait for the consent answer.
  PlaceGameDefines();
  ShowPPAlert();
  DataMgr::S().taData().Login();
  TAEvent::Send(TAEvent::app_launch(true));
}

void LoadingScene::InitPlatformOnce() {
  Platform::Init();
  KVJni::DoInitSdk();
  KVJni::CacheStartInterstitial();
  if (KVJni::IsLowEndDevice()) ZVAd::EnablePlacement("banner_0", false);
  // The statistics keep their own started flag, so they and the cloud are started together or not
  // at all.
  if (!ZVSta::IsStarted()) {
    const std::string abVersion = DataMgr::S().gameInfo().abVersion();
    ZVSta::Start(PlatformSettings::kProductId, KVJni::GetDeviceId(), abVersion, "", DeviceExtra());
    ZVCloud::Start(PlatformSettings::kProductId);
  }
  NyAdjust::Launch();
  if (KVJni::IsTestOn("DebuggerLog")) Korva::DebugLogger::S()->InitDebuggerLog("", true, false);
}

// The copy of the first pass serves the whole run, whatever the variant says later.
void LoadingScene::PlaceGameDefines() const {
  // The search is by name, so the SetName below is what lets a later pass find the copy and stop
  // here.
  if (Scene::Find(kGameDefinesName)) return;
  const bool variant = DataMgr::S().s3Config().ABVersionIsOn();
  Object& defines =
      Instantiate(variant ? m_gameDefinesVariantTemplate : m_gameDefinesTemplate, Scene::Root());
  defines.SetName(kGameDefinesName);
  Scene::KeepAcrossLoads(defines);
}

void LoadingScene::ShowPPAlert() {
  if (!ZVAd::NeedConsent()) {
    StartRoutine(LoadHome());
    return;
  }
  // Removing first keeps a single subscription even if this is called again before the consent is
  // answered.
  ZVAd::eventConsentDimiss.Remove(this, &LoadingScene::OnAdConsentDismiss);
  ZVAd::eventConsentDimiss.Add(this, &LoadingScene::OnAdConsentDismiss);
  ZVAd::ShowConsent();
}

void LoadingScene::OnAdConsentDismiss(bool consent) {
  ZVAd::eventConsentDimiss.Remove(this, &LoadingScene::OnAdConsentDismiss);
  if (consent) StartRoutine(LoadHome());
}

Routine LoadingScene::LoadHome() {
  Scene::LoadAsync(kGameScene);
  while (Scene::IsLoading()) co_await NextFrame();
}

// The cover that hides a scene change.

void LoadingTransition::LoadSceneAsync(const std::string& newScene) {
  // No cover, no load: when the control cannot be opened the request ends here.
  Ref<Object> control = UIMgr::S().OpenGlobalControl(UIGlobalControlName::SceneTransition);
  if (!control) return;
  if (auto transition = control->Get<LoadingTransition>())
    transition->LoadSceneAsyncInner(newScene);
}

void LoadingTransition::LoadSceneAsyncInner(const std::string& newScene) {
  if (m_isLoading) return;
  m_isLoading = true;
  StartRoutine(DoLoadingScene(newScene));
}

// The name is taken by value because the routine goes on over several frames, after the caller's
// string may be gone.
Routine LoadingTransition::DoLoadingScene(std::string newScene) {
  Scene::LoadAsync(std::move(newScene));
  co_await NextFrame();
  while (Scene::IsLoading()) co_await NextFrame();
  UIMgr::S().CloseGlobalControl(UIGlobalControlName::SceneTransition);
  m_isLoading = false;
}

void LoadingTransition::LoadSceneWithFade(const std::string& newScene) {
  // The flag stays set until the background has faded, so a request during the fade cannot bring
  // the cover back halfway through.
  if (m_isLoading) return;
  m_isLoading = true;
  // The last fade left the cover see-through and put away.
  RestoreCover();
  StartRoutine(DoLoadingStep1(newScene));
}

void LoadingTransition::RestoreCover() {
  // The first call stores the background's own colour; later calls reuse it, since by then the
  // fade has tinted the image to transparent white.
  m_coverColor = m_coverColor.value_or(m_imageBackground->GetColor());
  m_imageBackground->SetColor(*m_coverColor);
  m_imageBackground->object().SetActive(true);
  for (const Ref<Image>& icon : m_icons) {
    icon->SetColor(engine::kWhite);
    icon->object().SetActive(true);
  }
}

Routine LoadingTransition::DoLoadingStep1(std::string newScene) {
  co_await Seconds(kStepPause);
  StartRoutine(DoLoadingStep2(std::move(newScene)));
}

Routine LoadingTransition::DoLoadingStep2(std::string newScene) {
  Scene::LoadAsync(std::move(newScene));
  co_await NextFrame();
  while (Scene::IsLoading()) co_await NextFrame();
  // Only the background's fade reports back. The icons fade over the same time, so one callback is
  // enough to clear the flag and close the cover.
  FadeOut(*m_imageBackground, Guard([this] {
    m_isLoading = false;
    UIMgr::S().CloseGlobalControl(UIGlobalControlName::SceneTransition);
  }));
  for (const Ref<Image>& icon : m_icons) {
    icon->object().SetActive(true);
    FadeOut(*icon, nullptr);
  }
}

// To transparent white, and then out of the way.
void LoadingTransition::FadeOut(Image& image, Action faded) {
  tween::Tint(image, engine::kWhite.WithAlpha(0), kFadeSeconds)
      .OnComplete([image = Ref<Image>(image), faded = std::move(faded)] {
        // The image may be gone by the time the tween ends, hence the check; the callback runs
        // either way.
        if (image) image->object().SetActive(false);
        if (faded) faded();
      });
}
