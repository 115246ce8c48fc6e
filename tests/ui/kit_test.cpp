#include "ui/kit/kit.h"

#include "engine/text/localization.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;

using KitTest = UIFixture;

TEST_F(KitTest, WidgetsArePlacedByTheirAnchoredEdge) {
  const Object& box = kit::Box(Named("Canvas"), "box",
                               {.at = {-30, -20}, .size = {200, 100}, .anchor = anchor::TopRight});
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
