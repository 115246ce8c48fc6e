/*
 * Connects a fake device and a fake player to the framework, at construction and again after each
 * Restart(). The two objects themselves stay the same across a restart, so a test can set their
 * fields beforehand and read afterwards what was reported.
 */
#pragma once

#include "engine/bridge/bridge.h"
#include "framework/defines/common_data_mgr.h"
#include "support/engine_test.h"

// The framework on its own, with the little that it asks of the platform and the player's data.
class FrameworkTest : public EngineTest {
 protected:
  struct Device : engine::BridgeHost {
    engine::BridgeValue Call(const engine::BridgeCall& call) override {
      if (call.method == "getDeviceId") return id;
      if (call.method == "getSafeAreaBottom") return 0;
      if (call.method == "isTestOn") return testSwitchesOn;
      // A method not listed above fails loudly, so a new request to the platform needs an answer
      // here first.
      throw engine::BridgeError(call, "not expected");
    }

    std::string id;
    bool testSwitchesOn = false;
  };

  struct Player : Owner, CommonDataMgrDelegate {
    bool GetIsOpenSound() override { return soundOn; }
    void SetAverageFps(float fps) override { reportedRates.push_back(fps); }
    int GetTotalPlayCount() override { return 0; }
    int GetTotalWinCount() override { return 0; }
    int GetTodayWatchVideoCount() override { return 0; }
    void SetTodayWatchVideoCount(int) override {}

    bool soundOn = true;
    std::vector<float> reportedRates;
  };

  FrameworkTest() { Connect(); }

  void Restart() {
    // Connecting comes second, so that the restarted engine and data manager get the fakes.
    EngineTest::Restart();
    Connect();
  }
  void LoadEmptyScene() {
    Scene::Register("empty", [](Object&) {});
    Scene::LoadAsync("empty");
    // The load is asynchronous and needs frames to run before a test can look at the new scene.
    RunFrames();
  }

  std::shared_ptr<Device> m_device = std::make_shared<Device>();
  Player m_player;

 private:
  void Connect() {
    engine::SetBridgeHost(m_device);
    CommonDataMgr::S().theDelegate = m_player;
  }
};
