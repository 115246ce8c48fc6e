/*
 * Steps tweens and sequences through frames and compares the object's position, its scale and the
 * notes left by callbacks with values worked out by hand. The fixture holds one object and one
 * list of notes; a test builds its tweens first, and they act once Wait or RunFrames moves time
 * on. A frame lasts 1/60 s, which the checks of single frames rely on. The shake tests check
 * bounds and the resting value rather than each swing.
 */
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace {

using engine::Loop;
using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  float X() const { return m_object->LocalPosition().x; }
  Tween MoveTo(float x, float seconds) {
    // Linear ease keeps the expected positions plain fractions: a quarter of the way from 0 to 100
    // is 25.
    return tween::MoveLocal(*m_object, {x, 0}, seconds).SetEase(Ease::Linear);
  }
  Action Note(std::string text) {
    return [this, text] { m_notes.push_back(text); };
  }

  Ref<Object> m_object = Scene::Root().AddChild("target");
  std::vector<std::string> m_notes;
};

TEST(Ease, CurvesHaveTheirKnownValues) {
  // Progress outside 0 to 1 counts as the nearer end, hence InElastic at 2 gives 1 and InExpo at
  // -1 gives 0. Inside, OutExpo at 0.5 is 1 - 2^-5 = 0.96875.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutExpo, 0.5f, 0.9688f},     {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::OutElastic, 0.1f, 1.25f},    {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::InElastic, 2.0f, 1.0f},      {Ease::InExpo, -1.0f, 0.0f}};
  for (const auto& [ease, progress, value] : cases) {
    EXPECT_NEAR(engine::Eased(ease, progress), value, 1e-3) << static_cast<int>(ease);
  }
}

