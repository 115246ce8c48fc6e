#pragma once

#include <string>
#include <type_traits>

#include "framework/prefs/player_prefs_mgr.h"

// Whether a stored value travels with the cloud backup.
enum class BackedUp { No, Yes };

// One value of a record: an int, float, std::string, enum or bool (stored as 1 or 0). It keeps no
// copy, so it is right after a restore too and may be made on the spot for a computed key.
//   const StoredProperty<int> m_coins{"Player_coins", 100};
template <class T>
class StoredProperty {
 public:
  explicit StoredProperty(std::string key, T fallback = {}, BackedUp backedUp = BackedUp::Yes)
      : m_key(std::move(key)),
        m_fallback(std::move(fallback)),
        m_backup(backedUp == BackedUp::Yes) {}

  const std::string& key() const { return m_key; }
  bool Exists() const { return PlayerPrefsMgr::HasKey(m_key); }

  T Get() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return PlayerPrefsMgr::GetString(m_key, m_fallback);
    } else if constexpr (std::is_same_v<T, float>) {
      return PlayerPrefsMgr::GetFloat(m_key, m_fallback);
    } else if constexpr (std::is_same_v<T, bool>) {
      return PlayerPrefsMgr::GetInt(m_key, m_fallback) == 1;
    } else {
      static_assert(std::is_same_v<T, int> || std::is_enum_v<T>);
      return static_cast<T>(PlayerPrefsMgr::GetInt(m_key, static_cast<int>(m_fallback)));
    }
  }

  // Both ask for a deferred save.
  void Set(const T& value) const {
    if constexpr (std::is_same_v<T, std::string>) {
      PlayerPrefsMgr::SetString(m_key, value, m_backup);
    } else if constexpr (std::is_same_v<T, float>) {
      PlayerPrefsMgr::SetFloat(m_key, value, m_backup);
    } else {
      PlayerPrefsMgr::SetInt(m_key, static_cast<int>(value), m_backup);
    }
    PlayerPrefsMgr::Save(false);
  }
  void Delete() const {
    PlayerPrefsMgr::DeleteKey(m_key, m_backup);
    PlayerPrefsMgr::Save(false);
  }

 private:
  std::string m_key;
  T m_fallback;
  bool m_backup;
};
