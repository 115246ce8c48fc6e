#pragma once

#include <map>

#include "engine/render/bitmap.h"

namespace engine {

// Pictures and texts at the sizes they are shown in, so that most drawing is plain copying.
class BitmapCache {
 public:
  using Layers = std::vector<Bitmap>;

  // Tells apart the bitmaps of one source.
  struct Variant {
    int width = 0;
    int height = 0;
    Caps across;
    Caps down;

    auto operator<=>(const Variant&) const = default;
  };

  // Calls `make` when the layers are not there. They last at least until the end of the frame.
  template <class Source, class Make>
  const Layers& Get(const std::shared_ptr<Source>& source, const Variant& variant, Make make) {
    if (const Layers* known = Find(source, variant)) return *known;
    return Put(source, variant, make());
  }
  // Null when they are not there.
  template <class Source>
  const Layers* Find(const std::shared_ptr<Source>& source, const Variant& variant) {
    return Find(Key{source.get(), variant});
  }
  template <class Source>
  const Layers& Put(const std::shared_ptr<Source>& source, const Variant& variant, Layers layers) {
    return Add({source.get(), variant}, source, std::move(layers));
  }

  // Drops what will not be needed again, and then the longest unused until the rest fits.
  void EndFrame(size_t budgetBytes);

  size_t Bytes() const { return m_bytes; }
  // How often something had to be made.
  int64_t Misses() const { return m_misses; }

 private:
  using Key = std::pair<const void*, Variant>;
  struct Entry {
    std::weak_ptr<const void> source;
    Layers layers;
    size_t bytes = 0;
    int64_t firstUse = 0;
    int64_t lastUse = 0;
  };

  const Layers* Find(const Key& key);
  const Layers& Add(const Key& key, std::weak_ptr<const void> source, Layers layers);
  template <class Predicate>
  void DropIf(Predicate shouldDrop);

  std::map<Key, Entry> m_entries;
  size_t m_bytes = 0;
  int64_t m_frame = 0;
  int64_t m_misses = 0;
};

}  // namespace engine
