#pragma once

#include <deque>
#include <vector>

#include "framework/pools/cache_able.h"
#include "framework/singleton/singleton.h"

namespace Korva {

// The one pool of an ICacheAble type. It owns every item it has made, until the end of the run.
template <class T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CountObserverAble {
 public:
  // The items waiting for reuse.
  int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

  // Null once m_MaxCreateCount forbids another item.
  T* Allocate() {
    if (m_CacheStack.empty()) return MayCreate() ? &m_created.emplace_back() : nullptr;
    T* item = m_CacheStack.back();
    m_CacheStack.pop_back();
    item->SetCacheFlag(false);
    return item;
  }

  // Whether the item was kept for reuse.
  bool Recycle(T* item) {
    if (!item || item->cacheFlag()) return false;
    const bool keep = m_MaxCount <= 0 || currentCount() < m_MaxCount;
    item->SetCacheFlag(keep);
    item->OnCacheReset();
    if (keep) m_CacheStack.push_back(item);
    return keep;
  }

  int m_MaxCount = 0;        // Most items kept for reuse; 0 or less for no limit.
  int m_MaxCreateCount = 0;  // Most items ever made; 0 for no limit, negative for none.

 private:
  bool MayCreate() const {
    return m_MaxCreateCount == 0 || std::ssize(m_created) < m_MaxCreateCount;
  }

  std::deque<T> m_created;
  std::vector<T*> m_CacheStack;
};

}  // namespace Korva
