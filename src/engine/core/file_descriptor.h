/*
 * Opens a path on construction and closes it on destruction; it cannot be copied, as two owners
 * would close the same number twice.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

// An open file or folder, closed on every way out.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags)
      : m_number(open(path.c_str(), flags | O_CLOEXEC, kPermissions)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (*this) close(m_number);
  }

  explicit operator bool() const { return m_number >= 0; }
  int number() const { return m_number; }

 private:
  // Counts only when open creates the file, and the process's umask narrows it.
  static constexpr mode_t kPermissions = 0666;

  int m_number;
};

}  // namespace engine
