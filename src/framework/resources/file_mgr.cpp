/*
 * Appends, reads, sorts and deletes text files by folder and name, and splits text assets into
 * pieces. Sorting reads the whole file, orders the lines in memory and writes them all back.
 */
#include "framework/resources/file_mgr.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "framework/json/json_node.h"

namespace {

std::string FileOf(const std::string& path, const std::string& name) { return path + "/" + name; }

// The line ["a",7] has the key 7.
int SortKey(const std::string& line) {
  const JsonNode array = JsonNode::Parse(line);
  return array.At(array.Count() - 1).AsInt();
}

void Require(bool written, const std::string& file) {
  if (!written) throw std::runtime_error("Cannot write " + file);
}

}  // namespace

void FileMgr::WriteFile(const std::string& path, const std::string& name, const std::string& info) {
  Require(engine::AppendFile(FileOf(path, name), info + "\n"), FileOf(path, name));
}

std::optional<FileMgr::Lines> FileMgr::ReadFile(const std::string& path, const std::string& name) {
  const auto text = engine::ReadFile(FileOf(path, name));
  // Nothing means that the file could not be read; an empty file still gives a value.
  if (!text) return std::nullopt;
  return engine::SplitLines(*text);
}

void FileMgr::DeleteFile(const std::string& path, const std::string& name) {
  // A file that does not exist is no error here; other failures throw.
  std::filesystem::remove(FileOf(path, name));
}

void FileMgr::SortWinData(const std::string& path, const std::string& name) {
  auto lines = ReadFile(path, name);
  if (!lines) return;
  // Lines with equal keys keep their order in the file, as the sort is stable.
  std::ranges::stable_sort(*lines, [](const auto& a, const auto& b) { return SortFunc(a, b) < 0; });
  std::string text;
  for (const std::string& line : *lines) text += line + "\n";
  Require(engine::WriteFile(FileOf(path, name), text), FileOf(path, name));
}

int FileMgr::SortFunc(const std::string& a, const std::string& b) {
  const auto order = SortKey(a) <=> SortKey(b);
  // Gives -1, 0 or 1: keys 3 and 8 give 0 - 1 = -1, so the first line goes ahead.
  return (order > 0) - (order < 0);
}

FileMgr::Lines FileMgr::ReadResourcesFile(const std::string& path, char separator) {
  Lines pieces = engine::Split(engine::LoadText(path).value_or(""), separator);
  const auto firstEmpty = std::ranges::find(pieces, "");
  // Later empty pieces stay: "a", "", "b", "" becomes "a", "b", "".
  if (firstEmpty != pieces.end()) pieces.erase(firstEmpty);
  return pieces;
}
