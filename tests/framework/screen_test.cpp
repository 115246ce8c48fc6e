/*
 * Covers the parts that adapt to the screen: the frame rate meter and its label, the margins
 * around unsafe edges, the growing background and the change of orientation. Screen options are
 * set first and Restart() called after, so that the engine starts with them.
 */
#include "engine/ui/canvas.h"
#include "framework/framework_test.h"
#include "framework/screen/frame_rate.h"
#include "framework/screen/orientation.h"
#include "framework/screen/screen_fitting.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ScreenTest : public FrameworkTest {
 protected:
  static Object& AddCanvas() {
    return engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
  }
  // A window of the meter in which the device's clock moves by exactly `length`.
  void RunWindow(int frames, std::chrono::milliseconds length) {
    const auto start = m_now;
    for (int frame = 1; frame <= frames; ++frame) {
      // The clock stands still until the last frame and then jumps, so the window closes on
      // exactly that frame with a known count.
      m_now = frame == frames ? start + length : start;
      RunFrames();
    }
    m_now = start + length;
  }
};

TEST_F(ScreenTest, TheMeterReportsTheRunsCappedAverageEverySixthWindow) {
  Scene::Root().AddChild("meter").Add<CalculateFPS>();
  // The 120 counts as 60. These five windows report nothing; the sixth, 45 frames in 1.5 seconds,
  // is another 30, and (60 + 60 + 4 * 30) / 6 gives 40.
  for (const int rate : {60, 120, 30, 30, 30}) RunWindow(rate, 1s);
  EXPECT_THAT(m_player.reportedRates, ElementsAre());
  RunWindow(45, 1500ms);
  EXPECT_THAT(m_player.reportedRates, ElementsAre(40));

  engine::App::SetPaused(true);
  // The hour spent paused must not count. Six windows at 20 follow, and the average of the whole
  // run is (240 + 120) / 12 = 30.
  m_now += 1h;
  RunFrames(10);
  engine::App::SetPaused(false);
  for (int window = 0; window < 6; ++window) RunWindow(20, 1s);
  EXPECT_THAT(m_player.reportedRates, ElementsAre(40, 30));
}

TEST_F(ScreenTest, TheRateLabelNeedsItsTestSwitch) {
  const Object& label = Scene::Root().AddChild("label").Add<FPSDisplay>().object();
  // The fake device has its test switches off by default, so the label hides itself.
  RunFrames();
  EXPECT_FALSE(label.IsActive());
}

TEST_F(ScreenTest, ElementsKeepClearOfTheInsetsByWholeUnits) {
  using Fix = FixIphoneX::FixType;
  // Fractions are cut, so the margins work with 44 and 20. Bottom and Top move the element with
  // its size unchanged, Full shrinks it from both ends, and TopFill stretches it up over the
  // inset.
  m_options.unsafeEdges = {.top = 44.7f, .bottom = 20.5f};
  Restart();
  Object& canvas = AddCanvas();
  const std::tuple<Fix, float, float> kTopAndBottomMargins[] = {
      {Fix::Bottom, -20, 20}, {Fix::Top, 44, -44}, {Fix::Full, 44, 20}, {Fix::TopFill, -44, 0}};
  for (const auto& [fix, top, bottom] : kTopAndBottomMargins) {
    Object& element = canvas.AddChild("element");
    element.Stretch();
    element.Add<FixIphoneX>(fix);
    RunFrames();
    EXPECT_EQ(element.Margins(), (Insets{.top = top, .bottom = bottom})) << static_cast<int>(fix);
  }
}

TEST_F(ScreenTest, ASmallBackgroundGrowsToCoverTheCanvas) {
  Object& background = AddCanvas().AddChild("background");
  background.SetSize({540, 480});
  background.Add<ScaleBg>();
  RunFrames();
  // The height needs the larger factor, 1920 / 480 = 4. It applies to both sides to keep the
  // shape, so the width overshoots to 2160.
  EXPECT_EQ(background.Size(), (Vec2{2160, 1920}));
}

TEST_F(ScreenTest, ALandscapeScreenCountsAsPortraitUntilItIsChecked) {
  m_options.screenSize = {2400, 1080};
  Restart();
  Object& canvas = AddCanvas();
  canvas.Add<OrientatableCanvas>();
  Object& upright = canvas.AddChild("upright");
  Object& sideways = canvas.AddChild("sideways");
  Object& element = canvas.AddChild("element");
  auto& layout = canvas.Add<OrientatableUI>();
  // Both groups list the same element, which is moved from one parent to the other, not copied.
  layout.m_portraitLayoutGroups = {{upright, {element}}};
  layout.m_landscapeLayoutGroups = {{sideways, {element}}};
  RunFrames();
  EXPECT_FLOAT_EQ(canvas.Size().y, 1920);
  EXPECT_EQ(element.Parent(), &upright);

  // Until this call the canvas keeps its portrait height of 1920, although the screen is wider
  // than high. The check then changes the canvas and the layout at once, with no frame in between.
  OrientationMgr::S()->CheckOrientation(false);
  EXPECT_FLOAT_EQ(canvas.Size().y, 1080);
  EXPECT_EQ(element.Parent(), &sideways);
  EXPECT_TRUE(sideways.IsActive() && !upright.IsActive());
}

}  // namespace
