#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "framework/singleton/singleton.h"

namespace Korva {

class ISceneObjectPoolStrategy {
 public:
  virtual ~ISceneObjectPoolStrategy() = default;
  virtual void ProcessContainer(engine::Object& container) = 0;
  virtual void OnAllocate(engine::Object& result) = 0;
  virtual void OnRecycle(engine::Object& result) = 0;
};

// Hides parked objects by keeping their container inactive.
class DefaultPoolStrategy : public TSingleton<DefaultPoolStrategy>,
                            public ISceneObjectPoolStrategy {
 public:
  void ProcessContainer(engine::Object& container) override { container.SetActive(false); }
  void OnAllocate(engine::Object&) override {}
  void OnRecycle(engine::Object&) override {}
};

// For a pooled object that wants to know when it is parked or dropped.
class PoolObjectComponent : public engine::Component {
 public:
  virtual void OnReset2Cache() {}
};

// Parks copies of one template under a container, to be used again.
class SceneObjectPool {
 public:
  // A `maxCount` of 0 or less is no limit. The strategy must outlive the pool; null is the default.
  void InitPool(const std::string& poolName, engine::Object& parent, engine::Template build,
                int maxCount, int initCount, ISceneObjectPoolStrategy* strategy = nullptr);

  // The copy is still a child of the container; the caller moves it.
  engine::Ref<engine::Object> Allocate();
  void Recycle(const engine::Ref<engine::Object>& object);
  void RemoveAllObject(bool destroySelf, bool destroyTemplate);
  engine::Ref<engine::Object> CreateNewSceneObject();

 private:
  engine::Object& Container() const;

  std::string m_PoolName;
  engine::Ref<engine::Object> m_Root;
  engine::Template m_Template;
  int m_MaxCount = 10;
  ISceneObjectPoolStrategy* m_Strategy = &DefaultPoolStrategy::S();
  std::vector<engine::Ref<engine::Object>> m_CacheStack;
};

}  // namespace Korva
