#pragma once

namespace Korva {

// Something that can be parked in a pool and used again.
class ICacheAble {
 public:
  virtual ~ICacheAble() = default;
  virtual void OnCacheReset() = 0;

  // True while it sits in a pool.
  bool cacheFlag() const { return m_CacheFlag; }
  void SetCacheFlag(bool parked) { m_CacheFlag = parked; }

 private:
  bool m_CacheFlag = false;
};

class CountObserverAble {
 public:
  virtual ~CountObserverAble() = default;
  virtual int currentCount() const = 0;
};

}  // namespace Korva
