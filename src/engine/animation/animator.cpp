/*
 * Plays named clips over time, posing the object and raising the clips' cues on the way. StepAll
 * calls Advance on the running animators, which poses first, then raises the cues that are due,
 * then goes on to the loop or the next state. A cue may itself play, stop or replace a clip, so
 * m_playCount is compared after each one and the step ends if it has changed.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Thirty frames of a sixtieth must add up to half a second.
constexpr float kSlack = 1e-5f;

PerRun<std::vector<Ref<Animator>>> s_animators;

std::shared_ptr<const AnimationClip> WithCuesInOrder(AnimationClip clip) {
  // RaiseCues goes through the cues once from front to back, so they must be in order of time;
  // equal times keep the order given.
  std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::time);
  return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace

// Progress(0.3, 0.2, 0.6) is 0.25. An empty or reversed span jumps from 0 to 1 at `start`, which
// also avoids a division by zero.
float Progress(float time, float start, float end) {
  if (end <= start) return time < start ? 0 : 1;
  return Clamp01((time - start) / (end - start));
}

void Animator::AddState(std::string name, AnimationClip clip, std::string next) {
  m_states[name] = {WithCuesInOrder(std::move(clip)), std::move(next)};
  if (m_states.size() > 1) return;
  // No pose yet: the template may still be building what the clip moves.
  m_first = name;
  Enter(name);
}

void Animator::ReplaceClip(const std::string& state, AnimationClip clip) {
  if (!m_states.contains(state)) return LogError("There is no animation state named " + state);
  m_states[state].clip = WithCuesInOrder(std::move(clip));
  if (state == m_current && m_playing) Enter(state);
}

void Animator::Play(const std::string& state) {
  Enter(state);
  Pose();
}

void Animator::Enter(const std::string& state) {
  if (!m_states.contains(state)) {
    Stop();
    return LogError("There is no animation state named " + state);
  }
  m_current = state;
  m_time = 0;
  m_nextCue = 0;
  m_playing = true;
  m_wasDeactivated = false;
  ++m_playCount;
}

void Animator::Stop() {
  m_playing = false;
  ++m_playCount;
}

bool Animator::IsPlaying() const { return m_playing; }

float Animator::ClipLength(const std::string& state) const {
  const auto found = m_states.find(state);
  return found == m_states.end() ? 0 : found->second.clip->length;
}

void Animator::Awake() { s_animators->push_back(this); }

void Animator::OnEnable() {
  // After the object was inactive, play begins again at the first state; a component that was
  // merely disabled goes on from where it was.
  if (m_wasDeactivated && !m_states.empty()) Enter(m_first);
  Pose();
}

void Animator::OnDisable() { m_wasDeactivated = !object().IsActiveInHierarchy(); }

void Animator::Pose() {
  if (!m_playing) return;
  const auto clip = m_states.at(m_current).clip;
  if (clip->pose) clip->pose(object(), std::min(m_time, clip->length));
}

// Returns whether this playing goes on.
bool Animator::RaiseCues(const AnimationClip& clip) {
  const int playCount = m_playCount;
  const bool atEnd = m_time + kSlack >= clip.length;
  // At the end the remaining cues are all raised, even those timed past the clip's length.
  while (m_nextCue < clip.events.size() &&
         (atEnd || clip.events[m_nextCue].time <= m_time + kSlack)) {
    // The index moves on before the cue runs, so a cue that calls Play keeps the reset to 0 that
    // Enter makes.
    CatchAndLog([&] { clip.events[m_nextCue++].raise(object()); });
    if (m_playCount != playCount || !IsRunning()) return false;
  }
  return true;
}

void Animator::Advance(float seconds) {
  m_time += seconds;
  while (m_playing) {
    const State state = m_states.at(m_current);
    const AnimationClip& clip = *state.clip;
    const bool atEnd = m_time + kSlack >= clip.length;
    const float spare = std::max(m_time - clip.length, 0.0f);
    if (atEnd) m_time = clip.length;
    Pose();
    if (!RaiseCues(clip) || !atEnd) return;
    if (!clip.loop && state.next.empty()) return Stop();

    // Enter sets the time to 0, so the spare is put in after it: reaching 0.6 in a clip of 0.5
    // begins the next at 0.1.
    Enter(clip.loop ? m_current : state.next);
    m_time = spare;
    // Clips of no length would go round for ever within this step.
    if (clip.length <= kSlack) return;
  }
}

void Animator::StepAll() {
  auto& animators = *s_animators;
  // A cue may wake new animators and so grow the list. Indices survive that, and the count taken
  // beforehand leaves the newcomers for the next step.
  for (size_t i = 0, count = animators.size(); i < count; ++i) {
    Animator* animator = animators[i].Get();
    if (!animator || !animator->IsRunning()) continue;
    const float seconds = animator->m_realTime ? Time::RealDelta() : Time::Delta();
    CatchAndLog([&] { animator->Advance(seconds * animator->m_speed); });
  }
  std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
}

}  // namespace engine
