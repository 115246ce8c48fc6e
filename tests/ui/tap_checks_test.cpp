/*
 * Compares two snapshots of the game, one left alone and one tapped, and pins the sentences that
 * taps::Differences gives for what changed. Both tests walk a table that pairs a change with the
 * sentences expected for it. Each row works on a fresh copy of the untouched snapshot, so no row
 * sees another's change.
 */
#include "ui/tap_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds effect/add_coin once; the row that plays it again makes it two, so a comparison by mere
// presence would miss it.
const taps::Moment kUntouched{.open = {"GamePage", "HomeDialog"},
                              .drawn = {{"HomeDialog/buttonClose", "10,10 96x96"}},
                              .stored = {{"Player_coins", "20"}},
                              .sounds = {"effect/add_coin"},
                              .calls = {"Ads.load(\"video\")"}};

// Each thing a player notices is told, also when the untouched copy did the like once already.
TEST(TapDifferences, TellEachThingAPlayerNotices) {
  // An overwritten value and an erased key are told in the same words.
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
    // Exactly one sentence may come back, so a change told twice fails too.
    EXPECT_THAT(taps::Differences(kUntouched, tapped), ElementsAre(told));
    // The same sentence, handed in as noise, must silence itself.
    EXPECT_THAT(taps::Differences(kUntouched, tapped, {told}), IsEmpty()) << "as noise";
  }
  EXPECT_THAT(taps::Differences(kUntouched, kUntouched), IsEmpty());
}

// A toggle that flips its own look, or those of its group, and nothing else does nothing.
TEST(TapDifferences, AToggleAnswersOnlyBeyondItsOwnLook) {
  const std::vector<std::string> face = {"SettingDialog/goFontSize/large",
                                         "SettingDialog/goFontSize/medium"};
  taps::Moment untouched = kUntouched;
  // Lies below a face path, so its change counts as the toggle's own look.
  untouched.drawn["SettingDialog/goFontSize/large/check"] = "20,20 40x40";
  // Only begins with the same letters as a face path. It is no child of it, so a match has to end
  // at a slash or at the path's end.
  untouched.drawn["SettingDialog/goFontSize/largeLabel"] = "80,20 200x40 Large";
  const std::pair<std::function<void(taps::Moment&)>, std::vector<std::string>> cases[] = {
      {[](auto& m) { m.drawn["SettingDialog/goFontSize/large/check"] = "20,20 0x0"; }, {}},
      {[](auto& m) { m.drawn["SettingDialog/goFontSize/medium"] = "300,20 96x96"; }, {}},
      {[](auto& m) { m.drawn["SettingDialog/goFontSize/largeLabel"] = "80,20 200x40 Big"; },
       {"drew SettingDialog/goFontSize/largeLabel"}},
      {[](auto& m) {
         // The look changes along with a stored value: the look stays untold, but must not swallow
         // the other.
         m.drawn["SettingDialog/goFontSize/large/check"] = "20,20 0x0";
         m.stored["Settings_fontSize"] = "1";
       },
       {"stored Settings_fontSize"}},
  };
  for (const auto& [change, told] : cases) {
    taps::Moment tapped = untouched;
    change(tapped);
    EXPECT_EQ(taps::Differences(untouched, tapped, {}, face), told);
  }
}

}  // namespace
