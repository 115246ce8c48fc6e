#pragma once

#include <map>
#include <set>

#include "engine/core/file_descriptor.h"
#include "engine/storage/prefs.h"

namespace engine {

// The file "prefs.db" of a data folder, which it keeps other copies of the game out of.
//
// A save runs its transaction on a copy in memory and then swaps the whole file. SQLite's journal
// or log would outlast a kill as a second file: "prefs.db" alone would then be incomplete, and one
// put in its place would have foreign pages played into it.
class PrefsFile {
 public:
  using Values = std::map<std::string, Prefs::Value, std::less<>>;
  using Keys = std::set<std::string>;

  // All three throw std::runtime_error with a message for the player.
  explicit PrefsFile(const std::filesystem::path& folder);
  Values Load();
  // A changed key that `values` lacks is deleted.
  void Save(const Values& values, const Keys& changed);

 private:
  Values ReadValues() const;
  std::string ChangedBytes(const Values& values, const Keys& changed) const;
  void MoveAside(const std::string& reason) const;

  std::filesystem::path m_path;
  FileDescriptor m_folderLock;
};

}  // namespace engine
