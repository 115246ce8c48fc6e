/*
 * Looks up a finished layout or artwork by the values it was made from, and makes a new one only
 * when no stored key equals them. Layout boils its arguments down to a key while Artwork uses its
 * options as they are, and both then go through one template that pairs a hash map with a list of
 * keys in order of use. Callers receive shared pointers, so a result that has been dropped here
 * lives on for whoever still holds it.
 */
#include "engine/text/layout_cache.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct LayoutKey {
  std::string text;
  TextStyle style;
  std::string language;
  float wrapWidth = 0;
  bool insideWords = false;
  // Adding an inline picture changes this number, so layouts made before it are no longer found
  // and simply age out.
  int picturesVersion = 0;

  bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
  size_t operator()(const LayoutKey& key) const {
    const std::hash<std::string> text;
    const std::hash<float> number;
    // Leaves out some fields; keys that differ only in those share a hash and are told apart by
    // operator==.
    return text(key.text) ^ text(key.language) * 31 ^ number(key.style.size) * 131 ^
           number(key.wrapWidth) * 1031;
  }
};

struct ArtworkKeyHash {
  size_t operator()(const TextArtwork::Options& options) const {
    const std::hash<float> number;
    return std::hash<const void*>()(options.layout.get()) ^ number(options.shrink) * 31 ^
           number(options.outlineWidth) * 131;
  }
};

// A map whose entries go, longest unused first, once there are more than it holds.
template <class Key, class Value, class Hash>
class Recent {
 public:
  explicit Recent(size_t most) : m_most(most) {}

  template <class Make>
  const Value& Get(const Key& key, Make make) {
    if (const auto known = m_entries.find(key); known != m_entries.end()) {
      // Splicing moves the list node without invalidating iterators, so the entry's `use` stays
      // right.
      m_uses.splice(m_uses.begin(), m_uses, known->second.use);
      return known->second.value;
    }
    Value value = make();
    m_uses.push_front(key);
    const Value& kept =
        m_entries.emplace(key, Entry{std::move(value), m_uses.begin()}).first->second.value;
    // The new key is at the front, so with room for at least one entry the back is a different
    // one. The reference stays valid, as neither a rehash nor erasing another entry moves a map's
    // values.
    if (m_entries.size() > m_most) {
      m_entries.erase(m_uses.back());
      m_uses.pop_back();
    }
    return kept;
  }

  size_t Size() const { return m_entries.size(); }

 private:
  struct Entry {
    Value value;
    typename std::list<Key>::iterator use;
  };

  size_t m_most;
  std::list<Key> m_uses;  // Latest first.
  std::unordered_map<Key, Entry, Hash> m_entries;
};

using Layouts = Recent<LayoutKey, std::shared_ptr<const TextLayout>, LayoutKeyHash>;
using Artworks = Recent<TextArtwork::Options, std::shared_ptr<const TextArtwork>, ArtworkKeyHash>;
PerRun<Layouts> s_layouts{LayoutCache::kMostLayouts};
PerRun<Artworks> s_artworks{LayoutCache::kMostArtworks};

}  // namespace

std::shared_ptr<const TextLayout> LayoutCache::Layout(std::string_view text, const TextStyle& style,
                                                      const std::string& language,
                                                      TextLayout::Wrap wrap) {
  TextStyle shape = style;
  shape.outlineColor = shape.shadowColor = kClear;
  const LayoutKey key{std::string(text), std::move(shape), language,
                      wrap.width,        wrap.insideWords, InlinePicturesVersion()};
  return s_layouts->Get(
      key, [&] { return std::make_shared<const TextLayout>(text, style, language, wrap); });
}

std::shared_ptr<const TextArtwork> LayoutCache::Artwork(const TextArtwork::Options& options) {
  return s_artworks->Get(options, [&] { return std::make_shared<const TextArtwork>(options); });
}

size_t LayoutCache::LayoutCount() { return s_layouts->Size(); }
size_t LayoutCache::ArtworkCount() { return s_artworks->Size(); }

}  // namespace engine
