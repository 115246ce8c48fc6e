/*
 * Routes requests to pools by name and builds pools whose containers sit under the manager's
 * object. Each pool of a group gets the group's parent and strategy. The observer at the end is
 * separate: it copies item pool counts into a list when asked.
 */
#include "framework/pools/scene_object_pool_group.h"

#include "framework/logging/log.h"

namespace Korva {

using engine::Object, engine::Ref, engine::Template;

void SceneObjectPoolGroup::AddPool(const std::string& poolName, Template build, int maxCount,
                                   int initCount) {
  // A name already in the map keeps its pool and settings; the new template and limits are
  // ignored.
  const auto [place, added] = m_PoolMap.try_emplace(poolName);
  if (!added) return Log::w("Already Init SceneObjectPool:{0}", poolName);
  place->second.InitPool(poolName, *m_Parent, std::move(build), maxCount, initCount, m_Strategy);
}

void SceneObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyTemplate) {
  // Extracting takes the pool out of the map first and keeps it alive for the cleanup; an unknown
  // name does nothing.
  if (auto pool = m_PoolMap.extract(poolName)) pool.mapped().RemoveAllObject(true, destroyTemplate);
}

void SceneObjectPoolGroup::RemoveAllPool(bool destroyTemplate) {
  for (auto& [name, pool] : std::exchange(m_PoolMap, {}))
    pool.RemoveAllObject(true, destroyTemplate);
}

Ref<Object> SceneObjectPoolGroup::Allocate(const std::string& poolName) {
  const auto pool = m_PoolMap.find(poolName);
  if (pool != m_PoolMap.end()) return pool->second.Allocate();
  Log::e("Allocate Not Find Pool:{0}", poolName);
  return nullptr;
}

void SceneObjectPoolGroup::Recycle(const std::string& poolName, const Ref<Object>& object) {
  const auto pool = m_PoolMap.find(poolName);
  if (pool == m_PoolMap.end()) return Log::e("Recycle Not Find Pool:{0}", poolName);
  pool->second.Recycle(object);
}

SceneObjectPoolGroup SceneObjectPoolMgr::CreatePoolGroup(ISceneObjectPoolStrategy* strategy) {
  return SceneObjectPoolGroup(object(), strategy);
}

// The returned pool is not entered in m_Group, so the manager's calls by name don't reach it.
SceneObjectPool SceneObjectPoolMgr::CreatePool(const std::string& poolName, Template build,
                                               int maxCount, int initCount,
                                               ISceneObjectPoolStrategy* strategy) {
  SceneObjectPool pool;
  pool.InitPool(poolName, object(), std::move(build), maxCount, initCount, strategy);
  return pool;
}

// The three lists run in parallel, one entry per pool in each. Only a pointer is kept, so the pool
// must outlive later refreshes.
void ObjectPoolObserver::AddObserverObject(std::string poolName, const CountObserverAble& pool) {
  m_PoolTypeArray.push_back(std::move(poolName));
  m_ObserverObjectList.push_back(&pool);
  m_PoolCount.push_back(pool.currentCount());
}

void ObjectPoolObserver::RefreshCounts() {
  // This overwrites existing elements and adds none, so m_PoolCount must be at least as long as
  // the observer list.
  std::ranges::transform(m_ObserverObjectList, m_PoolCount.begin(),
                         &CountObserverAble::currentCount);
}

}  // namespace Korva
