#pragma once

#include <map>
#include <optional>

#include "framework/pools/cache_able.h"
#include "framework/pools/scene_object_pool.h"
#include "framework/singleton/mono_singleton.h"

namespace Korva {

// Pools by name, with one parent and one strategy.
class SceneObjectPoolGroup {
 public:
  explicit SceneObjectPoolGroup(engine::Object& parent,
                                ISceneObjectPoolStrategy* strategy = nullptr)
      : m_Parent(parent), m_Strategy(strategy) {}

  void AddPool(const std::string& poolName, engine::Template build, int maxCount, int initCount);
  void RemovePool(const std::string& poolName, bool destroyTemplate);
  void RemoveAllPool(bool destroyTemplate);
  engine::Ref<engine::Object> Allocate(const std::string& poolName);
  void Recycle(const std::string& poolName, const engine::Ref<engine::Object>& object);

 private:
  engine::Ref<engine::Object> m_Parent;
  ISceneObjectPoolStrategy* m_Strategy;
  std::map<std::string, SceneObjectPool> m_PoolMap;
};

// The group of pools that everyone shares.
class SceneObjectPoolMgr : public TMonoSingleton<SceneObjectPoolMgr> {
 public:
  static constexpr TMonoSingletonAttribute kHolder{"[Tools]/PoolMgr"};

  void AddPool(const std::string& poolName, engine::Template build, int maxCount, int initCount) {
    m_Group->AddPool(poolName, std::move(build), maxCount, initCount);
  }
  void RemovePool(const std::string& poolName, bool destroyTemplate) {
    m_Group->RemovePool(poolName, destroyTemplate);
  }
  void RemoveAllPool(bool destroyTemplate) { m_Group->RemoveAllPool(destroyTemplate); }
  engine::Ref<engine::Object> Allocate(const std::string& poolName) {
    return m_Group->Allocate(poolName);
  }
  void Recycle(const std::string& poolName, const engine::Ref<engine::Object>& copy) {
    m_Group->Recycle(poolName, copy);
  }
  // A copy carries the name of its pool.
  void Recycle(engine::Object& copy) { Recycle(copy.Name(), copy); }

  // These are the caller's to keep; only their containers live here.
  SceneObjectPoolGroup CreatePoolGroup(ISceneObjectPoolStrategy* strategy);
  SceneObjectPool CreatePool(const std::string& poolName, engine::Template build, int maxCount,
                             int initCount, ISceneObjectPoolStrategy* strategy = nullptr);

 private:
  void OnSingletonInit() override { m_Group.emplace(object()); }

  std::optional<SceneObjectPoolGroup> m_Group;
};

// Keeps the counts of item pools side by side, for a look in the debugger.
class ObjectPoolObserver : public engine::Component {
 public:
  void AddObserverObject(std::string poolName, const CountObserverAble& pool);
  void RefreshCounts();

  std::vector<std::string> m_PoolTypeArray;
  std::vector<int> m_PoolCount;

 private:
  std::vector<const CountObserverAble*> m_ObserverObjectList;
};

}  // namespace Korva
