#include "ui/tap_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const taps::Moment kUntouched{.open = {"GamePage", "HomeDialog"},
                              .drawn = {{"HomeDialog/buttonClose", "10,10 96x96"}},
                              .stored = {{"Player_coins", "20"}},
                              .sounds = {"effect/add_coin"},
                              .calls = {"Ads.load(\"video\")"}};

// Each thing a player notices is told, also when the untouched copy did the like once already.
TEST(TapDifferences, TellEachThingAPlayerNotices) {
  const std::pair<std::function<void(taps::Moment&)>, std::string> cases[] = {
      {[](auto& m) { m.open.push_back("IAPBundleDialog"); }, "opened IAPBundleDialog"},
      {[](auto& m) { m.open.pop_back(); }, "closed HomeDialog"},
      {[](auto& m) { m.stored["Player_coins"] = "45"; }, "stored Player_coins"},
      {[](auto& m) { m.stored.erase("Player_coins"); }, "stored Player_coins"},
      {[](auto& m) { m.sounds.push_back("effect/add_coin"); }, "played effect/add_coin"},
      {[](auto& m) { m.calls.push_back("Billing.buy(4)"); }, "called Billing.buy(4)"},
      {[](auto& m) { m.drawn["HomeDialog/buttonClose"] = "10,10 0x0"; },
       "drew HomeDialog/buttonClose"},
      {[](auto& m) { m.drawn["IAPBundleDialog"] = "0,0 1080x1920"; }, "drew IAPBundleDialog"},
      {[](auto& m) { m.quit = true; }, "quit the game"},
  };
  for (const auto& [change, told] : cases) {
    taps::Moment tapped = kUntouched;
    change(tapped);
    EXPECT_THAT(taps::Differences(kUntouched, tapped), ElementsAre(told));
    EXPECT_THAT(taps::Differences(kUntouched, tapped, {told}), IsEmpty()) << "as noise";
  }
  EXPECT_THAT(taps::Differences(kUntouched, kUntouched), IsEmpty());
}

}  // namespace
