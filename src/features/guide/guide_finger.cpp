/*
 * Builds a pointing hand that taps in place, its motion computed from time. Both clips find the
 * child called "hand" under the animated root and pose it through PoseTap, so that name has to
 * match the one given in BuildGuideFinger.
 */
#include "features/guide/guide_finger.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vec2 kFingerSize{150, 195};
// The picture's fingertip, from its centre, so that the object's centre is the point touched.
constexpr Vec2 kTipOffset{30, -90};
constexpr float kTapSeconds = 0.9f;
constexpr float kTapReach = 26;
constexpr float kPressedScale = 0.9f;

// One tap: the hand comes down onto the point, presses and lifts again.
void PoseTap(Object& hand, float progress) {
  // The cosine gives 0 at progress 0, 1 at 0.5 and 0 again at 1, so taps join without a jump. The
  // hand goes from (56, -116) at full size to (30, -90) at scale 0.9 and back.
  const float down = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * progress);
  hand.SetAnchoredPosition(kTipOffset + Vec2{kTapReach, -kTapReach} * (1 - down));
  hand.SetScale(1 - (1 - kPressedScale) * down);
}

engine::AnimationClip TapLoop() {
  return {.length = kTapSeconds, .loop = true, .pose = [](Object& root, float time) {
            if (Ref<Object> hand = root.Find("hand")) PoseTap(*hand, time / kTapSeconds);
          }};
}

// Fades in, taps twice and fades out again.
engine::AnimationClip TapOnce() {
  constexpr float kFade = 0.25f;
  constexpr int kTaps = 2;
  constexpr float kLength = 2 * kFade + kTaps * kTapSeconds;
  return {.length = kLength, .pose = [](Object& root, float time) {
            Ref<Object> hand = root.Find("hand");
            if (!hand) return;
            const float in = engine::Progress(time, 0, kFade);
            const float out = 1 - engine::Progress(time, kLength - kFade, kLength);
            hand->SetOpacity(std::min(in, out));
            // The clip lasts 0.25 + 1.8 + 0.25 = 2.3 seconds. At 1.15 seconds taps is 1, whose
            // fraction is 0, so the second tap starts.
            const float taps = engine::Progress(time, kFade, kLength - kFade) * kTaps;
            PoseTap(*hand, taps - std::floor(taps));
          }};
}

}  // namespace

Object& BuildGuideFinger(Object& parent, const char* name) {
  Object& finger = kit::Box(parent, name, {.size = {0, 0}});
  // Root and picture both ignore touches, as the finger lies over the very button to be tapped.
  finger.SetIgnoresTouches(true);
  Image& hand =
      kit::Picture(finger, "guide/finger", {.at = kTipOffset, .size = kFingerSize, .name = "hand"});
  hand.object().SetIgnoresTouches(true);
  auto& animator = finger.Add<engine::Animator>();
  animator.AddState("finger_an", TapLoop());
  animator.AddState("finger_out", TapOnce());
  return finger;
}

Object& BuildGuideEffect(Object& parent) { return BuildGuideFinger(parent, "GuideEffect"); }
