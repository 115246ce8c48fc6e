#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace engine {

// The timeline behind a Tween or Sequence handle. Any callback may end it, so it looks again
// after each one.
struct Tween::State {
  // Shows the change at an eased progress, which may lie outside 0 to 1.
  using Pose = std::function<void(float progress)>;

  struct Child {
    float start = 0;
    std::shared_ptr<State> state;
  };

  // A state that plays from the next step on. `begin` reads the start value and gives the pose.
  static std::shared_ptr<State> Launch(const Owner& target, float seconds,
                                       std::function<Pose()> begin);

  bool IsPlaying() const { return !killed && !finished && target && (!owner || *owner); }
  float EndTime() const { return delay + duration * loops; }

  void AdvanceTo(double time);
  void Complete();
  void Kill();
  void KillWhere(const std::function<bool(const State&)>& matches);
  void AddChild(float start, std::shared_ptr<State> child);

  Ref<const Owner> target;
  std::optional<Ref<const Owner>> owner;
  std::string id;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  std::function<Pose()> begin;
  Action onStart;
  Action onUpdate;
  Action onComplete;

  std::vector<Child> children;  // By the time at which they begin to move.
  float lastAppendTime = 0;
  bool inSequence = false;
  double elapsed = 0;  // Counts the delay too.

 private:
  struct Position {
    int loop = 0;
    float progress = 0;
    bool atEnd = false;
  };

  Position PositionAt(double time) const;
  void Start();
  void RewindTo(double time);
  void Show(int loop, float progress);
  void MoveChildren(double time);

  Pose pose;
  int currentLoop = 0;
  double childTime = 0;
  bool started = false;
  bool moved = false;
  bool completing = false;
  bool finished = false;
  bool killed = false;
};

}  // namespace engine
