/*
 * Launches flying tokens, icons and notices on the canvas, lets simulated time pass and checks
 * which callbacks came, in what order, and that the effects are gone. The effects are children of
 * the canvas, so its child count serves as the leak check. Callbacks are noted as text in m_calls,
 * which makes their order and arguments comparable in one step.
 */
#include "framework/events/event_system.h"
#include "ui/effects/icon_fly_liner_ani.h"
#include "ui/effects/notification_bg_effect.h"
#include "ui/effects/notification_effect.h"
#include "ui/effects/tokens_fly_effect.h"
#include "ui/kit/kit.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FlyEffectsTest : public UIFixture {
 protected:
  void FlyTokens(int count) {
    const auto arrived = [this](float remaining) {
      // Rounding to three decimals lets a float be compared as exact text.
      m_calls.push_back(fmt::format("arrived {:.3f}", remaining));
    };
    TokensFlyEffect::Show({.tokensNum = count,
                           .endPosition = {-2, 4},
                           .bShowText = true,
                           .tokenArrivedCallback = arrived,
                           .finishedCallback = Note("finished")});
  }
  static int EffectCount() { return Named("Canvas").ChildCount(); }
};

TEST_F(FlyEffectsTest, EveryTokenFlightFinishesWithinItsLimit) {
  // Counts of zero or less still finish, but nothing arrives. The other values fit steps of 0.035
  // after the first token: 2 steps give 0.070 for 3 tokens, while 2500 gives 0.315, which is only
  // 9 steps, so the time does not grow with the count.
  const std::map<int, std::vector<std::string>> cases = {{-5, {"finished"}},
                                                         {0, {"finished"}},
                                                         {1, {"arrived 0.000", "finished"}},
                                                         {3, {"arrived 0.070", "finished"}},
                                                         {2500, {"arrived 0.315", "finished"}}};
  for (const auto& [count, expected] : cases) {
    FlyTokens(count);
    Wait(1.4f);
    // The exchange empties m_calls, so each case starts with a clean list.
    EXPECT_EQ(std::exchange(m_calls, {}), expected) << count;
    EXPECT_EQ(EffectCount(), 0) << count;
  }
}

TEST_F(FlyEffectsTest, SkippingAFlightCallsNothing) {
  FlyTokens(25);
  Wait(0.6f);
  EXPECT_EQ(TextOf("tokensNumText"), "+25");
  // Sent in mid-flight. The long wait outlasts the flight, so a late arrival or finish would be
  // caught.
  Korva::EventSystem::S().Send(UICommonMessage::CloseTokensFlyEffect);
  Wait(2);
  EXPECT_THAT(m_calls, IsEmpty());
  EXPECT_EQ(EffectCount(), 0);
}

TEST_F(FlyEffectsTest, NotificationEffectsCallBackAndRemoveThemselves) {
  const Ref<Image> icon = kit::Picture(Named("Canvas"), "heart", {.at = {300, 700}});
  NotificationEffect::Show(true, "-1", *icon, 160, Note("in"));
  NotificationEffect::Show(false, "+1", *icon, 160, Note("out"));
  NotificationBgEffect::Show(icon->object(), true, {}, {1, -4}, Note("carried"));
  // Long enough for the carried icon to reach its target, but short enough that it still exists to
  // be measured. It is gone after the next second, and the Ref then tests false.
  Wait(1.2f);
  EXPECT_LT(Distance(icon->object().WorldPosition(), {1, -4}), 0.01f);
  Wait(1);

  EXPECT_THAT(m_calls, ElementsAre("in", "carried", "out"));
  EXPECT_FALSE(icon);
  EXPECT_EQ(EffectCount(), 0);
}

TEST_F(FlyEffectsTest, AnIconFliesStraightAndVanishes) {
  const Ref<Object> icon = kit::Picture(Named("Canvas"), "coin").object();
  icon->Add<IconFlyLinerAni>().SetCoinsFly({0, 0}, {2, 4});
  // Halfway through a flight of half a second, the even pace puts the icon at the midpoint (1, 2).
  // At 0.55 s it has been removed.
  Wait(0.25f);
  EXPECT_LT(Distance(icon->WorldPosition(), {1, 2}), 0.01f);
  Wait(0.3f);
  EXPECT_FALSE(icon);
}

}  // namespace
