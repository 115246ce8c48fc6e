/*
 * Runs tweens from absolute times. StepAll adds the frame's time to what a state has elapsed, and
 * AdvanceTo turns the sum into a loop and a progress, shows them and calls back. A state with a
 * pose hands it the progress; one without passes the time, less each child's start, to its
 * children, so sequences nest. Kills only set flags, and StepAll erases after the step.
 */
#include "engine/tween/tween_state.h"

#include <limits>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Thirty frames of a sixtieth must add up to half a second.
constexpr double kSlack = 1e-5;
constexpr double kAfterEverything = std::numeric_limits<double>::infinity();
constexpr double kBeforeEverything = -1;

PerRun<std::vector<std::shared_ptr<Tween::State>>> s_tweens;

// By value: a callback may replace itself.
void Call(Action action) {
  if (action) CatchAndLog(action);
}

void KillAllWhere(const std::function<bool(const Tween::State&)>& matches) {
  for (const auto& state : *s_tweens) state->KillWhere(matches);
}

}  // namespace

std::shared_ptr<Tween::State> Tween::State::Launch(const Owner& target, float seconds,
                                                   std::function<Pose()> begin) {
  const auto state = s_tweens->emplace_back(std::make_shared<State>());
  state->target = target;
  state->duration = std::max(seconds, 0.0f);
  state->begin = std::move(begin);
  return state;
}

Tween::State::Position Tween::State::PositionAt(double time) const {
  if (loops != kForever && time + kSlack >= EndTime()) return {loops - 1, 1, true};
  if (duration == 0) return {0, 1};
  const double played = std::max(time - delay, 0.0) / duration;
  const int loop = static_cast<int>(played);
  return {loop, static_cast<float>(played - loop)};
}

void Tween::State::AdvanceTo(double time) {
  elapsed = time;
  if (!IsPlaying() || time + kSlack < delay) return;
  moved = true;
  if (!started) Start();

  const Position position = PositionAt(time);
  // A long frame must not skip the callbacks of the loops that it passes over.
  while (!children.empty() && currentLoop < position.loop && IsPlaying()) {
    Show(currentLoop++, 1);
    // The next loop plays forwards from the start, so the children go back first; a yoyo runs back
    // from where it is.
    if (loopKind != Loop::Yoyo) MoveChildren(kBeforeEverything);
  }
  currentLoop = position.loop;
  Show(position.loop, position.progress);

  if (IsPlaying()) Call(onUpdate);
  if (!IsPlaying() || !position.atEnd) return;
  finished = true;
  Call(onComplete);
}

void Tween::State::Start() {
  started = true;
  // Read after the delay, not at launch, and only once, since nothing clears `started`.
  if (begin) pose = begin();
  Call(onStart);
}

// A looping sequence takes its children back, silently; they keep their start values.
void Tween::State::RewindTo(double time) {
  if (!moved || time >= EndTime()) return;
  elapsed = time;
  finished = false;
  const Position position = time < delay ? Position{} : PositionAt(time);
  currentLoop = position.loop;
  Show(position.loop, position.progress);
  if (time >= delay) return;
  moved = false;
  // Time 0 still counts as begun for a child at start 0 without a delay, so it takes an earlier
  // time to reset its `moved`.
  MoveChildren(kBeforeEverything);
}

void Tween::State::Show(int loop, float progress) {
  if (!IsPlaying()) return;
  const bool backwards = loopKind == Loop::Yoyo && loop % 2 == 1;
  const float eased = Eased(ease, backwards ? 1 - progress : progress);
  // Infinity at the end, so that rounding in the product cannot leave the last child just short of
  // its own end.
  if (!pose) return MoveChildren(eased == 1 ? kAfterEverything : eased * duration);
  try {
    pose(loopKind == Loop::Incremental ? loop + eased : eased);
  } catch (...) {
    // It would only throw again in every frame.
    killed = true;
    LogCurrentException();
  }
}

void Tween::State::MoveChildren(double time) {
  // A copy: a callback may add children.
  const std::vector<Child> present = children;
  // Going back, the last to move is first: if one child took x from 0 to 1 and the next took it to
  // 2, x returns to 1, then 0. In forward order it would stay at 1.
  if (time < std::exchange(childTime, time)) {
    for (const Child& child : present | std::views::reverse) {
      if (IsPlaying()) child.state->RewindTo(time - child.start);
    }
    return;
  }
  for (const Child& child : present) {
    if (IsPlaying()) child.state->AdvanceTo(time - child.start);
  }
}

void Tween::State::Complete() {
  if (std::exchange(completing, true)) return;
  // Infinity has no loop number, so an endless tween ends with the loop it is in: in loop 3,
  // `loops` becomes 4.
  if (loops == kForever) loops = currentLoop + 1;
  AdvanceTo(kAfterEverything);
  completing = false;
}

void Tween::State::Kill() {
  killed = true;
  for (const Child& child : children) child.state->Kill();
}

void Tween::State::KillWhere(const std::function<bool(const State&)>& matches) {
  if (matches(*this)) return Kill();
  for (const Child& child : children) child.state->KillWhere(matches);
}

void Tween::State::AddChild(float start, std::shared_ptr<State> child) {
  child->inSequence = true;
  // The timeline needs an end.
  if (child->loops == kForever) child->loops = 1;
  duration = std::max(duration, start + child->EndTime());
  const auto beginning = [](const Child& other) { return other.start + other.state->delay; };
  const auto place = std::ranges::upper_bound(children, start + child->delay, {}, beginning);
  children.insert(place, {start, std::move(child)});
}

namespace tween {

void Kill(std::string_view id) {
  // States have an empty id by default, so an empty one would kill every unnamed tween.
  if (!id.empty()) KillAllWhere([id](const Tween::State& state) { return state.id == id; });
}

void Kill(const Owner& targetOrOwner) {
  KillAllWhere([wanted = &targetOrOwner](const Tween::State& state) {
    return state.target.Get() == wanted || (state.owner && state.owner->Get() == wanted);
  });
}

void StepAll() {
  auto& tweens = *s_tweens;
  // What the callbacks create lies beyond this count and waits for the next step.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween::State& state = *tweens[i];
    if (state.inSequence) continue;
    state.AdvanceTo(state.elapsed + (state.realTime ? Time::RealDelta() : Time::Delta()));
  }
  std::erase_if(tweens, [](const auto& state) { return state->inSequence || !state->IsPlaying(); });
}

}  // namespace tween
}  // namespace engine
