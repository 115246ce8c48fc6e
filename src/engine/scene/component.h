#pragma once

#include "engine/core/owner.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;

// A piece of behaviour on an Object, made with Object::Add.
class Component : public Owner {
 public:
  // Not yet available in the constructor; use Awake.
  Object& object() const { return *m_object; }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and not destroyed.
  bool IsRunning() const { return m_running; }
  bool HasStarted() const { return m_started; }

  // Removes this component and leaves its object; object().Destroy() removes both.
  void DestroyComponent();

  // A routine also stops when the object becomes inactive; a delayed call does not.
  Job StartRoutine(Routine routine) { return engine::StartRoutine(*this, std::move(routine)); }
  void StopRoutines() { engine::StopRoutines(*this); }
  Job After(float seconds, Action action) {
    return engine::After(*this, seconds, std::move(action));
  }
  Job Every(float firstDelay, float interval, Action action) {
    return engine::Every(*this, firstDelay, interval, std::move(action));
  }
  void CancelCalls() { engine::CancelCalls(*this); }

 protected:
  // Once the whole template has been built, active or not; outside a template, inside Add.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update and any input, after whoever opened it has set its fields.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // At the end of the frame in which it was destroyed. Subscriptions, tweens and jobs have
  // already ended by themselves.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Scene;

  void Wake();
  void RefreshRunning();

  Object* m_object = nullptr;
  bool m_enabled = true;
  bool m_awake = false;
  bool m_running = false;
  bool m_started = false;
};

}  // namespace engine
