/*
 * Builds and launches the tweens that change an object's properties. Apart from Value, the makers
 * all end in Drive, which reads the start value when the tween begins and then sets the property
 * for each progress. They differ in the function that turns start value and progress into a new
 * value: a plain blend, one axis, a path or a row of weakening swings. Shakes and punches work out
 * their swings when they are made, so playing them draws no more random numbers.
 */
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/image.h"

namespace engine::tween {
namespace {

using State = Tween::State;

// Decoration must never change a deal or a prize.
PerRun<Random> s_shakeRandom;

// Ends on `to` exactly, whatever the rounding.
template <class T>
T Between(const T& from, const T& to, float progress) {
  // Only exactly 1 snaps to `to`; a progress above 1, which OutBack can yield, still goes to Lerp.
  return progress == 1 ? to : Lerp(from, to, progress);
}

// Gives a property the value `valueAt(its start value, progress)`.
template <class Target, class T, class ValueAt>
Tween Drive(Target& target, T (Target::*get)() const, void (Target::*set)(T), float seconds,
            ValueAt valueAt) {
  // Two functions, one inside the other: the outer runs when the tween begins and reads the start
  // value, and the inner keeps that value for every later step. The target is held by reference,
  // so neither may run after it is destroyed; everything else is copied.
  return Tween(State::Launch(target, seconds, [=, &target]() -> State::Pose {
    return [=, &target, start = (target.*get)()](float progress) {
      (target.*set)(valueAt(start, progress));
    };
  }));
}

template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to,
               float seconds) {
  return Drive(target, get, set, seconds,
               [to](const T& from, float progress) { return Between(from, to, progress); });
}

using GetVec2 = Vec2 (Object::*)() const;
using SetVec2 = void (Object::*)(Vec2);

// Leaves the other axis to whoever else moves it.
Tween Axis(Object& target, GetVec2 get, SetVec2 set, float Vec2::*axis, float to, float seconds) {
  return Drive(target, get, set, seconds, [=, &target](Vec2 from, float progress) {
    // Read afresh at each step for the sake of the other axis. This axis is blended from the start
    // value instead, or the steps would build on one another.
    Vec2 value = (target.*get)();
    value.*axis = Between(from.*axis, to, progress);
    return value;
  });
}

// Finds the total length first, then walks the segments until the distance is used up. From (0, 0)
// through (30, 0) and (30, 10) the length is 40; at 0.875 the distance is 35, which leaves 5 for
// the second segment and gives (30, 5). With no points it stays at the start.
Vec2 AlongPath(Vec2 from, const std::vector<Vec2>& points, float progress) {
  float length = 0;
  for (Vec2 last = from; const Vec2 point : points) {
    length += Distance(std::exchange(last, point), point);
  }
  float left = length * progress;
  for (const Vec2 point : points) {
    const float segment = Distance(from, point);
    // Progress of 1 or more falls through to the last point, free of rounding. The test for a
    // positive segment prevents a division by zero where a point repeats and `left` is negative.
    if (progress < 1 && left < segment && segment > 0) return Lerp(from, point, left / segment);
    left -= segment;
    from = point;
  }
  return from;
}

Tween PathOf(Object& target, GetVec2 get, SetVec2 set, std::vector<Vec2> points, float seconds) {
  // The function owns the points, since it is called long after the maker has returned.
  return Drive(target, get, set, seconds, [points = std::move(points)](Vec2 from, float progress) {
    return AlongPath(from, points, progress);
  });
}

// Swings away from the start value towards one `nextSwing()` after another, ever more weakly.
template <class T, class NextSwing>
auto Swinging(float seconds, int vibrato, NextSwing nextSwing) {
  // Ten swings a second for 0.5 s make a count of 5, with six offsets. The first and last stay
  // zero, so the motion starts and ends at rest, and those between are weighted 1, 0.8, 0.6 and
  // 0.4. The minimum of 2 leaves at least one real swing.
  const int count = std::max(static_cast<int>(vibrato * seconds), 2);
  std::vector<T> offsets(count + 1);
  for (int i = 1; i < count; ++i) offsets[i] = nextSwing() * (1 - (i - 1.0f) / count);

  return [offsets, count](const T& start, float progress) {
    const float place = Clamp01(progress) * count;
    // At progress 1, `place` equals the count, and without the limit swing + 1 would index past
    // the last offset. With a count of 5, progress 0.5 gives place 2.5: swing 2, half done, which
    // OutQuad turns into 0.75 of the way from offsets[2] to offsets[3].
    const int swing = std::min(static_cast<int>(place), count - 1);
    return start + Between(offsets[swing], offsets[swing + 1], Eased(Ease::OutQuad, place - swing));
  };
}

// Each swing heads back across the start value, strayed from straight back by up to
// `randomness` degrees, so no two shakes look alike.
auto RandomSwinging(float seconds, const ShakeOptions& options) {
  // The first direction is random, and each later one builds on the one before. With `randomness`
  // at 0 the swings stay on a single line through the start value.
  float degrees = s_shakeRandom->Range(0.0f, 360.0f);
  return Swinging<Vec2>(seconds, options.vibrato, [&] {
    degrees += 180 + s_shakeRandom->Range(-options.randomness, options.randomness);
    return Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * options.strength;
  });
}

template <class T>
Tween Punch(Object& target, T (Object::*get)() const, void (Object::*set)(T), T punch,
            float seconds, int vibrato) {
  // Returns the present punch and leaves its opposite for the next call, so a punch of 10 over
  // five swings gives offsets 10, -8, 6 and -4. Capturing by reference works because Swinging
  // calls this only while it fills the offsets.
  const auto toAndFro = [&punch] { return std::exchange(punch, punch * -1.0f); };
  // Swinging eases each swing itself; the default OutQuad on top would crowd the swings towards
  // the start.
  return Drive(target, get, set, seconds, Swinging<T>(seconds, vibrato, toAndFro))
      .SetEase(Ease::Linear);
}

}  // namespace

