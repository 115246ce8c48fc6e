#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json_node.h"
#include "framework/singleton/mono_singleton.h"

// The game's one door to persistent values. Keys written with `backup` make up the cloud backup.
// No setter saves by itself: follow it with Save(false). The instance only times those saves.
class PlayerPrefsMgr : public Korva::TMonoSingleton<PlayerPrefsMgr> {
 public:
  // The numbers are stored.
  enum class ValueType { Float = 0, Int = 1, String = 2 };
  using Key = std::string_view;

  static constexpr Key kCachedKeysKey = "PlayerPrefsMgrCachedKeys";
  static constexpr Key kDeviceIdKey = "PlayerPrefsMgrDeviceId";

  static int GetInt(Key key, int defaultValue = 0);
  static float GetFloat(Key key, float defaultValue = 0);
  static std::string GetString(Key key, std::string_view defaultValue = {});
  static bool HasKey(Key key);

  static void SetInt(Key key, int value, bool backup);
  static void SetFloat(Key key, float value, bool backup);
  static void SetString(Key key, std::string value, bool backup);
  static void DeleteKey(Key key, bool backup);

  // At once, or within a second of game time.
  static void Save(bool directly);

  // An empty array writes nothing; any other asks for a deferred save.
  static void SetStringArray(Key key, const std::vector<std::string>& stringArray, char separator,
                             bool backup);
  // Empty when the key is missing or its text is.
  static std::vector<std::string> GetStringArray(Key key, char separator);

  // Only keys that the store has are registered.
  static void AddBackupKey(Key key, ValueType valueType);
  static void AddBackupKeys(const std::map<std::string, ValueType>& keys);

  // Every registered key as one JSON object, and the reverse, which replaces the whole store.
  static std::string Backup();
  static void Recover(const JsonNode& node);

  // Reaching the instance is all that starting the deferred saves takes.
  void Init() {}

 private:
  static constexpr float kFlushInterval = 1;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  float m_timer = kFlushInterval;
};
