/*
 * Shows covers one at a time on a canvas of their own and queues the rest in order of arrival.
 * Show queues a request, ShowNext builds a cover from the oldest one, and Close destroys it,
 * reports the result and moves on to the next. The state belongs to the run and not to a cover, as
 * the queue and the pause outlast each of them.
 */
#include "sandbox/screens/cover.h"

#include <deque>

#include "engine/app.h"
#include "engine/ui/canvas.h"
#include "sandbox/sandbox.h"

namespace sandbox {
namespace {

struct State {
  Ref<Object> canvas;
  // Not reset on closing: IsSheetShowing relies on the reference testing false once the cover is
  // destroyed.
  Ref<Cover> showing;
  std::deque<Cover::Request> waiting;
  bool hasPausedApp = false;
};
PerRun<State> s_state;

Routine PauseAndResume() {
  co_await NextFrame();
  // A pause that is already on belongs to someone else, and resuming here would end it.
  if (engine::App::IsPaused()) co_return;
  engine::App::SetPaused(true);
  engine::App::SetPaused(false);
}

}  // namespace

Object& DeviceCanvas() {
  if (!s_state->canvas) {
    s_state->canvas = engine::AddScreenCanvas("DeviceCanvas", engine::SortingLayer::DeviceLayer);
    Scene::KeepAcrossLoads(*s_state->canvas);
  }
  return *s_state->canvas;
}

bool IsSheetShowing() { return bool(s_state->showing); }

void LeaveAppBriefly() { engine::StartRoutine(DeviceCanvas(), PauseAndResume()); }

void Cover::Show(Request request) {
  s_state->waiting.push_back(std::move(request));
  if (!IsSheetShowing()) ShowNext();
}

void Cover::ShowNext() {
  Object& root = DeviceCanvas().AddChild("Sandbox");
  root.Stretch();
  root.SetTakesTouches(true);
  auto& cover = root.Add<Cover>(std::move(s_state->waiting.front()));
  s_state->waiting.pop_front();
  // Set before build runs, so that a request made while building waits in the queue.
  s_state->showing = cover;
  engine::Input::OnBackPressed().Add(&cover, &Cover::OnBackPressed);
  cover.m_request.build(cover);
}

// Not inside the call, after which a caller may still mark the pause as its own.
void Cover::Start() {
  if (!m_request.pausesApp) return;
  s_state->hasPausedApp = true;
  engine::App::SetPaused(true);
}

void Cover::Close(bool completed) {
  // A second call stops here, or it would open the next request too early.
  if (!IsAlive()) return;
  object().Destroy();
  RunOnce(m_request.onClosed, completed);
  // The pause lasts while requests wait and ends after the last. The flag limits this to a pause
  // that a cover began.
  if (!s_state->waiting.empty()) {
    ShowNext();
  } else if (std::exchange(s_state->hasPausedApp, false)) {
    engine::App::SetPaused(false);
  }
}

void Cover::CloseOn(Button& button, bool completed) {
  button.onClick.Add(this, [this, completed] { Close(completed); });
}

void Cover::OnBackPressed(bool& handled) {
  handled = true;
  Close(false);
}

}  // namespace sandbox
