/*
 * Starts short tweens that bring an object in or keep it moving. PopIn, FadeIn, Bob and Pulse hand
 * a start function to a component, which calls it on activation and kills the tween on hiding,
 * while GrowIn plays once, straight from the call. Entrances with a delay also add a second
 * component, which makes the object ignore touches until a timer or hiding releases it.
 */
#include "ui/kit/motion.h"

namespace kit {
namespace {

constexpr float kPopSeconds = 0.26f;
constexpr float kPopStartScale = 0.82f;
// Shorter than the scaling, so a pop is opaque well before it settles. It also sets when touches
// return: after a delay of 0.5 they come back at 0.54.
constexpr float kPopFadeSeconds = 0.08f;
constexpr float kFadeSeconds = 0.18f;
constexpr float kBobSeconds = 1.1f;
constexpr float kPulseSeconds = 0.6f;

// Keeps an object on its way in from taking touches until it shows, and gives back what it had.
class TouchesWhenShown : public Component {
 public:
  void HoldFor(float seconds) {
    // A hold still running is undone first. Otherwise the value saved next would be that hold's
    // own true, and the object would go on ignoring touches after the release.
    Release();
    m_heldTouches = object().IgnoresTouches();
    m_held = true;
    object().SetIgnoresTouches(true);
    m_release = engine::Sequence(*this).InsertCallback(seconds, [this] { Release(); });
    m_release.SetRealTime();
  }

 private:
  void OnDisable() override { Release(); }
  void Release() {
    m_release.Kill();
    // The timer, hiding and a new hold can all end up here; the exchange lets only the first of
    // them restore the setting.
    if (std::exchange(m_held, false)) object().SetIgnoresTouches(m_heldTouches);
  }

  bool m_held = false;
  bool m_heldTouches = false;
  Tween m_release;
};

// Halfway through the motion that brings it in. One without a delay shows within a frame or two,
// and holds nothing back.
float ShownAfter(float delay, float seconds) { return delay > 0 ? delay + seconds / 2 : 0; }

void HoldTouchesUntilShown(Object& object, float seconds) {
  if (seconds <= 0) return;
  // One holder per object, so overlapping holds share a single saved value.
  Ref<TouchesWhenShown> hold = object.Get<TouchesWhenShown>();
  if (!hold) hold = object.Add<TouchesWhenShown>();
  hold->HoldFor(seconds);
}

// Plays a motion from its start whenever its object becomes active, and ends it on hiding.
class PlayWhenShown : public Component {
 public:
  PlayWhenShown(std::function<Tween()> start, float shownAfter)
      : m_start(std::move(start)), m_shownAfter(shownAfter) {}

 private:
  void OnEnable() override {
    m_motion = m_start().SetRealTime();
    HoldTouchesUntilShown(object(), m_shownAfter);
  }
  // The object stays as the killed motion left it, which is why the start functions below set
  // their opening state themselves.
  void OnDisable() override { m_motion.Kill(); }

  std::function<Tween()> m_start;
  float m_shownAfter;
  Tween m_motion;
};

Tween BackAndForth(const Tween& motion) {
  return motion.SetEase(Ease::InOutSine).SetLoops(engine::kForever, engine::Loop::Yoyo);
}

}  // namespace

// The scale at the time of this call is the one each pop returns to; a scale set later is lost at
// the next activation.
void PopIn(Object& object, float delay) {
  object.Add<PlayWhenShown>(
      [&object, delay, rest = object.Scale()] {
        object.SetScale(rest * kPopStartScale);
        object.SetOpacity(0);
        return Sequence(object)
            .Insert(delay, tween::Scale(object, rest, kPopSeconds).SetEase(Ease::OutBack))
            .Insert(delay, tween::Fade(object, 1, kPopFadeSeconds));
      },
      ShownAfter(delay, kPopFadeSeconds));
}

void FadeIn(Object& object, float delay) {
  object.Add<PlayWhenShown>(
      [&object, delay] {
        object.SetOpacity(0);
        return tween::Fade(object, 1, kFadeSeconds).SetDelay(delay);
      },
      ShownAfter(delay, kFadeSeconds));
}

void GrowIn(Object& object, float delay, float seconds) {
  // Set at once, so the object is invisible during the delay. It ends at scale 1 whatever it had
  // before.
  object.SetScale(0);
  tween::Scale(object, 1, seconds).SetDelay(delay).SetEase(Ease::OutBack).SetRealTime();
  HoldTouchesUntilShown(object, ShownAfter(delay, seconds));
}

void Bob(Object& object, float height) {
  object.Add<PlayWhenShown>(
      [&object, height, rest = object.AnchoredPosition()] {
        // Starts at the low end of the swing: a height of 10 runs from 5 below the rest position
        // to 5 above. The rest position is read once, when Bob is called.
        object.SetAnchoredPosition(rest - Vec2{0, height / 2});
        return BackAndForth(tween::MoveAnchoredY(object, rest.y + height / 2, kBobSeconds));
      },
      0);
}

void Pulse(Object& object, float scale) {
  object.Add<PlayWhenShown>(
      [&object, scale, rest = object.Scale()] {
        object.SetScale(rest);
        return BackAndForth(tween::Scale(object, rest * scale, kPulseSeconds));
      },
      0);
}

}  // namespace kit
