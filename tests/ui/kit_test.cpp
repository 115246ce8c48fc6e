/*
 * Builds single kit widgets on the fixture's canvas and checks what a player would meet: the
 * place, the words, the lit plate, the reach of a touch. Each test creates its widget, lets frames
 * or seconds pass, then reads the scene's objects or the input's hit test.
 */
#include "ui/kit/kit.h"

#include "engine/text/localization.h"
#include "engine/ui/input.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;

using KitTest = UIFixture;

TEST_F(KitTest, WidgetsArePlacedByTheirAnchoredEdge) {
  const Object& box = kit::Box(Named("Canvas"), "box",
                               {.at = {-30, -20}, .size = {200, 100}, .anchor = anchor::TopRight});
  // The offset runs between the two top right corners, so the size plays no part: 1080 - 30 = 1050
  // and 1920 - 20 = 1900.
  EXPECT_LT(Distance(box.ScreenRect().Max(), {1050, 1900}), 0.01f);
}

TEST_F(KitTest, ABadgeSaysItsTermInThePlayersLanguage) {
  engine::Localization::SetLanguage("German");
  const Object& badge = kit::Badge(Named("Canvas"), "badge", "SALE");
  RunFrames();
  EXPECT_EQ(badge.Find("text")->Get<Text>()->GetText(), "ANGEBOT");
}

TEST_F(KitTest, ChoicesShowExactlyTheOneThatIsOn) {
  const kit::Toggles toggles =
      kit::Segments(Named("Canvas"), "answer", {.choices = {{.label = "Yes"}, {.label = "No"}}});
  // Reads the plates on the faces rather than the toggles' own state, so a choice that changed
  // without a redraw fails here.
  const auto lit = [&] {
    std::vector<bool> states;
    for (const auto& toggle : toggles)
      states.push_back(kit::FaceOf(*toggle).Find("plate")->IsActive());
    return states;
  };
  toggles[0]->SetOnSilently(true);
  RunFrames();
  EXPECT_THAT(lit(), ElementsAre(true, false));
  Tap(Named("answer1"));
  EXPECT_THAT(lit(), ElementsAre(false, true));
}

// A control on its way in takes touches once it shows, never at its still empty place, also on a
// screen that stops the game's time.
TEST_F(KitTest, AnEntranceTakesTouchesOnceTheControlShows) {
  constexpr float kDelay = 0.5f;
  Time::SetScale(0);
  const std::pair<const char*, std::function<void(Object&)>> entrances[] = {
      {"pop", [](Object& button) { kit::PopIn(button, kDelay); }},
      {"fade", [](Object& button) { kit::FadeIn(button, kDelay); }},
      {"grow", [](Object& button) { kit::GrowIn(button, kDelay, 0.3f); }},
  };
  for (const auto& [name, enter] : entrances) {
    SCOPED_TRACE(name);
    Object& button =
        kit::Button(Named("Canvas"), name, {.size = {300, 120}, .label = "Yes"}).object();
    enter(button);
    RunFrames();
    // The centre is worked out afresh at each call, since an entrance may move or scale the
    // button. A hit on a child counts, and no hit at all does not.
    const auto reached = [&] {
      const Ref<Object> hit = engine::Input::HitTest(button.ScreenRect().Center());
      return hit && hit->IsWithin(button);
    };
    Wait(kDelay);
    EXPECT_FALSE(reached()) << "just setting out";
    Wait(0.5f);
    EXPECT_TRUE(reached());
    // Gone before the next pass, which puts its own button at the same place.
    button.Destroy();
  }
  Time::SetScale(1);
}

TEST_F(KitTest, DialogsEaseInAndAnswerPressesWhileGameTimeStandsStill) {
  Time::SetScale(0);
  const auto dialog = kit::Dialog(Named("Canvas"), {.title = "Warning"});
  Wait(0.5f);
  EXPECT_EQ(dialog.panel.Opacity(), 1);

  engine::Input::PostPress(dialog.close->object().ScreenRect().Center());
  Wait(0.2f);
  EXPECT_LT(kit::FaceOf(*dialog.close).Scale().x, 0.95f);
}

}  // namespace