TEST_F(TweenTest, TakesItsStartValueAfterTheDelayAndEndsOnTime) {
  const Tween move =
      MoveTo(200, 0.5f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  Wait(0.25f);
  // Moved while the delay still runs, so the tween must start from 100: at 0.75 s it is halfway to
  // 200, at 150. A start taken on creation would give 100.
  m_object->SetLocalPosition({100, 0});
  Wait(0.5f);
  EXPECT_NEAR(X(), 150, 0.01);
  Wait(0.25f);
  EXPECT_EQ(X(), 200);
  EXPECT_FALSE(move.IsActive());
  EXPECT_THAT(m_notes, ElementsAre("start", "end"));
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
  for (const auto& [loop, expected] :
       {std::pair{Loop::Restart, 25}, {Loop::Yoyo, 75}, {Loop::Incremental, 125}}) {
    // A killed tween leaves the object where it was, so each round puts it back first.
    m_object->SetLocalPosition({});
    MoveTo(100, 1).SetLoops(engine::kForever, loop).SetId("loop");
    // A quarter into the second lap, Restart is at 25, Yoyo is on its way back at 75, and
    // Incremental has added the first lap's 100 to reach 125.
    Wait(1.25f);
    tween::Kill("loop");
    // A tween that outlived the kill would move by another 10 here.
    Wait(0.1f);
    EXPECT_NEAR(X(), expected, 0.01);
  }
}

TEST_F(TweenTest, CallbacksMayEndTweensStartOthersAndThrow) {
  Tween self = MoveTo(100, 1).OnComplete(Note("completed"));
  self.OnUpdate([&] { self.Complete(); });
  // Declared empty so that the next tween's callback can refer to it; it gets its tween before any
  // frame runs.
  Tween victim;
  MoveTo(100, 0).OnComplete([&] {
    victim.Kill();
    // Started inside a callback, this tween waits for the next frame, which is why X is still 100
    // after the first one.
    MoveTo(7, 0).OnComplete([this] { m_object->Destroy(); });
    throw std::runtime_error("oops");
  });
  victim = MoveTo(-1, 0).OnComplete(Note("killed"));
  // The 0.03 s delay is over by the second frame, at 0.033 s. The 0.1 s delay below outlasts the
  // object, so "late" is never noted.
  MoveTo(100, 0).SetDelay(0.03f).OnComplete(Note("early"));
  MoveTo(100, 0).SetDelay(0.1f).OnComplete(Note("late"));

  RunFrames();
  EXPECT_EQ(X(), 100);
  // The exception is reported as one error and does not stop the other tweens.
  EXPECT_EQ(TakeErrors().size(), 1u);
  Wait(0.2f);
  EXPECT_FALSE(m_object);
  EXPECT_THAT(m_notes, ElementsAre("completed", "early"));
}

TEST_F(TweenTest, EndsWithItsOwnerAndPausesWithGameTime) {
  Object& owner = Scene::Root().AddChild("owner");
  MoveTo(100, 0.1f).SetOwner(owner).OnComplete(Note("orphan"));
  tween::Scale(*m_object, 2, 0.1f).OnComplete(Note("game time"));
  tween::Fade(*m_object, 0, 0.1f).SetRealTime().OnComplete(Note("real time"));
  owner.Destroy();
  Time::SetScale(0);
  Wait(0.2f);
  EXPECT_THAT(m_notes, ElementsAre("real time"));
}

TEST_F(TweenTest, SequenceRunsInOrderAndSkipsChildrenWhoseTargetIsGone) {
  Object& doomed = Scene::Root().AddChild("doomed");
  // The appended moves span 0 to 0.5 s and 1 to 2 s, because the joined scale lasts until 1 s. It
  // keeps that room although its target goes at 0.25 s, so at 1.25 s X has come from 100 to 75.
  const Sequence sequence = Sequence(m_owner)
                                .AppendCallback(Note("first"))
                                .Append(MoveTo(100, 0.5f))
                                .Join(tween::Scale(doomed, 2, 1).OnComplete(Note("doomed")))
                                .Append(MoveTo(0, 1))
                                .InsertCallback(0.25f, [&] { doomed.Destroy(); })
                                .AppendInterval(1)
                                .AppendCallback(Note("last"));
  sequence.OnComplete(Note("done"));
  Wait(1.25f);
  EXPECT_NEAR(X(), 75, 0.01);
  // Completing runs the callbacks still ahead and does not repeat "first".
  sequence.Complete();
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(m_notes, ElementsAre("first", "last", "done"));
}

TEST_F(TweenTest, SequenceStopsAtTheCallbackThatKillsIt) {
  const Sequence sequence(m_owner);
  sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("after"));
  sequence.OnComplete(Note("done"));
  Sequence(m_owner).OnComplete(Note("empty"));
  RunFrames(2);
  EXPECT_THAT(m_notes, ElementsAre("empty"));
}

TEST_F(TweenTest, LoopingSequencesReplayFromTheirFirstValues) {
  Sequence(m_owner).Append(MoveTo(100, 0.5f)).Append(MoveTo(300, 0.5f)).SetLoops(2, Loop::Yoyo);
  // The second lap runs backwards: 0.25 s into it equals 0.75 s of the first, halfway from 100 to
  // 300.
  Wait(1.25f);
  EXPECT_NEAR(X(), 200, 0.01);
  Wait(1);
  EXPECT_EQ(X(), 0);

  Sequence(m_owner)
      .AppendCallback(Note("lap"))
      .Append(MoveTo(100, 0.1f))
      .SetLoops(engine::kForever);
  Time::SetScale(21);  // Three and a half laps in one frame.
  RunFrames();
  EXPECT_NEAR(X(), 50, 0.01);
  // Laps begin at 0, 0.1, 0.2 and 0.3 s of the 0.35 s frame, so the callback runs four times.
  EXPECT_EQ(m_notes.size(), 4u);
}

TEST_F(TweenTest, PathKeepsAnEvenSpeed) {
  // The way is 30 + 0 + 70 = 100 long, so half the time covers 50: 30 across and 20 up. The
  // repeated point adds no length and must take no time.
  tween::LocalPath(*m_object, {{30, 0}, {30, 0}, {30, 70}}, 1).SetEase(Ease::Linear);
  Wait(0.5f);
  EXPECT_LT(Distance(m_object->LocalPosition(), {30, 20}), 0.01);
}

