/*
 * Lends out copies of one template and parks returned ones under a container object, with a
 * strategy called at each handover. InitPool comes first, since it supplies the template and the
 * container. Allocate prefers a parked copy to a new one, and Recycle decides between parking and
 * destroying.
 */
#include "framework/pools/scene_object_pool.h"

#include "engine/scene/scene.h"
#include "framework/logging/log.h"

namespace Korva {

using engine::Object, engine::Ref;

void SceneObjectPool::InitPool(const std::string& poolName, Object& parent, engine::Template build,
                               int maxCount, int initCount, ISceneObjectPoolStrategy* strategy) {
  if (m_Template) return Log::e("Already Init SceneObjectPool.");
  if (!build) return;

  m_Strategy = strategy ? strategy : &DefaultPoolStrategy::S();
  m_PoolName = poolName;
  m_Root = parent.AddChild(poolName);
  m_Strategy->ProcessContainer(*m_Root);
  m_Template = std::move(build);
  m_MaxCount = maxCount;

  // Without this cap the surplus would be built only for Recycle to destroy it: 15 asked for with
  // a limit of 10 makes 10.
  if (maxCount > 0) initCount = std::min(initCount, maxCount);
  for (int i = 0; i < initCount; ++i) Recycle(CreateNewSceneObject());
}

Ref<Object> SceneObjectPool::Allocate() {
  // A parked copy goes with its container, which goes with its scene.
  std::erase(m_CacheStack, nullptr);
  Ref<Object> result;
  if (!m_CacheStack.empty()) {
    result = m_CacheStack.back();
    m_CacheStack.pop_back();
  } else if (m_Template) {
    result = CreateNewSceneObject();
  } else {
    Log::e("SceneObjectPool was not initialised with a template.");
    return nullptr;
  }
  m_Strategy->OnAllocate(*result);
  return result;
}

void SceneObjectPool::Recycle(const Ref<Object>& object) {
  if (!object) return;
  const bool full = m_MaxCount > 0 && std::ssize(m_CacheStack) >= m_MaxCount;
  if (!full) {
    object->SetParent(Container(), engine::Keep::World);
    m_Strategy->OnRecycle(*object);
    m_CacheStack.push_back(object);
  }
  // The hook runs for a parked and a dropped copy alike, and before Destroy, so it still works on
  // a live object.
  if (const auto hook = object->Get<PoolObjectComponent>()) hook->OnReset2Cache();
  if (full) object->Destroy();
}

void SceneObjectPool::RemoveAllObject(bool destroySelf, bool destroyTemplate) {
  // InitPool refuses to run while a template is held, so only a pool that gives it up here can be
  // set up again.
  if (destroyTemplate) m_Template = nullptr;
  if (destroySelf && m_Root) m_Root->Destroy();
  for (const Ref<Object>& copy : std::exchange(m_CacheStack, {})) {
    if (copy) copy->Destroy();
  }
}

Ref<Object> SceneObjectPool::CreateNewSceneObject() {
  if (!m_Template) return nullptr;
  Object& copy = engine::Instantiate(m_Template, Container());
  copy.SetName(m_PoolName);
  return copy;
}

// Without a live container, copies go to the top level of the scene.
Object& SceneObjectPool::Container() const { return m_Root ? *m_Root : engine::Scene::Root(); }

}  // namespace Korva
