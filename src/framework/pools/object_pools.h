#pragma once

#include <vector>

#include "engine/scene/object.h"

// Inactive copies of one template. New copies are top-level objects; the taker places them.
class CopyList {
 public:
  void Fill(const engine::Template& build, int capacity);
  // The last copy, or a new one; inactive either way.
  engine::Object& Take(const engine::Template& build);
  void Put(engine::Object& copy);
  bool HasAny() const;
  void DestroyAll();

 private:
  std::vector<engine::Ref<engine::Object>> m_copies;
};

// Fills itself when it starts, and hands out inactive copies.
class ObjectPool : public engine::Component {
 public:
  engine::Object& GetObject() { return m_pool.Take(m_template); }
  void PutObject(engine::Object& copy) { m_pool.Put(copy); }
  bool HasObject() const { return m_pool.HasAny(); }
  void DryPool() { m_pool.DestroyAll(); }

  int m_capacity = 0;
  engine::Template m_template;

 private:
  void Start() override { m_pool.Fill(m_template, m_capacity); }
  void OnDestroy() override { DryPool(); }

  CopyList m_pool;
};

// Several pools by index, filled on creation, that hand out active copies.
class ObjectPools : public engine::Component {
 public:
  engine::Object& GetObject(int index);
  void PutObject(engine::Object& copy, int index) { m_pools.at(index).Put(copy); }
  bool HasObject(int index) const { return m_pools.at(index).HasAny(); }
  void DryPools();

  std::vector<int> m_capacities;
  std::vector<engine::Template> m_templates;

 private:
  void Awake() override;
  void OnDestroy() override { DryPools(); }

  std::vector<CopyList> m_pools;
};
