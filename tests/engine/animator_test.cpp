/*
 * Drives an Animator through simulated frames and checks two traces it leaves: the object's x,
 * which the clips set to their own time, and the letters their cues append.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace {

using engine::AnimationClip;

class AnimatorTest : public EngineTest {
 protected:
  // Shows its time as x, offset by `base`.
  static AnimationClip Clip(float length, float base = 0) {
    return {.length = length, .pose = [base](Object& root, float time) {
              root.SetLocalPosition({base + time, 0});
            }};
  }
  AnimationClip::Cue Cue(float time, char letter) {
    return {time, [this, letter](Object&) { m_cues += letter; }};
  }
  float X() const { return m_object.LocalPosition().x; }

  Object& m_object = Scene::Root().AddChild("animated");
  engine::Animator& m_animator = m_object.Add<engine::Animator>();
  std::string m_cues;
};

TEST_F(AnimatorTest, LongFrameRaisesEveryCueOnceAndCarriesOnIntoTheNextState) {
  AnimationClip intro = Clip(0.2f);
  // Out of order on purpose; they must be raised by time.
  intro.events = {Cue(0.2f, 'c'), Cue(0, 'a'), Cue(0.1f, 'b')};
  AnimationClip idle = Clip(0.1f, 10);
  idle.loop = true;
  idle.events = {Cue(0.06f, 'i')};
  m_animator.AddState("intro", intro, "idle");
  m_animator.AddState("idle", idle);
  // At 60 frames a second one frame is 27 / 60 = 0.45 s: 0.2 for the intro, then 0.25 of idle,
  // which is two loops and 0.05. Its cue at 0.06 is passed twice.
  m_animator.SetSpeed(27);
  RunFrames();
  EXPECT_EQ(m_cues, "abcii");
  EXPECT_NEAR(X(), 10.05f, 1e-3);
}

TEST_F(AnimatorTest, CueThatPlaysAnotherStateEndsTheOldOne) {
  AnimationClip first = Clip(0.01f);
  first.events = {{0, [this](Object&) { m_animator.Play("second"); }}, Cue(0.01f, 'x')};
  m_animator.AddState("first", first);
  m_animator.AddState("second", Clip(0.5f, 10));
  Wait(1);
  EXPECT_EQ(m_cues, "");
  // Neither looping nor followed by another state, the clip stops at its end, 10 + 0.5.
  EXPECT_FLOAT_EQ(X(), 10.5f);
  EXPECT_FALSE(m_animator.IsPlaying());

  m_animator.Play("third");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AnimatorTest, DisablingPausesWhileDeactivatingStartsOver) {
  m_animator.AddState("only", Clip(2));
  Wait(0.5f);
  m_animator.SetEnabled(false);
  Wait(0.5f);
  m_animator.SetEnabled(true);
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  m_object.SetActive(false);
  m_object.SetActive(true);
  EXPECT_NEAR(X(), 0, 1e-6);
}

}  // namespace
