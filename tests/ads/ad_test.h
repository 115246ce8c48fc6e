/*
 * Tests here run the ad manager against a scripted bridge host. A test fills the host's tables and
 * answers, sends messages in as the SDK would, then reads back the calls and outcomes that were
 * noted. The fixture installs the host before it starts the platform and registers the templates,
 * so their bridge calls already find it.
 */
#pragma once

#include "ads/ad_mgr.h"
#include "ads/ad_templates.h"
#include "engine/ui/canvas.h"
#include "framework/defines/game_defines.h"
#include "platform/platform.h"
#include "platform/records/ad_info.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "support/engine_test.h"
#include "support/fake_host.h"
#include "ui/ui_mgr.h"
#include "ui/ui_templates.h"

// An ad SDK whose cache the test fills: which grades each placement holds, and how many of each
// kind. It notes the grades it is asked about.
class AdHost : public FakeHost {
 public:
  engine::BridgeValue Call(const engine::BridgeCall& call) override {
    askedMethods.push_back(call.method);
    if (call.method == "hasAdWithGrades") {
      const auto grades = std::get<int64_t>(call.args[0]);
      askedGrades.push_back(grades);
      // One shared bit is enough: asked for 4 with 7 held gives true, asked for 8 gives false. A
      // placement the test never filled reads as 0, so it has no ad.
      return (grades & readyGrades[std::get<std::string>(call.args[1])]) != 0;
    }
    // Any grades passed along are ignored; a kind that was never filled counts 0.
    if (call.method == "cacheCount" || call.method == "cacheCountWithGrades") {
      return cached[std::get<int64_t>(call.args[0])];
    }
    // The queries answered above don't get this far, so look for them in `askedMethods`.
    return FakeHost::Call(call);
  }

  // Noted calls whose method begins with one of `prefixes`.
  std::vector<std::string> TakeCallsOf(std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> kept;
    for (std::string& call : TakeCalls()) {
      // Calls that match no prefix are discarded, so pass all the prefixes of interest at once.
      if (std::ranges::any_of(prefixes, [&](auto prefix) { return call.starts_with(prefix); })) {
        kept.push_back(std::move(call));
      }
    }
    return kept;
  }

  std::map<std::string, int64_t> readyGrades;  // By placement.
  std::map<int64_t, int32_t> cached;           // By the SDK's kind bit.
  std::vector<int64_t> askedGrades;
  std::vector<std::string> askedMethods;  // Of every call, answered or not, in order.
};

// The ad manager on the shipped tables, over the common templates and the player's records.
class AdTest : public EngineTest {
 protected:
  static constexpr int64_t kInterstitialBit = 8;
  static constexpr int64_t kVideoBit = 16;

  AdTest() {
    const auto host = std::make_shared<AdHost>();
    // A plain pointer, valid only while the bridge keeps the host.
    m_host = host.get();
    engine::SetBridgeHost(host);
    // This replaces the whole map, so a derived fixture changes single entries afterwards, when
    // Platform::Init has already run.
    m_host->answers = {
        {"getSubscriptions", "[]"},
        {"isIAPNoAD", false},
        {"isIAPSupported", true},
        {"isTestOn", false},
        {"getCountryCode", "NO"},
        {"getAppID", "this.game"},
        {"getSafeAreaBottom", 0},
        {"adjustGetAttrNetwork", ""},
        {"isAdPresent", false},
        {"isOrganic", false},
        {"hasZorviInterstitialOnly", false},
        {"hasAdWithPlatforms", true},
        {"getToken", "token"},
        {"getAppStoreName", ""},
        {"getAdHeight", 0.0f},
        {"getDeviceId", "device"},
        {"adjustGetAdid", "adid"},
    };
    Platform::Init();
    auto& defines = Scene::Root().AddChild("GameDefines").Add<GameDefines>();
    RegisterUITemplates(defines);
    RegisterAdTemplates(defines);
    UIMgr::S().uiCanvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
    SetWins(9);
    SetPlays(10);
    // Drops the calls noted during setup; `askedMethods` and `askedGrades` still hold theirs.
    m_host->TakeCalls();
  }

  static Player& player() { return DataMgr::S().player(); }
  static void SetWins(int wins) { player().SetTotalWinCount(wins); }
  static void SetPlays(int plays) { player().SetTotalPlayCount(plays); }
  static int VideosToday() { return DataMgr::S().adInfo().todayWatchVideoCount(); }

  void VideoIsCached() {
    // Grade bits 1, 2 and 4. Availability and count are answered from separate tables, so both are
    // filled.
    m_host->readyGrades["rewardedvideo_0"] = 7;
    m_host->cached[kVideoBit] = 1;
  }
  void InterstitialIsCached() {
    m_host->readyGrades["fullscreen_0"] = 7;
    m_host->cached[kInterstitialBit] = 1;
  }

  static int OverlayCount() {
    return UIMgr::S().GetGlobalControlOpeningCount(UIGlobalControlName::ADBreak);
  }
  // Call it only while an overlay is open, which OverlayCount can confirm.
  static Object& Overlay() {
    return *UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::ADBreak);
  }

  // The default payload carries the same token that the host answers to "getToken".
  void Send(const std::string& message, const std::string& payload = R"({"token":"token"})") {
    engine::SendBridgeMessage("OlmoMessenger", message, payload);
    RunFrames();
  }

  // A listener that notes each outcome as "true RewardedVideo".
  ADMgr::OnRewardVideoCallback Note(std::string who = "") {
    // Captures the fixture itself, so the callback must not outlive the test. Note("home") yields
    // entries like "home: false RewardedVideo".
    return [this, who](bool result, AdType type) {
      m_heard.push_back(who + (who.empty() ? "" : ": ") + (result ? "true " : "false ") +
                        NameOf(type));
    };
  }
  // Leaves the list empty, so each take covers only what came since the last.
  std::vector<std::string> TakeHeard() { return std::exchange(m_heard, {}); }

  AdHost* m_host = nullptr;
  static ADMgr& ads() { return ADMgr::S(); }

 private:
  std::vector<std::string> m_heard;
};
