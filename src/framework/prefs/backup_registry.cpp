/*
 * Turns the list of backup keys and their types into flat text and back, keeping one entry per
 * key. Parse goes through Register, so a repeated key keeps its first place and takes the last
 * type: "a,1,a,2," gives one entry, a with type 2.
 */
#include "framework/prefs/backup_registry.h"

#include "engine/core/strings.h"

BackupRegistry BackupRegistry::Parse(std::string_view text) {
  BackupRegistry registry;
  const std::vector<std::string> pieces = engine::Split(text, ',');
  // Stops before a piece without a partner, such as an empty one after the final comma.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    const auto type = engine::ParseInt(pieces[i + 1]);
    if (type) registry.Register(pieces[i], static_cast<ValueType>(*type));
  }
  return registry;
}

std::string BackupRegistry::ToText() const {
  std::string text;
  for (const auto& [key, type] : m_entries) {
    text += fmt::format("{},{},", key, static_cast<int>(type));
  }
  return text;
}

bool BackupRegistry::Register(std::string_view key, ValueType type) {
  const auto known = std::ranges::find(m_entries, key, &Entry::key);
  if (known != m_entries.end()) {
    known->type = type;
    return false;
  }
  m_entries.push_back({std::string(key), type});
  return true;
}

bool BackupRegistry::Remove(std::string_view key) {
  return std::erase_if(m_entries, [key](const Entry& entry) { return entry.key == key; }) > 0;
}
