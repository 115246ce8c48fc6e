/*
 * Keeps finished bitmaps by source address and variant, and counts their bytes. Find and Add stamp
 * entries with the current frame, and EndFrame uses those stamps to choose what to drop.
 */
#include "engine/render/bitmap_cache.h"

namespace engine {
namespace {

// What served in one frame only was a step of an animation.
constexpr int kFramesToProveUseful = 60;

}  // namespace

const BitmapCache::Layers* BitmapCache::Find(const Key& key) {
  const auto found = m_entries.find(key);
  // A new source may have the address of one that is gone.
  if (found == m_entries.end() || found->second.source.expired()) return nullptr;
  found->second.lastUse = m_frame;
  return &found->second.layers;
}

const BitmapCache::Layers& BitmapCache::Add(const Key& key, std::weak_ptr<const void> source,
                                            Layers layers) {
  size_t bytes = 0;
  for (const Bitmap& layer : layers) bytes += layer.Bytes();
  // A new entry starts with zero bytes, while a replaced one gives its old bytes back: 1000 in
  // total with 300 replaced by 500 makes 1200.
  Entry& entry = m_entries[key];
  m_bytes = m_bytes - entry.bytes + bytes;
  ++m_misses;
  entry = {std::move(source), std::move(layers), bytes, m_frame, m_frame};
  return entry.layers;
}

template <class Predicate>
void BitmapCache::DropIf(Predicate shouldDrop) {
  std::erase_if(m_entries, [&](const auto& item) {
    if (!shouldDrop(item.second)) return false;
    m_bytes -= item.second.bytes;
    return true;
  });
}

void BitmapCache::EndFrame(size_t budgetBytes) {
  const auto usedOnce = [](const Entry& entry) { return entry.lastUse == entry.firstUse; };
  // Over budget, an entry used in a single frame goes as soon as a frame passes without it. The
  // total shrinks during the pass, so later entries may get the longer grace again.
  DropIf([&](const Entry& entry) {
    const int64_t idle = m_frame - entry.lastUse;
    return entry.source.expired() ||
           (usedOnce(entry) && idle > (m_bytes > budgetBytes ? 0 : kFramesToProveUseful));
  });
  while (m_bytes > budgetBytes) {
    int64_t oldest = m_frame;
    for (const auto& [key, entry] : m_entries) oldest = std::min(oldest, entry.lastUse);
    // Whatever this frame used stays, even over budget.
    if (oldest == m_frame) break;
    DropIf([oldest](const Entry& entry) { return entry.lastUse == oldest; });
  }
  ++m_frame;
}

}  // namespace engine
