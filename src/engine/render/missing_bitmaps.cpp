#include "engine/render/missing_bitmaps.h"

#include <ranges>

#include "engine/core/workers.h"
#include "engine/render/sprite_data.h"

namespace engine {

using Drawing = DecodedPictures::Drawing;

void MissingBitmaps::AddPicture(const Sprite& sprite, const BitmapCache::Variant& variant) {
  if (m_known.emplace(sprite.data().get(), variant).second) m_pictures.push_back({sprite, variant});
}

void MissingBitmaps::AddArtwork(std::shared_ptr<const Artwork> artwork,
                                const BitmapCache::Variant& steps, Vec2 scale,
                                const PixelRect& area) {
  if (m_known.emplace(artwork.get(), steps).second) {
    m_artworks.push_back({std::move(artwork), steps, scale, area});
  }
}

MissingBitmaps::Decoded MissingBitmaps::DecodeAll(Workers& workers,
                                                  DecodedPictures& decoded) const {
  struct Decode {
    Sprite sprite;
    Drawing drawing;
    Bitmap tried;
  };
  std::vector<Decode> decodes;
  Decoded kept;
  for (const auto& [sprite, variant] : m_pictures) {
    const Drawing wanted = DecodedPictures::DrawingFor(sprite, variant.width, variant.height,
                                                       variant.across, variant.down);
    const std::optional<Drawing> drawing = DecodedPictures::ToDecode(sprite, wanted);
    if (!drawing || decoded.Has(sprite, *drawing)) continue;
    if (kept.emplace(std::pair{sprite.data().get(), *drawing}, nullptr).second) {
      decodes.push_back({sprite, *drawing, {}});
    }
  }

  std::vector<std::function<void()>> jobs;
  for (Decode& decode : decodes) {
    jobs.emplace_back([&decode] {
      decode.tried = decode.sprite.data()->TryDecode(decode.drawing == Drawing::Half);
    });
  }
  workers.RunAll(jobs);
  for (Decode& decode : decodes) {
    kept[{decode.sprite.data().get(), decode.drawing}] =
        decoded.Keep(decode.sprite, decode.drawing, std::move(decode.tried));
  }
  return kept;
}

void MissingBitmaps::Make(Workers& workers, BitmapCache& cache, DecodedPictures& decoded) {
  // Held here, for the cache may let one go to make room for the next.
  const Decoded kept = DecodeAll(workers, decoded);

  std::vector<BitmapCache::Layers> made(m_pictures.size() + m_artworks.size());
  std::vector<std::function<void()>> jobs;
  for (size_t i = 0; i < m_pictures.size(); ++i) {
    const auto& [sprite, variant] = m_pictures[i];
    const auto [drawing, across, down] = DecodedPictures::ChoiceFor(
        sprite, variant.width, variant.height, variant.across, variant.down);
    const auto known = kept.find({sprite.data().get(), drawing});
    std::shared_ptr<const Bitmap> source =
        known != kept.end() ? known->second : decoded.Get(sprite, drawing);
    jobs.emplace_back([source = std::move(source), &variant, across, down, &layers = made[i]] {
      layers.push_back(Resample(*source, variant.width, variant.height, across, down));
    });
  }
  for (size_t i = 0; i < m_artworks.size(); ++i) {
    jobs.emplace_back([&drawing = m_artworks[i], &layers = made[m_pictures.size() + i]] {
      layers = drawing.artwork->Rasterise(drawing.scale, drawing.area);
    });
  }
  workers.RunAll(jobs);

  for (size_t i = 0; i < m_pictures.size(); ++i) {
    cache.Put(m_pictures[i].sprite.data(), m_pictures[i].variant, std::move(made[i]));
  }
  for (size_t i = 0; i < m_artworks.size(); ++i) {
    cache.Put(m_artworks[i].artwork, m_artworks[i].steps, std::move(made[m_pictures.size() + i]));
  }
}

void MissingBitmaps::NotePaintedScale(Vec2& painted, Vec2 before) {
  m_paintedScales.emplace_back(&painted, before);
}

void MissingBitmaps::TakeBackPaintedScales() {
  for (const auto& [painted, before] : m_paintedScales | std::views::reverse) *painted = before;
  m_paintedScales.clear();
}

}  // namespace engine