TEST_F(TweenTest, ShakesReturnHomeAndLeaveTheSharedGeneratorAlone) {
  // A copy taken before the shakes; if either drew from the shared generator, the two would differ
  // at the end.
  engine::Random untouched = engine::Random::Shared();
  // The half in 5.5 shows that snapping to whole numbers does not round the resting place.
  m_object->SetLocalPosition({5.5f, 6});
  tween::Shake(*m_object, 0.5f, {.snap = true});
  tween::PunchScale(*m_object, {0.5f, 0.5f}, 0.5f);
  Wait(0.1f);
  EXPECT_GT(Distance(m_object->LocalPosition(), {5.5f, 6}), 10);
  EXPECT_NEAR(m_object->Scale().x, 1.5f, 0.01);
  Wait(0.4f);
  EXPECT_EQ(m_object->LocalPosition(), (Vec2{5.5f, 6}));
  EXPECT_EQ(m_object->Scale(), (Vec2{1, 1}));
  EXPECT_EQ(engine::Random::Shared().Next(), untouched.Next());
}

// The frames of a 1.5 s scale shake from the scale 2, and whether it still ran in each.
struct ScaleShakeFrames {
  std::vector<Vec2> offsets;
  std::vector<bool> active;
};

// A line through the start scale holds every swing only when none strays.
float LargestStray(const std::vector<Vec2>& offsets) {
  // The first clear swing sets the line the others are measured against. Offsets that are all zero
  // give 0, since the loop skips them before reading this.
  const auto first = std::ranges::find_if(offsets, [](Vec2 o) { return o.Length() > 0.01f; });
  float largest = 0;
  for (const Vec2 offset : offsets) {
    if (offset.Length() < 0.01f) continue;
    // The sine of the angle to the first swing: 0 along the line, on either side of the start, and
    // 1 at a right angle.
    const float sine =
        (first->x * offset.y - first->y * offset.x) / first->Length() / offset.Length();
    largest = std::max(largest, std::abs(sine));
  }
  return largest;
}

TEST_F(TweenTest, AScaleShakeStraysByItsRandomnessStaysInItsStrengthAndEndsOnItsStartOnTime) {
  const auto shake = [this](float randomness) {
    m_object->SetScale({2, 2});
    const Tween tween = tween::ShakeScale(
        *m_object, 1.5f, {.strength = 0.15f, .vibrato = 6, .randomness = randomness});
    ScaleShakeFrames frames;
    for (int frame = 0; frame < 95; ++frame) {
      RunFrames();
      frames.offsets.push_back(m_object->Scale() - Vec2{2, 2});
      frames.active.push_back(tween.IsActive());
    }
    return frames;
  };

  const ScaleShakeFrames even = shake(0);
  EXPECT_LT(LargestStray(even.offsets), 0.01f) << "without randomness it swings on one line";
  const ScaleShakeFrames strayed = shake(90);
  EXPECT_GT(LargestStray(strayed.offsets), 0.5f);
  for (const ScaleShakeFrames& frames : {even, strayed}) {
    const float widest = std::ranges::max(frames.offsets, {}, &Vec2::Length).Length();
    EXPECT_LE(widest, 0.15f + 1e-4f);
    EXPECT_GT(widest, 0.1f);
    // Index 88 is the 89th frame, at 1.483 s, and index 90 is at 1.517 s. The frame at exactly 1.5
    // s is left out, as rounding could decide it.
    EXPECT_TRUE(frames.active[88]) << "still shaking at 1.48 s";
    EXPECT_FALSE(frames.active[90]) << "over at 1.52 s";
    EXPECT_EQ(frames.offsets[90], (Vec2{0, 0}));
  }
}

}  // namespace
