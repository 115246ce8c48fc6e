/*
 * Two separate meters draw their reading as a screen label. CalculateFPS counts frames until at
 * least a second has passed, turns them into a whole rate and adds it to totals that live outside
 * the component. FPSDisplay keeps no count and inverts a smoothed frame time instead.
 */
#include "framework/screen/frame_rate.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/screen_label.h"
#include "framework/defines/common_data_mgr.h"
#include "platform/bridge/kv_jni.h"

namespace {

constexpr std::chrono::milliseconds kWindow{1000};
constexpr int64_t kMaxRate = 60;
constexpr int64_t kWindowsPerReport = 6;

// The completed windows of the whole run, whichever meter counted them.
struct Windows {
  int64_t Average() const { return sumOfRates / count; }

  int64_t count = 0;
  int64_t lastRate = 0;
  int64_t sumOfRates = 0;
};
engine::PerRun<Windows> s_windows;

engine::Color ColorOfRate(int64_t rate) {
  if (rate > 50) return {0, 1, 0};
  return rate > 40 ? engine::Color{1, 1, 0} : engine::Color{1, 0, 0};
}

}  // namespace

void CalculateFPS::Update() {
  if (m_bApplicationPause) return;
  CountFrame();
  // Average() divides by the count, so nothing is drawn before the first window closes.
  if (drawOnGUI && s_windows->count > 0) Draw();
}

void CalculateFPS::OnApplicationPause(bool paused) {
  m_bApplicationPause = paused;
  // The next counted frame opens a new window, so time spent paused is not measured.
  m_windowStart.reset();
}

void CalculateFPS::CountFrame() {
  ++m_frameCount;
  const engine::Instant now = engine::Clock::Now();
  if (!m_windowStart) m_windowStart = now;
  const auto elapsed = now - *m_windowStart;
  if (elapsed < kWindow) return;

  Windows& windows = *s_windows;
  // A window can overrun its second: 45 frames in 1500 ms give 45 * 1000 / 1500 = 30.
  windows.lastRate = std::min(m_frameCount * kWindow / elapsed, kMaxRate);
  windows.sumOfRates += windows.lastRate;
  m_frameCount = 0;
  m_windowStart = now;
  if (++windows.count % kWindowsPerReport == 0) {
    CommonDataMgr::S().SetAverageFps(static_cast<float>(windows.Average()));
  }
}

void CalculateFPS::Draw() const {
  constexpr engine::Vec2 kLabelSize{64, 32};
  const engine::Rect area{{0, engine::Screen::Size().y / 4 - kLabelSize.y}, kLabelSize};
  const auto text = fmt::format("Fps: {}\nAverage: {}", s_windows->lastRate, s_windows->Average());
  engine::ShowScreenLabel(area, text, kLabelSize.y, ColorOfRate(s_windows->lastRate));
}

void FPSDisplay::Start() {
  if (!KVJni::IsTestOn("Fps")) object().SetActive(false);
}

void FPSDisplay::Update() {
  constexpr float kSmoothing = 0.1f;
  // Moves a tenth of the way to the new value: from 20 ms, a 30 ms frame gives 21 ms, shown as 48
  // fps.
  m_deltaTime = engine::Lerp(m_deltaTime, engine::Time::Delta(), kSmoothing);

  const engine::Vec2 screen = engine::Screen::Size();
  const float height = std::floor(screen.y * 2 / 50);
  const auto text = fmt::format("{:.0f} fps ({:.1f} ms)", 1 / m_deltaTime, m_deltaTime * 1000);
  engine::ShowScreenLabel({{}, {screen.x, height}}, text, height, engine::kWhite);
}
