#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/scene/screen.h"
#include "support/temp_folder.h"

// A running engine with an empty scene, on a clock that moves only with its frames. An error
// that is logged and not taken with TakeErrors fails the test.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest() {
    engine::SetLogEcho(false);
    engine::OnLog().Add(&m_owner, [this](const engine::LogMessage& message) {
      if (message.type >= engine::LogType::Error) m_errors.push_back(message.text);
    });
    m_options.dataFolder = m_folder.Path();
    m_options.timeZone = "UTC";
    m_options.now = [this] { return m_now; };
    m_engine.emplace(m_options);
  }

  ~EngineTest() override {
    m_engine.reset();
    EXPECT_THAT(m_errors, testing::IsEmpty());
  }

  // Quits and starts again on the same data folder, with m_options as they are now.
  void Restart() {
    m_engine.reset();
    m_engine.emplace(m_options);
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      m_now += std::chrono::nanoseconds(std::lround(kFrame * 1e9));
      m_engine->RunFrame(kFrame);
    }
  }
  void Wait(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  // Through the real hit test.
  void TapAt(Vec2 screenPoint) {
    engine::Input::PostPress(screenPoint);
    RunFrames();
    engine::Input::PostRelease(screenPoint);
    RunFrames();
  }
  void Tap(const Object& target) { TapAt(target.ScreenRect().Center()); }

  std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

  TempFolder m_folder;
  engine::EngineOptions m_options;
  std::chrono::system_clock::time_point m_now =
      std::chrono::sys_days{std::chrono::March / 7 / 2026} + std::chrono::hours(10);
  Owner m_owner;  // For a test's own subscriptions.

 private:
  std::vector<std::string> m_errors;
  std::optional<engine::Engine> m_engine;
};
