#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/singleton/singleton.h"

// Downloaded files, kept in the data folder under a hash of their address.
class WebCache : public Korva::TSingleton<WebCache> {
 public:
  WebCache();
  static WebCache& ShareInstance() { return S(); }

  std::string GetFilePath(std::string_view url) const;
  std::string GetFileURL(std::string_view url) const;
  bool IsCached(std::string_view url) const;
  // Both throw when the file system fails.
  void RemoveCached(std::string_view url);
  void CacheBytes(std::string_view url, std::string_view bytes);

 private:
  std::filesystem::path m_path;
};
