#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// A motion written as a function of time, so it can be played on any object and from any point.
struct AnimationClip {
  struct Cue {
    float time = 0;
    std::function<void(Object& root)> raise;
  };

  float length = 0;
  bool loop = false;
  std::function<void(Object& root, float time)> pose;
  std::vector<Cue> events;
};

// How far `time` is through the span from `start` to `end`, from 0 to 1; for use in a pose.
float Progress(float time, float start, float end);

// Plays clips on its object by state name. It holds still while disabled or inactive.
class Animator : public Component {
 public:
  // The first state added plays by itself, and again whenever the object is activated. A state
  // holds its last pose when its clip ends, unless it names the `next`.
  void AddState(std::string name, AnimationClip clip, std::string next = {});
  void ReplaceClip(const std::string& state, AnimationClip clip);
  // From the start, posing at once. An unknown state is logged.
  void Play(const std::string& state);
  void Stop();

  const std::string& CurrentState() const { return m_current; }
  bool IsPlaying() const;
  float ClipLength(const std::string& state) const;
  void SetSpeed(float speed) { m_speed = speed; }
  void SetRealTime(bool realTime) { m_realTime = realTime; }

  static void StepAll();

 private:
  struct State {
    std::shared_ptr<const AnimationClip> clip;  // Shared, as a cue may replace its own clip.
    std::string next;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Enter(const std::string& state);
  void Pose();
  void Advance(float seconds);
  bool RaiseCues(const AnimationClip& clip);

  std::map<std::string, State> m_states;
  std::string m_first;
  std::string m_current;
  float m_time = 0;
  size_t m_nextCue = 0;
  int m_playCount = 0;  // Tells a step that a cue has taken over.
  bool m_playing = false;
  bool m_wasDeactivated = false;
  float m_speed = 1;
  bool m_realTime = false;
};

}  // namespace engine
