/*
 * Computes the curved paths of the notification effects and adds the shared departure to a
 * sequence. Curve samples a Bézier curve, and AppendDeparture feeds its points to a path tween.
 */
#include "ui/effects/fly_path.h"

#include "framework/utils.h"

namespace fly_path {
namespace {

constexpr int kPointCount = 10;
constexpr float kDepartureSeconds = 0.5f;
// The shrink runs from 0.3 to 0.8 s, past the end of the 0.5 s path, and the sequence completes
// only after it.
constexpr float kShrinkDelay = 0.3f;

}  // namespace

std::vector<Vec2> Curve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
  std::vector<Vec2> points;
  // Starts at 1 because the traveller already stands at the start; k = 10 gives t = 1, the end
  // itself.
  for (int k = 1; k <= kPointCount; ++k) {
    const float t = static_cast<float>(k) / kPointCount;
    points.push_back(Utils::CalculateBezierPoint(t, start, control1, control2, end));
  }
  return points;
}

void AppendDeparture(const Sequence& sequence, Object& traveller, Vec2 end) {
  const float width = Utils::GetCanvasSize().x;
  // The position is read now, not when the step plays, so callers must place the traveller first.
  // With a width of 1000 and an end.y of 500, the control points are (-100, 150) and (-200, 400).
  const auto points = Curve(traveller.LocalPosition(), {-0.1f * width, 0.3f * end.y},
                            {-0.2f * width, 0.8f * end.y}, end);
  sequence.Append(tween::LocalPath(traveller, points, kDepartureSeconds).SetEase(Ease::OutCirc))
      .Join(tween::Scale(traveller, 0, kDepartureSeconds).SetDelay(kShrinkDelay));
}

}  // namespace fly_path
