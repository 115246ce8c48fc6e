#include "framework/prefs/player_prefs_mgr.h"

#include "engine/core/strings.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "framework/json/json_writer.h"
#include "framework/prefs/backup_registry.h"
#include "platform/bridge/kv_jni.h"

using engine::Prefs;

namespace {

using ValueType = PlayerPrefsMgr::ValueType;

// Belongs to the device, so a restore leaves it as it is.
constexpr std::string_view kSystemPushKey = "isSystemPushOpen";

struct State {
  std::optional<BackupRegistry> backupKeyMap;
  bool isSaveDirty = false;
  bool isKeysBackupDirty = false;
};
engine::PerRun<State> s_state;

BackupRegistry& Registry() {
  if (!s_state->backupKeyMap) {
    PlayerPrefsMgr::S();
    s_state->backupKeyMap = BackupRegistry::Parse(Prefs::GetString(PlayerPrefsMgr::kCachedKeysKey));
  }
  return *s_state->backupKeyMap;
}

void Register(std::string_view key, ValueType type) {
  if (Registry().Register(key, type)) s_state->isKeysBackupDirty = true;
}

// Whether there was a change to write.
bool WriteRegistry() {
  if (!std::exchange(s_state->isKeysBackupDirty, false)) return false;
  Prefs::SetString(PlayerPrefsMgr::kCachedKeysKey, Registry().ToText());
  return true;
}

void Flush() {
  const bool saveAskedFor = std::exchange(s_state->isSaveDirty, false);
  if (WriteRegistry() || saveAskedFor) Prefs::Save();
}

// The type of the value that the store holds under the key, which a registry written by another
// version may name wrongly; the registered type when the key is missing or that type is unknown.
ValueType CarriedType(std::string_view key, ValueType registered) {
  const bool known = registered == ValueType::Float || registered == ValueType::Int ||
                     registered == ValueType::String;
  const std::optional<Prefs::Value> value = Prefs::Get(key);
  if (!known || !value) return registered;
  if (std::holds_alternative<int>(*value)) return ValueType::Int;
  if (std::holds_alternative<float>(*value)) return ValueType::Float;
  return ValueType::String;
}

void Restore(const std::string& key, const JsonNode& value) {
  switch (value.kind()) {
    case JsonNode::Kind::Int:
      return Prefs::SetInt(key, value.AsInt());
    case JsonNode::Kind::Double:
      return Prefs::SetFloat(key, value.AsFloat());
    case JsonNode::Kind::String:
      return Prefs::SetString(key, value.AsString());
    default:
      return;
  }
}

}  // namespace

int PlayerPrefsMgr::GetInt(Key key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }

float PlayerPrefsMgr::GetFloat(Key key, float defaultValue) {
  return Prefs::GetFloat(key, defaultValue);
}

std::string PlayerPrefsMgr::GetString(Key key, std::string_view defaultValue) {
  return Prefs::GetString(key, defaultValue);
}

bool PlayerPrefsMgr::HasKey(Key key) { return Prefs::HasKey(key); }

void PlayerPrefsMgr::SetInt(Key key, int value, bool backup) {
  Prefs::SetInt(key, value);
  if (backup) Register(key, ValueType::Int);
}

void PlayerPrefsMgr::SetFloat(Key key, float value, bool backup) {
  Prefs::SetFloat(key, value);
  if (backup) Register(key, ValueType::Float);
}

void PlayerPrefsMgr::SetString(Key key, std::string value, bool backup) {
  Prefs::SetString(key, std::move(value));
  if (backup) Register(key, ValueType::String);
}

void PlayerPrefsMgr::DeleteKey(Key key, bool backup) {
  Prefs::DeleteKey(key);
  if (backup && Registry().Remove(key)) s_state->isKeysBackupDirty = true;
}

void PlayerPrefsMgr::Save(bool directly) {
  if (directly) {
    Prefs::Save();
  } else {
    s_state->isSaveDirty = true;
  }
}

void PlayerPrefsMgr::SetStringArray(Key key, const std::vector<std::string>& stringArray,
                                    char separator, bool backup) {
  if (stringArray.empty()) return;
  SetString(key, engine::Join(stringArray, {&separator, 1}), backup);
  Save(false);
}

std::vector<std::string> PlayerPrefsMgr::GetStringArray(Key key, char separator) {
  const std::string text = GetString(key);
  if (text.empty()) return {};
  return engine::Split(text, separator);
}

void PlayerPrefsMgr::AddBackupKey(Key key, ValueType valueType) {
  if (HasKey(key)) Register(key, valueType);
}

void PlayerPrefsMgr::AddBackupKeys(const std::map<std::string, ValueType>& keys) {
  for (const auto& [key, type] : keys) AddBackupKey(key, type);
}

std::string PlayerPrefsMgr::Backup() {
  JsonObject backup;
  // Each value goes under the type it has, and the registry it carries says so: read as the
  // registered type, a value of another would travel as that type's default and be lost.
  BackupRegistry carried;
  for (const auto& [key, registered] : Registry().entries()) {
    const ValueType type = CarriedType(key, registered);
    carried.Register(key, type);
    if (type == ValueType::Float) backup.Set(key, GetFloat(key));
    if (type == ValueType::Int) backup.Set(key, GetInt(key));
    if (type == ValueType::String) backup.Set(key, GetString(key));
  }
  // Not the stored text, which may be a second old: a key it lacks would come back from a restore
  // unregistered, and drop out of every later backup.
  const std::string registry = carried.ToText();
  if (!registry.empty()) backup.Set(kCachedKeysKey, registry);
  const std::string deviceId = KVJni::GetDeviceId();
  if (!deviceId.empty()) backup.Set(kDeviceIdKey, deviceId);
  return backup.ToJson();
}

void PlayerPrefsMgr::Recover(const JsonNode& node) {
  if (!node.IsObject()) return;
  const int systemPushOpen = GetInt(kSystemPushKey);
  Prefs::DeleteAll();
  for (const auto& [key, value] : node.Members()) Restore(key, value);
  Prefs::SetInt(kSystemPushKey, systemPushOpen);
  Save(true);

  // The registry is now the one that came with the backup.
  s_state->backupKeyMap.reset();
  Registry();
  s_state->isKeysBackupDirty = true;
}

void PlayerPrefsMgr::Update() {
  m_timer += engine::Time::Delta();
  if (m_timer < kFlushInterval) return;
  m_timer = 0;
  Flush();
}

// The engine saves now, and an app in the background may never run again.
void PlayerPrefsMgr::OnApplicationPause(bool paused) {
  if (paused) WriteRegistry();
}

void PlayerPrefsMgr::OnApplicationQuit() {
  Flush();
  // Others may yet write a new key as they hear of the quit.
  engine::AtEndOfRun(Flush);
}
