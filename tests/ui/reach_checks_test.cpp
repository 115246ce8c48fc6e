#include "ui/reach_checks.h"

#include "ui/kit/kit.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReachChecksTest : public UIFixture {
 protected:
  Object& Canvas() { return Named("Canvas"); }
  // A strip along the foot of the screen, over everything, that swallows touches as the banner
  // does.
  Object& Strip(float height) {
    Object& top = kit::Overlay(
        Canvas(),
        {.layer = kit::SortingLayer::TopLayer, .scrim = engine::kClear, .blocksTouches = false});
    Object& strip = kit::Box(top, "strip", {.size = {1080, height}, .anchor = anchor::Bottom});
    strip.SetTakesTouches(true);
    return strip;
  }
  engine::Button& Press(Object& parent, std::string name, Vec2 at, Vec2 size = {360, 96}) {
    return kit::Button(parent, std::move(name), {.at = at, .size = size, .label = "OK"});
  }
};

TEST_F(ReachChecksTest, NameWhatCoversAControlWhereAFingerLands) {
  Object& screen = kit::Overlay(Canvas());
  // Half under the strip, as the reward chest's button was; and one clear of it.
  Press(screen, "buttonLow", {0, -860});
  Press(screen, "buttonHigh", {0, 0});
  Strip(100);
  RunFrames();
  EXPECT_THAT(reach::CoveredControls(screen),
              ElementsAre("Canvas/overlay/buttonLow is covered near its bottom left by "
                          "Canvas/overlay[1]/strip"));
}

TEST_F(ReachChecksTest, JudgeOnlyWhatAPlayerMustPress) {
  Object& screen = kit::Overlay(Canvas());
  // A backdrop that closes the dialog lies under the dialog on purpose.
  Press(screen, "buttonMask", {}, {1080, 1920});
  kit::Panel(screen, "panel", {.size = {800, 800}}).object().SetTakesTouches(true);
  // A list clips its rows; the part in view is within reach.
  Object& list = kit::Box(screen, "list", {.at = {0, 600}, .size = {800, 300}});
  list.SetClipsChildren(true);
  Press(list, "buttonRow", {0, 150});
  // Nor is a control pressed that is greyed out or hidden.
  Press(screen, "buttonGrey", {0, -860}).SetInteractable(false);
  Press(screen, "buttonHidden", {0, -860}).object().SetScale(0);
  Strip(100);
  RunFrames();
  EXPECT_THAT(reach::CoveredControls(screen), IsEmpty());

  // Under another control of its own screen, a row is out of reach like any control.
  Press(list, "buttonOver", {0, 150}, {800, 200});
  RunFrames();
  EXPECT_THAT(reach::CoveredControls(screen),
              ElementsAre("Canvas/overlay/list/buttonRow is covered near its bottom left by "
                          "Canvas/overlay/list/buttonOver"));
}

TEST_F(ReachChecksTest, FindAControlThatShowsOnePictureTwice) {
  Object& screen = kit::Overlay(Canvas());
  engine::Button& once =
      kit::Button(screen, "buttonOnce", {.at = {0, 300}, .label = "x5", .video = true});
  engine::Button& twice =
      kit::Button(screen, "buttonTwice", {.at = {0, -300}, .label = "x5", .video = true});
  kit::Picture(kit::FaceOf(twice), "video", {.size = {60, 60}, .anchor = anchor::Left});
  // A picture that is not showing is no second one.
  kit::Picture(kit::FaceOf(once), "video", {.size = {60, 60}}).object().SetOpacity(0);
  RunFrames();
  EXPECT_THAT(reach::DoublePictures(screen),
              ElementsAre("Canvas/overlay/buttonTwice shows kit/video 2 times"));
}

}  // namespace