Tween Value(const Owner& owner, float from, float to, float seconds,
            std::function<void(float)> set) {
  // Here `from` is given rather than read at the start, and the owner only decides how long the
  // tween may live.
  return Tween(State::Launch(owner, seconds, [=]() -> State::Pose {
    return [=](float progress) { set(Between(from, to, progress)); };
  }));
}

Tween Move(Object& target, Vec2 worldPosition, float seconds) {
  return Property(target, &Object::WorldPosition, &Object::SetWorldPosition, worldPosition,
                  seconds);
}

Tween MoveLocal(Object& target, Vec2 localPosition, float seconds) {
  return Property(target, &Object::LocalPosition, &Object::SetLocalPosition, localPosition,
                  seconds);
}

Tween MoveAnchored(Object& target, Vec2 anchoredPosition, float seconds) {
  return Property(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, anchoredPosition,
                  seconds);
}

// MoveX and MoveY can run together with their own lengths and eases, whereas two Move tweens would
// overwrite each other.
Tween MoveX(Object& target, float worldX, float seconds) {
  return Axis(target, &Object::WorldPosition, &Object::SetWorldPosition, &Vec2::x, worldX, seconds);
}

Tween MoveY(Object& target, float worldY, float seconds) {
  return Axis(target, &Object::WorldPosition, &Object::SetWorldPosition, &Vec2::y, worldY, seconds);
}

Tween MoveAnchoredX(Object& target, float x, float seconds) {
  return Axis(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, &Vec2::x, x,
              seconds);
}

Tween MoveAnchoredY(Object& target, float y, float seconds) {
  return Axis(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, &Vec2::y, y,
              seconds);
}

Tween Path(Object& target, std::vector<Vec2> worldPoints, float seconds) {
  return PathOf(target, &Object::WorldPosition, &Object::SetWorldPosition, std::move(worldPoints),
                seconds);
}

Tween LocalPath(Object& target, std::vector<Vec2> localPoints, float seconds) {
  return PathOf(target, &Object::LocalPosition, &Object::SetLocalPosition, std::move(localPoints),
                seconds);
}

Tween Scale(Object& target, Vec2 scale, float seconds) {
  // The cast says which SetScale is meant, as Property's open type parameter cannot. ScaleX needs
  // none, because Axis takes a SetVec2.
  return Property(target, &Object::Scale, SetVec2(&Object::SetScale), scale, seconds);
}

Tween Scale(Object& target, float scale, float seconds) {
  // An uneven start evens out on the way: from (1, 2) to 3, the halfway scale is (2, 2.5).
  return Scale(target, {scale, scale}, seconds);
}

Tween ScaleX(Object& target, float scale, float seconds) {
  return Axis(target, &Object::Scale, &Object::SetScale, &Vec2::x, scale, seconds);
}

Tween ScaleY(Object& target, float scale, float seconds) {
  return Axis(target, &Object::Scale, &Object::SetScale, &Vec2::y, scale, seconds);
}

Tween Rotate(Object& target, Angles localRotation, float seconds) {
  return Property(target, &Object::Rotation, &Object::SetRotation, localRotation, seconds);
}

Tween Resize(Object& target, Vec2 sizeDelta, float seconds) {
  return Property(target, &Object::SizeDelta, &Object::SetSizeDelta, sizeDelta, seconds);
}

Tween Fade(Object& target, float opacity, float seconds) {
  return Property(target, &Object::Opacity, &Object::SetOpacity, opacity, seconds);
}

Tween Fade(Graphic& target, float alpha, float seconds) {
  return Property(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& target, Color color, float seconds) {
  return Property(target, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween FillAmount(Image& target, float amount, float seconds) {
  return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Shake(Object& target, float seconds, ShakeOptions options) {
  const auto swinging = RandomSwinging(seconds, options);
  const auto positionAt = [swinging, snap = options.snap](Vec2 start, float progress) {
    // A zero start yields the bare offset, so snapping rounds the offset and not the position: a
    // start of 10.4 with an offset of 3.7 gives 14.4.
    const Vec2 offset = swinging({}, progress);
    return start + (snap ? Vec2{std::round(offset.x), std::round(offset.y)} : offset);
  };
  return Drive(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, seconds, positionAt)
      .SetEase(Ease::Linear);
}

Tween ShakeScale(Object& target, float seconds, ShakeOptions options) {
  // The offset is added to the scale, so a strength of 0.2 around 1 stays between 0.8 and 1.2.
  return Drive(target, &Object::Scale, SetVec2(&Object::SetScale), seconds,
               RandomSwinging(seconds, options))
      .SetEase(Ease::Linear);
}

Tween PunchScale(Object& target, Vec2 punch, float seconds, int vibrato) {
  // The punch is added, not multiplied: 0.2 on a scale of 1 over 0.5 s peaks at 1.2, then dips to
  // 0.84.
  return Punch(target, &Object::Scale, SetVec2(&Object::SetScale), punch, seconds, vibrato);
}

Tween PunchRotation(Object& target, Angles punch, float seconds, int vibrato) {
  return Punch(target, &Object::Rotation, &Object::SetRotation, punch, seconds, vibrato);
}

Tween PunchPosition(Object& target, Vec2 punch, float seconds, int vibrato) {
  return Punch(target, &Object::AnchoredPosition, &Object::SetAnchoredPosition, punch, seconds,
               vibrato);
}

}  // namespace engine::tween
