/*
 * Carries out the calls made on tween and sequence handles. Each call locks the weak handle and
 * goes on only while the state still plays; setters then write one field and return a copy of the
 * handle for chaining. A sequence is a state too, and its lastAppendTime and duration decide where
 * the next child goes.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {
namespace {

using State = Tween::State;

std::shared_ptr<State> IfPlaying(const std::weak_ptr<State>& handle) {
  const auto state = handle.lock();
  return state && state->IsPlaying() ? state : nullptr;
}

template <class Field, class Value>
void Set(const std::weak_ptr<State>& handle, Field State::*field, Value value) {
  if (const auto state = IfPlaying(handle)) (*state).*field = std::move(value);
}

// On a timeline, a callback is a tween of no length.
Tween Moment(const Owner& owner, Action action) {
  return Tween(State::Launch(owner, 0, nullptr)).OnComplete(std::move(action));
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  Set(m_state, &State::ease, ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Set(m_state, &State::delay, std::max(seconds, 0.0f));
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  // A negative count means forever, and 0 still plays once.
  Set(m_state, &State::loops, count < 0 ? kForever : std::max(count, 1));
  Set(m_state, &State::loopKind, loop);
  return *this;
}

Tween Tween::SetId(std::string id) const {
  Set(m_state, &State::id, std::move(id));
  return *this;
}

Tween Tween::SetRealTime() const {
  Set(m_state, &State::realTime, true);
  return *this;
}

Tween Tween::SetOwner(const Owner& owner) const {
  Set(m_state, &State::owner, Ref<const Owner>(owner));
  return *this;
}

Tween Tween::OnStart(Action action) const {
  Set(m_state, &State::onStart, std::move(action));
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  Set(m_state, &State::onUpdate, std::move(action));
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  Set(m_state, &State::onComplete, std::move(action));
  return *this;
}

bool Tween::IsActive() const { return IfPlaying(m_state) != nullptr; }

void Tween::Kill() const {
  // The local pointer keeps the state alive until the call returns.
  if (const auto state = IfPlaying(m_state)) state->Kill();
}

void Tween::Complete() const {
  if (const auto state = IfPlaying(m_state)) state->Complete();
}

Sequence::Sequence(const Owner& owner) : Tween(State::Launch(owner, 0, nullptr)) {
  SetEase(Ease::Linear);
}

// The empty interval moves lastAppendTime to the present end, and Join then inserts there.
Sequence Sequence::Append(Tween tween) const { return AppendInterval(0).Join(std::move(tween)); }

Sequence Sequence::Join(Tween tween) const {
  const auto state = IfPlaying(m_state);
  return state ? Insert(state->lastAppendTime, std::move(tween)) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
  const auto state = IfPlaying(m_state);
  const auto child = tween.m_state.lock();
  // A sequence cannot hold itself, nor take a tween that already sits in one.
  if (state && child && child != state && !child->inSequence) {
    state->AddChild(std::max(time, 0.0f), child);
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // With a duration of 2, an interval of 1 sets lastAppendTime to 2 and duration to 3: a Join now
  // starts with the interval, an Append after it.
  if (const auto state = IfPlaying(m_state)) {
    state->lastAppendTime = state->duration;
    state->duration += std::max(seconds, 0.0f);
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  const auto state = IfPlaying(m_state);
  // The check comes before Moment, which launches a tween at once; without a sequence to take it,
  // the callback would be left on a tween of its own.
  return state ? Append(Moment(*state->target, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float time, Action action) const {
  const auto state = IfPlaying(m_state);
  return state ? Insert(time, Moment(*state->target, std::move(action))) : *this;
}

}  // namespace engine
