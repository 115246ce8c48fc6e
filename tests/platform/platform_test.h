#pragma once

#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/fake_host.h"

// A started platform on a host whose answers the test sets.
class PlatformTest : public EngineTest {
 protected:
  PlatformTest() { StartPlatform(); }

  void StartPlatform() {
    m_host = &FakeHost::Install();
    m_host->answers = {{"getSubscriptions", "[]"},  {"isIAPNoAD", false},
                       {"isTestOn", false},         {"getCountryCode", "NO"},
                       {"getAppID", "this.game"},   {"getSafeAreaBottom", 0},
                       {"adjustGetAttrNetwork", ""}};
    Platform::Init();
  }

  void Send(const std::string& message, const std::string& payload) {
    engine::SendBridgeMessage("OlmoMessenger", message, payload);
    RunFrames();
  }

  // Notes what `describe` makes of each raise of the event.
  template <class... Args>
  void Listen(Event<Args...>& event, auto describe) {
    event.Add(&m_owner, [this, describe](Args... args) { m_heard.push_back(describe(args...)); });
  }
  std::vector<std::string> TakeHeard() { return std::exchange(m_heard, {}); }

  FakeHost* m_host = nullptr;

 private:
  std::vector<std::string> m_heard;
};
