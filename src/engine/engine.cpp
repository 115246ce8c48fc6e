/*
 * Starts, steps and ends one run of the game, and keeps the state behind App's static functions.
 * The constructor sets up the services that a frame relies on, RunFrame then calls them in a fixed
 * order, and the destructor takes the scene down before it ends the run. Pausing goes through
 * App::SetPaused, which the background calls use too.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/bridge/bridge.h"
#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/web/web_request.h"

namespace engine {
namespace {

struct AppState {
  App::Settings settings;
  App::DeviceInfo device;
  std::filesystem::path dataFolder;
  bool paused = false;
  bool wantsToQuit = false;
};
PerRun<AppState> s_app;

}  // namespace

Engine::Engine(const EngineOptions& options) {
  // First, so that a refusal leaves nothing to clean up and the store is the last to close.
  Prefs::Open(options.dataFolder);
  Clock::Install([now = options.now] { return std::chrono::floor<Instant::duration>(now()); },
                 options.timeZone);
  Localization::Install(options.locale);
  s_app->dataFolder = options.dataFolder;
  s_app->device = options.device;
  Screen::Configure(options.screenSize, options.unsafeEdges);
  Random::Shared().Seed(options.seed);
}

Engine::~Engine() {
  // Components hear of the quit while their objects still exist.
  Scene::NotifyQuit();
  Scene::DestroyEverything();
  EndRun();
}

void Engine::RunFrame(float realSeconds) {
  // Time moves first, so that the steps below work with this frame's delta.
  Time::BeginFrame(realSeconds);
  Scene::FinishLoading();
  DeliverBridgeMessages();
  PollWebRequests();
  Input::Dispatch();
  Scene::RunStarts();
  Scene::RunUpdates();
  RunJobs();
  tween::StepAll();
  Animator::StepAll();
  // What the steps above opened must not be drawn before it has started.
  Scene::RunStarts();
  Scene::RunLateUpdates();
  ArrangeChangedLayouts();
  Scene::FreeDestroyed();
  Prefs::RetryFailedSave(realSeconds);
}

// SetPaused does nothing when the game is already paused, so the touch is cancelled and the
// preferences are saved here in that case. Calls must alternate with LeaveBackground, or a second
// one would take the first one's pause for an earlier one.
void Engine::EnterBackground() {
  m_wasPaused = App::IsPaused();
  if (m_wasPaused) {
    Input::CancelTouch();
    Prefs::Save();
  }
  App::SetPaused(true);
}

void Engine::LeaveBackground(double secondsAway) {
  Time::SkipRealTime(secondsAway);
  App::SetPaused(m_wasPaused);
}

App::Settings& App::settings() { return s_app->settings; }
const App::DeviceInfo& App::Device() { return s_app->device; }
const std::filesystem::path& App::DataFolder() { return s_app->dataFolder; }

void App::SetPaused(bool paused) {
  // Setting the same state again notifies nobody.
  if (std::exchange(s_app->paused, paused) == paused) return;
  if (paused) Input::CancelTouch();
  Scene::NotifyPause(paused);
  // Saving comes after the notice, so preferences that components set in response are included.
  if (paused) Prefs::Save();
}

bool App::IsPaused() { return s_app->paused; }
// Only raises a flag; whoever runs the frames has to ask WantsToQuit.
void App::Quit() { s_app->wantsToQuit = true; }
bool App::WantsToQuit() { return s_app->wantsToQuit; }

}  // namespace engine
