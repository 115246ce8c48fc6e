/*
 * Starts the platform if needed and builds the lasting object that holds the network, server and
 * config components. Start runs StartServices as a routine, whose two checks each skip work that
 * is already done.
 */
#include "platform/services/ny_init.h"

#include "engine/app.h"
#include "platform/bridge/kv_jni.h"
#include "platform/platform.h"
#include "platform/sdk/zv_sta.h"
#include "platform/services/ny_game_config.h"
#include "platform/services/ny_i_server.h"
#include "platform/services/ny_network.h"

namespace {

constexpr std::string_view kGlobalName = NyIServer::kHolder.AbsolutePath;

void StartPlatform() {
  Platform::Init();
  KVJni::CacheStartInterstitial();
  engine::App::settings().screenMaySleep = false;
  ZVSta::Start(PlatformSettings::kProductId);
}

}  // namespace

void NyInit::Start() { StartRoutine(StartServices()); }

engine::Routine NyInit::StartServices() {
  co_await engine::NextFrame();
  if (!Platform::isInited()) StartPlatform();
  if (!engine::Scene::Find(kGlobalName)) PlaceGlobal();
}

void NyInit::PlaceGlobal() const {
  engine::Object& root = engine::Scene::Root();
  engine::Object& global =
      m_globalTemplate ? Instantiate(m_globalTemplate, root) : root.AddChild({});
  // The search in StartServices goes by this name; under a template's own name the object would be
  // missed and a second one placed.
  global.SetName(std::string(kGlobalName));
  engine::Scene::KeepAcrossLoads(global);
  global.Add<NyNetwork>();
  global.Add<NyIServer>();
  global.Add<NyGameConfig>();
}
