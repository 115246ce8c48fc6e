#pragma once

#include <algorithm>
#include <string>

#include "framework/prefs/stored_property.h"

// Far beyond what play can reach, and far enough below the largest int that adding to it is safe.
inline constexpr int kMaxCount = 999'999'999;

constexpr int ClampCount(int count) { return std::clamp(count, 0, kMaxCount); }

// A stored amount that stays between 0 and kMaxCount, whatever a damaged backup holds.
class StoredCount {
 public:
  explicit StoredCount(std::string key) : m_value(std::move(key)) {}

  const std::string& key() const { return m_value.key(); }
  int Get() const { return ClampCount(m_value.Get()); }
  void Set(int count) const { m_value.Set(ClampCount(count)); }

 private:
  StoredProperty<int> m_value;
};
