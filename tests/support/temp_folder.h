/*
 * Makes a uniquely named directory under the system's temporary path and deletes the whole tree on
 * destruction; one object owns one directory, so copying is ruled out.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

// An empty folder that is removed again with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "spider-test-XXXXXX";
    // mkdtemp replaces the X's in the buffer itself, so the path is stored only after it succeeds.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    m_path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error_code a failed removal is dropped instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};
