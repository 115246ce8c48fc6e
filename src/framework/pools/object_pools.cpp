/*
 * Keeps switched-off copies of templates in lists, one list per index in ObjectPools, and makes a
 * new copy when a list runs dry. Awake sizes the lists, so an index is out of range before it has
 * run.
 */
#include "framework/pools/object_pools.h"

#include "engine/scene/scene.h"

using engine::Object;

namespace {

Object& InactiveCopy(const engine::Template& build) {
  Object& copy = engine::Instantiate(build, engine::Scene::Root());
  copy.SetActive(false);
  return copy;
}

}  // namespace

// Tops the list up instead of adding to it: with 2 entries and a capacity of 5 it makes 3.
void CopyList::Fill(const engine::Template& build, int capacity) {
  while (std::ssize(m_copies) < capacity) m_copies.push_back(InactiveCopy(build));
}

Object& CopyList::Take(const engine::Template& build) {
  // An entry reads as null once its object is gone, and the dereference below needs a live one.
  std::erase(m_copies, nullptr);
  if (m_copies.empty()) return InactiveCopy(build);
  Object& copy = *m_copies.back();
  m_copies.pop_back();
  return copy;
}

void CopyList::Put(Object& copy) {
  copy.SetActive(false);
  m_copies.push_back(copy);
}

bool CopyList::HasAny() const {
  return std::ranges::any_of(m_copies, [](const auto& copy) { return bool(copy); });
}

void CopyList::DestroyAll() {
  for (const auto& copy : std::exchange(m_copies, {})) {
    if (copy) copy->Destroy();
  }
}

void ObjectPools::Awake() {
  m_pools.resize(m_templates.size());
  for (size_t i = 0; i < m_pools.size(); ++i) m_pools[i].Fill(m_templates[i], m_capacities.at(i));
}

Object& ObjectPools::GetObject(int index) {
  Object& copy = m_pools.at(index).Take(m_templates.at(index));
  copy.SetActive(true);
  return copy;
}

void ObjectPools::DryPools() {
  for (CopyList& pool : m_pools) pool.DestroyAll();
}
