#include "ui/kit/motion.h"

namespace kit {
namespace {

constexpr float kPopSeconds = 0.26f;
constexpr float kPopStartScale = 0.82f;
constexpr float kPopFadeSeconds = 0.08f;
constexpr float kFadeSeconds = 0.18f;
constexpr float kBobSeconds = 1.1f;
constexpr float kPulseSeconds = 0.6f;

// Plays a motion from its start whenever its object becomes active, and ends it on hiding.
class PlayWhenShown : public Component {
 public:
  explicit PlayWhenShown(std::function<Tween()> start) : m_start(std::move(start)) {}

 private:
  void OnEnable() override { m_motion = m_start().SetRealTime(); }
  void OnDisable() override { m_motion.Kill(); }

  std::function<Tween()> m_start;
  Tween m_motion;
};

Tween BackAndForth(const Tween& motion) {
  return motion.SetEase(Ease::InOutSine).SetLoops(engine::kForever, engine::Loop::Yoyo);
}

}  // namespace

void PopIn(Object& object, float delay) {
  object.Add<PlayWhenShown>([&object, delay, rest = object.Scale()] {
    object.SetScale(rest * kPopStartScale);
    object.SetOpacity(0);
    return Sequence(object)
        .Insert(delay, tween::Scale(object, rest, kPopSeconds).SetEase(Ease::OutBack))
        .Insert(delay, tween::Fade(object, 1, kPopFadeSeconds));
  });
}

void FadeIn(Object& object, float delay) {
  object.Add<PlayWhenShown>([&object, delay] {
    object.SetOpacity(0);
    return tween::Fade(object, 1, kFadeSeconds).SetDelay(delay);
  });
}

void Bob(Object& object, float height) {
  object.Add<PlayWhenShown>([&object, height, rest = object.AnchoredPosition()] {
    object.SetAnchoredPosition(rest - Vec2{0, height / 2});
    return BackAndForth(tween::MoveAnchoredY(object, rest.y + height / 2, kBobSeconds));
  });
}

void Pulse(Object& object, float scale) {
  object.Add<PlayWhenShown>([&object, scale, rest = object.Scale()] {
    object.SetScale(rest);
    return BackAndForth(tween::Scale(object, rest * scale, kPulseSeconds));
  });
}

}  // namespace kit
