/*
 * Collects the bitmaps that a painting lacked and makes them on worker threads in two rounds. The
 * first decodes pictures, rasterises artwork and resamples pictures whose source is at hand; the
 * second resamples those that waited for a decode. Between the rounds and after them, the calling
 * thread stores the results in the caches. Apart from that, painted scales are noted here so that
 * they can be restored before a painting is repeated.
 */
#include "engine/render/missing_bitmaps.h"

#include <ranges>

#include "engine/core/workers.h"
#include "engine/render/sprite_data.h"

namespace engine {
namespace {

using Drawing = DecodedPictures::Drawing;

// Jobs with a guess at what each costs, so that the long ones start first and none is left to
// run alone at the end.
class Batch {
 public:
  void Add(double cost, std::function<void()> job) { m_jobs.push_back({cost, std::move(job)}); }

  void RunOn(Workers& workers) {
    std::ranges::sort(m_jobs, std::greater{}, &Job::cost);
    std::vector<std::function<void()>> jobs;
    for (Job& job : m_jobs) jobs.push_back(std::move(job.run));
    m_jobs.clear();
    workers.RunAll(jobs);
  }

 private:
  struct Job {
    double cost;
    std::function<void()> run;
  };
  std::vector<Job> m_jobs;
};

// Per pixel, against resampling one.
constexpr double kDecodingCost = 4;
constexpr double kRasterisingCost = 2;

// Widened before multiplying, so that large sides do not overflow an int.
double Pixels(int width, int height) { return double(width) * height; }

}  // namespace

void MissingBitmaps::AddPicture(const Sprite& sprite, const BitmapCache::Variant& variant) {
  // One painting can ask for the same picture at the same size many times; m_known lets the first
  // request through.
  if (m_known.emplace(sprite.data().get(), variant).second) m_pictures.push_back({sprite, variant});
}

void MissingBitmaps::AddArtwork(std::shared_ptr<const Artwork> artwork,
                                const BitmapCache::Variant& steps, Vec2 scale,
                                const PixelRect& area) {
  if (m_known.emplace(artwork.get(), steps).second) {
    m_artworks.push_back({std::move(artwork), steps, scale, area});
  }
}

void MissingBitmaps::Make(Workers& workers, BitmapCache& cache, DecodedPictures& decoded) {
  struct Decode {
    Sprite sprite;
    Drawing drawing;
    Bitmap tried;
  };
  // The decodes, and the pictures kept, for the cache may let one go to make room for the next.
  std::vector<Decode> decodes;
  decodes.reserve(m_pictures.size());  // The jobs hold on to them.
  // Null marks a picture whose decode is still to run. Jobs hold references to these values, which
  // a map leaves in place as more keys come in.
  std::map<std::pair<const void*, Drawing>, std::shared_ptr<const Bitmap>> sources;
  // One slot for each result, pictures first and artworks after them. It has its full size from
  // the start because the jobs keep references into it, and no two jobs share a slot.
  std::vector<BitmapCache::Layers> made(Count());
  Batch first;
  Batch afterDecoding;

  for (size_t i = 0; i < m_pictures.size(); ++i) {
    const auto& [sprite, variant] = m_pictures[i];
    const auto [drawing, across, down] = DecodedPictures::ChoiceFor(
        sprite, variant.width, variant.height, variant.across, variant.down);
    const std::optional<Drawing> toDecode = DecodedPictures::ToDecode(sprite, drawing);
    const std::pair key{sprite.data().get(), toDecode.value_or(drawing)};
    // When a picture is wanted at two sizes from the same drawing, the first adds the decode and a
    // null source; the second finds the key and merely waits for that decode.
    const bool mustDecode = toDecode && !decoded.Has(sprite, *toDecode) && !sources.contains(key);
    if (mustDecode) {
      decodes.push_back({sprite, *toDecode, {}});
      const Vec2 size = *toDecode == Drawing::Half ? sprite.data()->halfSize : sprite.data()->size;
      first.Add(kDecodingCost * Pixels(int(size.x), int(size.y)), [&decode = decodes.back()] {
        decode.tried = decode.sprite.data()->TryDecode(decode.drawing == Drawing::Half);
      });
      sources[key] = nullptr;
    } else if (!sources.contains(key)) {
      sources[key] = decoded.Get(sprite, drawing);
    }
    const bool waits = sources[key] == nullptr;
    (waits ? afterDecoding : first)
        .Add(Pixels(variant.width, variant.height),
             [&source = sources[key], &variant, across, down, &layers = made[i]] {
               layers.push_back(Resample(*source, variant.width, variant.height, across, down));
             });
  }
  for (size_t i = 0; i < m_artworks.size(); ++i) {
    const ArtworkAt& at = m_artworks[i];
    first.Add(kRasterisingCost * Pixels(at.area.Width(), at.area.Height()),
              [&at, &layers = made[m_pictures.size() + i]] {
                layers = at.artwork->Rasterise(at.scale, at.area);
              });
  }

  first.RunOn(workers);
  // Keep runs here and not in the jobs, since it changes the entries of `decoded` without a lock.
  // It must fill the null sources before the second round reads them.
  for (Decode& decode : decodes) {
    sources[{decode.sprite.data().get(), decode.drawing}] =
        decoded.Keep(decode.sprite, decode.drawing, std::move(decode.tried));
  }
  afterDecoding.RunOn(workers);

  for (size_t i = 0; i < m_pictures.size(); ++i) {
    cache.Put(m_pictures[i].sprite.data(), m_pictures[i].variant, std::move(made[i]));
  }
  for (size_t i = 0; i < m_artworks.size(); ++i) {
    cache.Put(m_artworks[i].artwork, m_artworks[i].steps, std::move(made[m_pictures.size() + i]));
  }
}

void MissingBitmaps::NotePaintedScale(Vec2& painted, Vec2 before) {
  // Keeps the address, so the scale must stay where it is until it is taken back.
  m_paintedScales.emplace_back(&painted, before);
}

void MissingBitmaps::TakeBackPaintedScales() {
  // Backwards, so that a scale noted twice ends at its earliest value: noted as 1 and then as 2,
  // it is set to 2 and last to 1.
  for (const auto& [painted, before] : m_paintedScales | std::views::reverse) *painted = before;
  m_paintedScales.clear();
}

}  // namespace engine
