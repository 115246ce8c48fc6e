/*
 * Plays small UI behaviours on a bare canvas object over simulated time and checks opacity, scale,
 * rotation, position or pictures at chosen moments. The timed tests add a component, set its
 * fields before the first frame, run a frame or two and then let time pass. Halfway points are
 * compared with a tolerance, since they depend on where a frame falls. The shading, art text and
 * layout tests call their component directly and run no frames.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "ui/behaviours/fade_action.h"
#include "ui/behaviours/flip_action.h"
#include "ui/behaviours/frame_animation.h"
#include "ui/behaviours/moves.h"
#include "ui/behaviours/rotate.h"
#include "ui/behaviours/scale_action.h"
#include "ui/behaviours/shade_color.h"
#include "ui/components/art_text.h"
#include "ui/components/automatic_layout.h"
#include "ui/components/fixed_toggle.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

class BehavioursTest : public EngineTest {
 protected:
  BehavioursTest()
      : m_canvas(engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer)),
        m_object(m_canvas.AddChild("object")) {
    m_object.SetSize({100, 100});
  }

  // One frame that lasts that long in game time.
  void Step(float seconds) {
    // Game time advances by the frame length times the scale, so one frame covers the whole span.
    // The scale goes back to 1 afterwards, or later waits would run at the wrong speed.
    Time::SetScale(seconds / kFrame);
    RunFrames();
    Time::SetScale(1);
  }

  // Declared before m_object because members are initialised in this order and the object is
  // created as a child of the canvas.
  Object& m_canvas;
  Object& m_object;
};

TEST_F(BehavioursTest, AFadeTurnsAtTheTopThenFadesOutAndRestores) {
  Image& image = m_object.Add<Image>();
  auto& fade = m_object.Add<FadeAction>();
  // Each turn is one way only. The second goes from 1 to 0: it is near 0.5 after half a second and
  // has ended by 1.05 seconds.
  fade.times = 2;
  RunFrames(2);
  EXPECT_EQ(image.Alpha(), 1);  // The first turn is used up at the top.
  Wait(0.5f);
  EXPECT_NEAR(image.Alpha(), 0.5f, 0.05f);
  Wait(0.55f);  // At the bottom the second turn ends, and the opacity comes back.
  EXPECT_EQ(image.Alpha(), 1);
}

TEST_F(BehavioursTest, AScalePulsesForEverOnBothAxes) {
  auto& scale = m_object.Add<ScaleAction>();
  scale.times = engine::kForever;
  RunFrames();
  // The pulse climbs from 1 to 1.5 in one second and returns in the next: 1.25 at 0.5 s, 1.5 at 1
  // s and 1 again at 2 s.
  Wait(0.5f);
  EXPECT_THAT(m_object.Scale().x, FloatNear(1.25f, 0.03f));
  EXPECT_EQ(m_object.Scale().x, m_object.Scale().y);
  Wait(0.5f);
  EXPECT_THAT(m_object.Scale().x, FloatNear(1.5f, 0.03f));
  Wait(1);
  EXPECT_THAT(m_object.Scale().x, FloatNear(1, 0.03f));
}

TEST_F(BehavioursTest, AFlipWithRestoreJumpsBackOnceAndStays) {
  auto& flip = m_object.Add<FlipAction>();
  flip.targetAngleY = 90;
  RunFrames();
  Wait(0.5f);
  EXPECT_NEAR(m_object.Rotation().y, 45, 2);
  // This passes the end of the turn at 1.1 s in all, where the angle is 0 and not 90. The further
  // second shows that the flip does not start over.
  Wait(0.6f);
  EXPECT_EQ(m_object.Rotation().y, 0);
  Wait(1);
  EXPECT_EQ(m_object.Rotation().y, 0);
}

TEST_F(BehavioursTest, MovesEndWhereTheyShould) {
  // A straight move lands exactly on its end, even after a long frame, and then goes.
  auto& move = m_object.Add<Move2d>();
  move.to = {300, -40};
  move.duration = 0.5f;
  RunFrames();
  // The frame overshoots the duration by 0.7 / 0.5 = 1.4, so a move that did not clamp its
  // progress would land on (420, -56).
  Step(0.7f);
  EXPECT_EQ(m_object.LocalPosition(), Vec2(300, -40));
  // The component may still be there in the frame that reaches the end, so its removal is checked
  // a frame later.
  RunFrames();
  EXPECT_FALSE(m_object.Get<Move2d>());

  // A drift whose time has run out holds its object where it began.
  Object& drifter = m_canvas.AddChild("drifter");
  auto& loop = drifter.Add<MoveLoop>();
  loop.velocityX = 200;
  loop.maxX = 50;
  loop.minX = -50;
  loop.timer = 0.3f;
  RunFrames();
  // Still within the timer of 0.3 s, so the drifter is off its start. The second wait reaches 0.5
  // s, and the exact zero shows that the offset was undone, not just stopped.
  Wait(0.2f);
  EXPECT_GT(drifter.LocalPosition().x, 0);
  Wait(0.3f);
  EXPECT_EQ(drifter.LocalPosition(), Vec2());

  // A spin for two seconds turns clockwise and then snaps back.
  Object& spinner = m_canvas.AddChild("spinner");
  spinner.Add<Rotate>().rotateTime = 2;
  RunFrames();
  Wait(1);
  // Clockwise is negative z, here 60 degrees in a second. At 2.2 s the rotateTime of 2 is over and
  // the angle is exactly 0, not -120.
  EXPECT_NEAR(spinner.Rotation().z, -60, 2);
  Wait(1.2f);
  EXPECT_EQ(spinner.Rotation().z, 0);
}

TEST_F(BehavioursTest, AFlipBookPlaysItsCyclesAndRestsOnTheFirstPicture) {
  Image& image = m_object.Add<Image>();
  auto& book = m_object.Add<FrameAnimation>();
  for (const char* name : {"kit/coin", "kit/star", "kit/heart", "kit/gift"}) {
    book.sprites.push_back(LoadSprite(name));
  }
  book.times = 1;
  std::vector<std::string> shown;
  RunFrames();
  for (int frame = 0; frame < 40; ++frame) {
    // Only a change of picture is noted, so the list gives the order without depending on how many
    // frames each picture stays. The 40 frames leave room for the closing return to the first one.
    if (shown.empty() || shown.back() != image.GetSprite().Name()) {
      shown.push_back(image.GetSprite().Name());
    }
    RunFrames();
  }
  EXPECT_THAT(shown, ElementsAre("kit/coin", "kit/star", "kit/heart", "kit/gift", "kit/coin"));
}

TEST_F(BehavioursTest, AShadeOnFlatVerticesUsesItsShiftAlone) {
  auto& shade = m_object.Add<ShadeColor>();
  shade.m_bottomColor = engine::kBlack;
  shade.m_topColor = engine::kWhite;
  shade.m_colorScale = 0.25f;
  // All three vertices share y = 5, so there is no height to place them on the gradient. What
  // remains is the shift: 0.25 of the way from black to white gives a red of 0.25.
  std::vector<engine::Vertex> flat(3, engine::Vertex{.position = {0, 5}});
  shade.ModifyVertices(flat);
  for (const engine::Vertex& vertex : flat) EXPECT_NEAR(vertex.color.r, 0.25f, 0.01f);

  std::vector<engine::Vertex> tall = {{.position = {0, 0}}, {.position = {0, 10}}};
  shade.m_colorScale = 0;
  shade.ModifyVertices(tall);
  EXPECT_EQ(tall[0].color, engine::kBlack);
  EXPECT_EQ(tall[1].color, engine::kWhite);
}

TEST_F(BehavioursTest, HidingAToggleSilencesItsWholeGroupOnly) {
  auto& groupA = m_canvas.AddChild("groupA").Add<engine::ToggleGroup>();
  auto& groupB = m_canvas.AddChild("groupB").Add<engine::ToggleGroup>();
  std::vector<UIFixedToggle*> toggles;
  // Two toggles go to the first group and one to the second, so hiding the first must also silence
  // a neighbour that is still active.
  for (engine::ToggleGroup* group : {&groupA, &groupA, &groupB}) {
    auto& toggle = group->object().AddChild("toggle").Add<UIFixedToggle>();
    toggle.SetGroup(*group);
    toggles.push_back(&toggle);
  }
  int heard = 0;
  for (UIFixedToggle* toggle : toggles)
    toggle->onValueChanged.Add(&m_canvas, [&](bool) { ++heard; });
  RunFrames();

  toggles[0]->object().SetActive(false);
  for (UIFixedToggle* toggle : toggles) toggle->SetOn(!toggle->IsOn());
  EXPECT_EQ(heard, 1);  // Only the toggle of the other group still speaks.
}

TEST_F(BehavioursTest, ArtGlyphsLineUpByTheirAlignment) {
  // Glyphs of one width with gaps of 10 between them.
  const Sprite glyph = LoadSprite("kit/coin");
  const float width = glyph.NativeSize().x;
  ArtText::RegisterResources();
  const auto placesOf = [&](ArtTextAlign align, const std::string& word) {
    Object& holder = m_canvas.AddChild("art");
    auto& art = holder.Add<ArtText>();
    art.artChars = {{glyph, "1"}, {glyph, "2"}};
    art.align = align;
    art.gapX = 10;
    // The children are read straight after this call with no frame between, so the glyphs have to
    // be built at once and not on a later update.
    art.SetText(word);
    std::vector<float> places;
    for (const Object* child : holder.Children()) {
      places.push_back(child->LocalPosition().x);
    }
    return places;
  };
  const float half = width / 2;
  // Two glyphs and the single gap between them. For a width of 100 the word is 210 wide, and the
  // glyph centres stand at -55 and 55 centred, 50 and 160 to the left, -160 and -50 to the right.
  const float word = 2 * width + 10;
  EXPECT_THAT(placesOf(ArtTextAlign::Center, "12"),
              ElementsAre(half - word / 2, width + 10 + half - word / 2));
  EXPECT_THAT(placesOf(ArtTextAlign::Left, "12"), ElementsAre(half, width + 10 + half));
  EXPECT_THAT(placesOf(ArtTextAlign::Right, "12"),
              ElementsAre(half - word, width + 10 + half - word));
  // A character without a glyph keeps its place empty.
  EXPECT_THAT(placesOf(ArtTextAlign::Left, "1x2"), ElementsAre(half, 2 * (width + 10) + half));
}

TEST_F(BehavioursTest, ALayoutToTheRightStepsLeftwards) {
  auto& layout = m_object.Add<AutomaticLayout>();
  for (int i = 0; i < 3; ++i) m_object.AddChild("child");
  // Called by hand once the children exist. With nothing configured the first child stays at 0 and
  // each next one stands 50 further left.
  layout.SetLayout();
  std::vector<float> places;
  for (const Object* child : m_object.Children()) places.push_back(child->AnchoredPosition().x);
  EXPECT_THAT(places, ElementsAre(0, -50, -100));
}

}  // namespace
