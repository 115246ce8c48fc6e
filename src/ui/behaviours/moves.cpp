#include "ui/behaviours/moves.h"

namespace {

// Puts a position that has reached a bound on it, and turns it round.
void Bounce(float& position, float& velocity, float low, float high) {
  if (velocity == 0) return;
  // Not a plain reversal: one that rests on a bound for a frame would head outwards again.
  if (position >= high) {
    position = high;
    velocity = -std::abs(velocity);
  } else if (position <= low) {
    position = low;
    velocity = std::abs(velocity);
  }
}

}  // namespace

void Move2d::Update() {
  m_elapsed += Time::Delta();
  if (m_elapsed > duration || engine::Approximately(m_elapsed, duration)) return Stop();
  object().SetLocalPosition(object().LocalPosition() + m_velocity * Time::Delta());
}

void Move2d::Stop() {
  object().SetLocalPosition(to);
  DestroyComponent();
}

void MoveLoop::Start() {
  m_origin = object().LocalPosition();
  const Vec2 parentScale = object().Parent()->Scale();
  velocityX *= parentScale.x;
  velocityY *= parentScale.y;
}

void MoveLoop::Update() {
  if (timer <= 0) return object().SetLocalPosition(m_origin);
  timer -= Time::Delta();

  Vec2 position = object().LocalPosition();
  Bounce(position.x, velocityX, minX, maxX);
  Bounce(position.y, velocityY, minY, maxY);
  // The velocities are along the object's own axes and include the parent's scale.
  const auto ownAxes = engine::Transform::From({}, object().Rotation(), {1, 1});
  const auto parentScale = engine::Transform::From({}, {}, object().Parent()->Scale());
  const Vec2 step = ownAxes.Direction({velocityX, velocityY}) * Time::Delta();
  object().SetLocalPosition(position + parentScale.Inverse().Direction(step));
}

void MoveLoop::OnDestroy() {
  if (HasStarted()) object().SetLocalPosition(m_origin);
}

void MoveLoopRect::Start() {
  if (!rectTrans) rectTrans = object();
  m_origin = rectTrans->AnchoredPosition();
}

void MoveLoopRect::Update() {
  if (!rectTrans) return;
  Vec2 position = rectTrans->AnchoredPosition();
  Bounce(position.x, velocityX, m_origin.x - offsetX, m_origin.x + offsetX);
  Bounce(position.y, velocityY, m_origin.y - offsetY, m_origin.y + offsetY);
  rectTrans->SetAnchoredPosition(position + Vec2{velocityX, velocityY} * Time::Delta());
}
