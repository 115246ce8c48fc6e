/*
 * Scrolls the content by finger, wheel and momentum. OnDrag sets the offset straight away, and
 * LateUpdate measures the speed this gives; once the drag is over, Coast uses up that speed, the
 * distance left from the wheel and any overshoot. ReportMovement ends the update by comparing the
 * position with the last one reported, so it also notices moves made elsewhere.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/screen.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Rates are those of an exponential decay, per second; distances are in canvas units.
constexpr float kFrictionRate = 2.5f;
constexpr float kOvershootFrictionRate = 30;
constexpr float kSpringRate = 12;
constexpr float kWheelRate = 18;
constexpr float kFingerSpeedRate = 25;
constexpr float kWheelNotch = 160;
constexpr float kRestingSpeed = 15;
constexpr float kRestingDistance = 0.5f;
constexpr float kElasticity = 0.55f;
constexpr float kLongestStep = 0.05f;

constexpr std::array kAxes{&Vec2::x, &Vec2::y};

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }
// Signed: with a max of 100, an offset of -20 gives -20, 130 gives 30 and 60 gives 0.
float Overshoot(float offset, float max) { return offset - std::clamp(offset, 0.0f, max); }

// What is left of a distance that eases out, ending at exactly zero.
float EaseOut(float distance, float rate, float seconds) {
  const float left = distance * Decay(rate, seconds);
  return std::abs(left) < kRestingDistance ? 0 : left;
}

// Beyond an end the content follows the finger less and less, and never leaves the view.
float Elastic(float offset, float max, float viewLength) {
  const float pull = Overshoot(offset, max) * kElasticity;
  // Also keeps a view of zero length from dividing zero by zero.
  if (pull == 0) return offset;
  // In a view of 400, a finger 100 past the end gives a pull of 55 and an overshoot of 55 * 400 /
  // 455, about 48.
  return std::clamp(offset, 0.0f, max) + pull * viewLength / (std::abs(pull) + viewLength);
}

}  // namespace

void ScrollView::Awake() {
  object().SetTakesTouches(true);
  object().SetClipsChildren(true);
}

Vec2 ScrollView::Offset() const {
  // Scrolling right moves the content left, so x changes sign; y does not.
  return m_content ? m_content->AnchoredPosition() * Vec2{-1, 1} : Vec2{};
}

void ScrollView::SetOffset(Vec2 offset) {
  if (!m_content) return;
  const Vec2 old = m_content->AnchoredPosition();
  m_content->SetAnchoredPosition({m_horizontal ? -offset.x : old.x, m_vertical ? offset.y : old.y});
}

Vec2 ScrollView::MaxOffset() const {
  const Vec2 excess = m_content ? m_content->Size() - object().Size() : Vec2{};
  return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 offset = Offset();
  const Vec2 max = MaxOffset();
  // An offset of 25 out of 100 gives y = 0.75. Content that fits the view reports its start, 0 and
  // 1, without a division by zero.
  return {max.x > 0 ? offset.x / max.x : 0, max.y > 0 ? 1 - offset.y / max.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // Speed or wheel distance left over would carry the content away from the new position.
  StopMovement();
  SetOffset(Vec2{position.x, 1 - position.y} * MaxOffset());
}

void ScrollView::StopMovement() { m_velocity = m_wheelDistance = {}; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  m_dragging = true;
  m_dragOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Transform fromScreen = (Screen::FromWorld() * object().ToWorld()).Inverse();
  // The offset without elasticity is kept apart, so a finger that turns back beyond an end
  // retraces its path.
  m_dragOffset += fromScreen.Direction(event.delta) * Vec2{-1, 1};
  const Vec2 max = MaxOffset();
  const Vec2 view = object().Size();
  SetOffset({Elastic(m_dragOffset.x, max.x, view.x), Elastic(m_dragOffset.y, max.y, view.y)});
}

void ScrollView::OnEndDrag(const PointerEvent&) { m_dragging = false; }

void ScrollView::OnWheel(float notchesUp) {
  if (m_dragging) return;
  const auto axis = m_vertical ? &Vec2::y : &Vec2::x;
  const float offset = Offset().*axis;
  // Distance still to travel counts, so quick notches add up: at 100 with 60 to go, one notch down
  // aims at 100 + 60 + 160 = 320, or at the end if that is nearer.
  const float target = offset + m_wheelDistance.*axis - notchesUp * kWheelNotch;
  m_velocity = {};
  m_wheelDistance.*axis = std::clamp(target, 0.0f, MaxOffset().*axis) - offset;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  if (!m_content || seconds <= 0) return;
  if (m_dragging) {
    // ReportMovement has not run yet, so the reported offset is still that of the last update.
    const Vec2 fingerSpeed = (Offset() - m_reportedOffset) / seconds;
    // In a frame of 0.02 s about 0.61 of the old speed stays, so a finger that rests before
    // letting go loses its momentum over a few frames.
    m_velocity = Lerp(fingerSpeed, m_velocity, Decay(kFingerSpeedRate, seconds));
  } else {
    // The cap keeps one long frame from throwing the content far.
    Coast(std::min(seconds, kLongestStep));
  }
  ReportMovement();
}

void ScrollView::Coast(float seconds) {
  Vec2 offsets = Offset();
  const Vec2 max = MaxOffset();
  for (const auto axis : kAxes) {
    float& offset = offsets.*axis;
    float& speed = m_velocity.*axis;
    float& wheel = m_wheelDistance.*axis;

    const float wheelLeft = EaseOut(wheel, kWheelRate, seconds);
    offset += speed * seconds + (wheel - wheelLeft);
    wheel = wheelLeft;

    const float overshoot = Overshoot(offset, max.*axis);
    // Only the part beyond the end springs back; the speed there fades at the faster overshoot
    // rate.
    offset = std::clamp(offset, 0.0f, max.*axis) + EaseOut(overshoot, kSpringRate, seconds);
    speed *= Decay(overshoot == 0 ? kFrictionRate : kOvershootFrictionRate, seconds);
    if (std::abs(speed) < kRestingSpeed) speed = 0;
  }
  SetOffset(offsets);
}

void ScrollView::ReportMovement() {
  if (Offset() == m_reportedOffset && MaxOffset() == m_reportedMaxOffset) return;
  // Stored before the event, so a move made by a handler is reported in the next update.
  m_reportedOffset = Offset();
  m_reportedMaxOffset = MaxOffset();
  onValueChanged(NormalizedPosition());
}

}  // namespace engine
