/*
 * Keeps one file per hashed URL and tests, writes or deletes it by a path worked out afresh on
 * each call. There is no index in memory, so a later run finds what an earlier one stored because
 * the hash gives the same name.
 */
#include "framework/resources/web_cache.h"

#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/web/web_request.h"

namespace {

// FNV-1a: unlike std::hash, the same in every run and build.
int32_t HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
  return static_cast<int32_t>(hash);
}

}  // namespace

WebCache::WebCache() : m_path(engine::App::DataFolder() / "WebCache") {
  // A folder that already exists is no error.
  std::filesystem::create_directories(m_path);
}

std::string WebCache::GetFilePath(std::string_view url) const {
  return m_path / std::to_string(HashOf(url));
}

std::string WebCache::GetFileURL(std::string_view url) const {
  return engine::FileUrl(GetFilePath(url));
}

bool WebCache::IsCached(std::string_view url) const {
  return std::filesystem::exists(GetFilePath(url));
}

// Removing a URL that has no file does nothing.
void WebCache::RemoveCached(std::string_view url) { std::filesystem::remove(GetFilePath(url)); }

void WebCache::CacheBytes(std::string_view url, std::string_view bytes) {
  const std::string file = GetFilePath(url);
  if (!engine::WriteFile(file, bytes)) throw std::runtime_error("Cannot write " + file);
}
