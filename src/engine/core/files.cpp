/*
 * Reads, replaces and appends to files with plain system calls. WriteFile fills a draft and
 * renames it over the target, while AppendFile adds to the file in place.
 */
#include "engine/core/files.h"

#include <cerrno>

#include "engine/core/file_descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void CreateFolderOf(const fs::path& file) {
  // A failure shows when the file is opened.
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    // One write may take only part of the bytes, or none when a signal interrupts it, so the loop
    // goes on with the rest.
    const ssize_t count = write(file.number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const FileDescriptor file(path, O_RDONLY);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  // Zero means the end of the file; an interrupted read is tried again.
  while (const ssize_t count = read(file.number(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(buffer, count);
  }
  return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  CreateFolderOf(path);
  // The draft lies in the target's own folder because rename cannot cross file systems.
  const fs::path draft = fs::path(path) += ".tmp";
  const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file) return false;
  // Synced first, or a power cut could leave the new name on an empty file.
  if (WriteAll(file, bytes) && fdatasync(file.number()) == 0 &&
      rename(draft.c_str(), path.c_str()) == 0) {
    return true;
  }
  // unlink may change errno, which callers read for the cause.
  const int cause = errno;
  unlink(draft.c_str());
  errno = cause;
  return false;
}

bool AppendFile(const fs::path& path, std::string_view bytes) {
  CreateFolderOf(path);
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
  return file && WriteAll(file, bytes);
}

}  // namespace engine
