#pragma once

#include <set>

#include "engine/render/artwork.h"
#include "engine/render/bitmap_cache.h"
#include "engine/render/decoded_pictures.h"

namespace engine {

class Workers;

// The bitmaps that one painting of a frame found missing and left undrawn. They are made side by
// side, the pictures decoded first, so that the frame can be painted again with all of them.
class MissingBitmaps {
 public:
  void AddPicture(const Sprite& sprite, const BitmapCache::Variant& variant);
  void AddArtwork(std::shared_ptr<const Artwork> artwork, const BitmapCache::Variant& steps,
                  Vec2 scale, const PixelRect& area);
  bool Empty() const { return m_pictures.empty() && m_artworks.empty(); }
  size_t Count() const { return m_pictures.size() + m_artworks.size(); }

  // Puts them in the caches.
  void Make(Workers& workers, BitmapCache& cache, DecodedPictures& decoded);

  // A painting that is done again must see what the first one saw.
  void NotePaintedScale(Vec2& painted, Vec2 before);
  void TakeBackPaintedScales();

 private:
  struct Picture {
    Sprite sprite;
    BitmapCache::Variant variant;
  };
  struct ArtworkAt {
    std::shared_ptr<const Artwork> artwork;
    BitmapCache::Variant steps;
    Vec2 scale;
    PixelRect area;
  };
  std::set<std::pair<const void*, BitmapCache::Variant>> m_known;
  std::vector<Picture> m_pictures;
  std::vector<ArtworkAt> m_artworks;
  std::vector<std::pair<Vec2*, Vec2>> m_paintedScales;
};

}  // namespace engine
