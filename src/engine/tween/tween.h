#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Graphic;
class Image;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle to a change over time. It plays from the next tween step on, on game time, takes its
// start value when its delay is over, and ends silently when its target is destroyed. Dropping
// the handle does not stop it, and every call on an empty or ended one does nothing.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::shared_ptr<State> state) : m_state(state) {}

  Tween SetEase(Ease ease) const;  // OutQuad unless set; a sequence is Linear.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween SetId(std::string id) const;
  Tween SetRealTime() const;
  // Also ends it when `owner` is gone. Needed when a callback uses something that may go before
  // the target does.
  Tween SetOwner(const Owner& owner) const;
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  // Stops where it stands, without callbacks.
  void Kill() const;
  // Jumps to the end and runs the callbacks on the way.
  void Complete() const;

 protected:
  friend class Sequence;

  std::weak_ptr<State> m_state;
};

// Tweens and callbacks on one timeline. A tween that is added belongs to the sequence from then
// on; its delay counts from the place where it is put.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Owner& owner);

  Sequence Append(Tween tween) const;
  // Starts together with the last one appended.
  Sequence Join(Tween tween) const;
  Sequence Insert(float time, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence InsertCallback(float time, Action action) const;
};

namespace tween {

Tween Value(const Owner& owner, float from, float to, float seconds,
            std::function<void(float)> set);

Tween Move(Object& target, Vec2 worldPosition, float seconds);
Tween MoveLocal(Object& target, Vec2 localPosition, float seconds);
Tween MoveAnchored(Object& target, Vec2 anchoredPosition, float seconds);
Tween MoveX(Object& target, float worldX, float seconds);
Tween MoveY(Object& target, float worldY, float seconds);
Tween MoveAnchoredX(Object& target, float x, float seconds);
Tween MoveAnchoredY(Object& target, float y, float seconds);
// From where it is through the points, along straight segments at even speed.
Tween Path(Object& target, std::vector<Vec2> worldPoints, float seconds);
Tween LocalPath(Object& target, std::vector<Vec2> localPoints, float seconds);

Tween Scale(Object& target, Vec2 scale, float seconds);
Tween Scale(Object& target, float scale, float seconds);
Tween ScaleX(Object& target, float scale, float seconds);
Tween ScaleY(Object& target, float scale, float seconds);
// Straight through the numbers, so 720 is two whole turns.
Tween Rotate(Object& target, Angles localRotation, float seconds);
Tween Resize(Object& target, Vec2 sizeDelta, float seconds);

// The opacity of a whole subtree.
Tween Fade(Object& target, float opacity, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);
Tween Tint(Graphic& target, Color color, float seconds);
Tween FillAmount(Image& target, float amount, float seconds);

// These die away and end where they began. `vibrato` is swings a second.
struct ShakeOptions {
  float strength = 20;
  int vibrato = 10;
  float randomness = 90;  // Degrees by which a swing may stray from straight back.
  bool snap = false;
};
Tween Shake(Object& target, float seconds, ShakeOptions options);
// The same on the scale, swinging by up to `strength` around the start scale; `snap` is unused.
Tween ShakeScale(Object& target, float seconds, ShakeOptions options);
Tween PunchScale(Object& target, Vec2 punch, float seconds, int vibrato = 10);
Tween PunchRotation(Object& target, Angles punch, float seconds, int vibrato = 10);
Tween PunchPosition(Object& target, Vec2 punch, float seconds, int vibrato = 10);

void Kill(std::string_view id);
// Every tween whose target or owner this is.
void Kill(const Owner& targetOrOwner);

void StepAll();

}  // namespace tween
}  // namespace engine
