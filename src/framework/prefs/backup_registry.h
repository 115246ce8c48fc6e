#pragma once

#include <string>
#include <vector>

#include "framework/prefs/player_prefs_mgr.h"

// The keys that the cloud backup carries, with their types, in the order they were registered.
class BackupRegistry {
 public:
  using ValueType = PlayerPrefsMgr::ValueType;
  struct Entry {
    std::string key;
    ValueType type;
  };

  // The stored form is "key,1,other,2,". A pair whose type is no number is skipped.
  static BackupRegistry Parse(std::string_view text);
  std::string ToText() const;

  // Both return whether the set of keys changed.
  bool Register(std::string_view key, ValueType type);
  bool Remove(std::string_view key);

  const std::vector<Entry>& entries() const { return m_entries; }

 private:
  std::vector<Entry> m_entries;
};
