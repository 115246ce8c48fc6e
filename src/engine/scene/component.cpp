/*
 * Keeps a component's running state in step with its causes: a method changes one cause, then
 * RefreshRunning works out the state and calls OnEnable or OnDisable only when it flips.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/changes.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(m_enabled, enabled) == enabled) return;
  Changes::MarkLayout();
  RefreshRunning();
}

void Component::DestroyComponent() {
  if (!IsAlive()) return;
  MarkDestroyed();
  Changes::MarkLayout();
  // Comes after the mark, so a running component gets its OnDisable before it is buried.
  RefreshRunning();
  Scene::Bury(*this);
}

void Component::Wake() {
  m_awake = true;
  CatchAndLog([this] { Awake(); });
  RefreshRunning();
}

void Component::RefreshRunning() {
  const bool running = m_awake && m_enabled && IsAlive() && m_object->IsActiveInHierarchy();
  // Stored before the callback runs, so a callback that leads back here sees the new state and
  // isn't called twice.
  if (std::exchange(m_running, running) == running) return;
  if (running && !m_started) Scene::QueueStart(*this);
  CatchAndLog([&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
