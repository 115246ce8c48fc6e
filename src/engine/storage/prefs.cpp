/*
 * Keeps the preferences in a map and notes which keys have changed since the last successful save.
 * Setters and DeleteKey update both; Save hands both to the file and clears the set only on
 * success. A failed save starts a timer, which RetryFailedSave advances until it saves again.
 * Without an opened file, Save does nothing and returns true.
 */
#include "engine/storage/prefs.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/prefs_file.h"

namespace engine {
namespace {

constexpr float kRetrySeconds = 5;

struct Store {
  PrefsFile::Values values;
  PrefsFile::Keys changed;
  std::unique_ptr<PrefsFile> file;
  // Empty unless the last attempt to save failed.
  std::optional<float> secondsSinceFailure;
};
PerRun<Store> s_store;

// There is no conversion between types: a stored int is not found as a float.
template <class T>
const T* Find(std::string_view key) {
  const auto found = s_store->values.find(key);
  return found == s_store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Prefs::Value value) {
  const auto [place, added] = s_store->values.try_emplace(std::string(key));
  // A new key starts out as int 0, so without `added`, setting it to 0 would look like no change
  // and never be saved. The comparison covers the type too: int 1 and float 1 differ.
  if (!added && place->second == value) return;
  place->second = std::move(value);
  s_store->changed.insert(place->first);
}

}  // namespace

// The store is replaced as a whole, and only after loading succeeds; if that throws, it stays as
// it was.
void Prefs::Open(const std::filesystem::path& folder) {
  auto file = std::make_unique<PrefsFile>(folder);
  *s_store = {.values = file->Load(), .file = std::move(file)};
  AtEndOfRun(Save);
}

int Prefs::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<Prefs::Value> Prefs::Get(std::string_view key) {
  const auto found = s_store->values.find(key);
  if (found == s_store->values.end()) return std::nullopt;
  return found->second;
}

bool Prefs::HasKey(std::string_view key) { return s_store->values.contains(key); }

std::vector<std::string> Prefs::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : s_store->values) keys.push_back(key);
  return keys;
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Prefs::DeleteKey(std::string_view key) {
  const std::string name(key);
  // A key in `changed` that is missing from `values` tells the file to delete it.
  if (s_store->values.erase(name)) s_store->changed.insert(name);
}

void Prefs::DeleteAll() {
  // Keys returns a copy, so erasing entries does not disturb the loop.
  for (const std::string& key : Keys()) DeleteKey(key);
}

bool Prefs::Save() {
  Store& store = *s_store;
  if (!store.file || store.changed.empty()) return true;
  try {
    store.file->Save(store.values, store.changed);
  } catch (const std::runtime_error& error) {
    store.secondsSinceFailure = 0;
    LogError(error.what());
    return false;
  }
  store.changed.clear();
  store.secondsSinceFailure.reset();
  return true;
}

void Prefs::RetryFailedSave(float elapsedSeconds) {
  auto& seconds = s_store->secondsSinceFailure;
  // A failed Save sets the timer back to 0, so attempts are at least kRetrySeconds apart. At 4.9
  // seconds, a frame of 0.2 brings it to 5.1 and triggers one.
  if (seconds && (*seconds += elapsedSeconds) >= kRetrySeconds) Save();
}

}  // namespace engine
