#include "ads/ad_types.h"
#include "engine/audio/audio.h"
#include "features/flip_card/flip_card_dialog.h"
#include "game/win/result_reward_dialog.h"
#include "store_game_test.h"

namespace {

// Each screen that offers to remove the ads once the player has had something from a video or
// an interstitial.
const char* const kHosts[] = {"ResultRewardDialog", "FlipCardDialog"};

class RemoveAdsButtonsTest : public StoreGameTest, public testing::WithParamInterface<const char*> {
 protected:
  // Past the opening level of the chest's video and the flip cards' interstitials, and signed in
  // today already, so that the launch shows nothing over the table.
  RemoveAdsButtonsTest() {
    PresetPref("Player_totalWinCount", 5);
    const auto now = std::chrono::floor<std::chrono::seconds>(m_options.now);
    PresetPref("Task_4_DailyAwardTime", std::to_string(now.time_since_epoch().count()));
    PresetPref("Task_4_DailyAwardDay", 1);
  }

  void Reach(std::string_view screen) {
    if (screen == "ResultRewardDialog") return PayTheChestsVideo();
    PickAFlipCard();
  }
  void PayTheChestsVideo() {
    Open([] { ResultRewardDialog::Show({}); }, "ResultRewardDialog");
    TapWhenReady("ResultRewardDialog/buttonWatch", 8);
    WaitUntilOpen("Sandbox");
    WaitUntilClosed("Sandbox", 8);
  }
  void PickAFlipCard() {
    Open([] { UIFlipCardDialog::Show(AdId::HomeFlipCard, {}); }, "FlipCardDialog");
    Wait(UIFlipCardDialog::kTappableAt);
    Tap("FlipCardDialog/card2/buttonMain");
    Wait(1.5);
    if (IsOpen("Sandbox")) Tap("540,960");  // The interstitial that pays for the game.
  }
};

// The store's own button: its opening sound and the bundle's, and it goes with the ads.
TEST_P(RemoveAdsButtonsTest, IsTheStoresButtonThatOpensTheBundleAndGoesWithTheAds) {
  const std::string screen = GetParam();
  const std::string button = screen + "/buttonRemoveAds";
  Launch();
  Reach(screen);
  WaitUntil([&] { return IsTappable(button); }, 5);
  Wait(0.5);  // Grown in.
  Shot(screen + "_remove_ads");

  engine::Owner listener;
  std::vector<std::string> heard;
  engine::Audio::OnPlay().Add(&listener, [&](const auto& clip) { heard.push_back(clip.name()); });
  Tap(button);
  WaitUntilOpen("IAPBundleDialog");
  EXPECT_EQ(std::ranges::count(heard, "basic/open_dialog"), 2);

  Tap("IAPBundleDialog/priceButton");
  WaitUntilOpen("Sandbox");
  TapWhenReady("buttonBuy");
  WaitUntilClosed("IAPBundleDialog");
  EXPECT_TRUE(IsOpen(screen));
  EXPECT_FALSE(Exists(button)) << "the ads are gone";
}

INSTANTIATE_TEST_SUITE_P(Hosts, RemoveAdsButtonsTest, testing::ValuesIn(kHosts),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
