/*
 * Picks whether the full or the half-size drawing of a picture serves a wanted size, decodes it
 * and keeps the result within a byte budget. A request goes from the choice of drawing to Get,
 * which answers from the kept entries or decodes and hands the result to Keep. The entries and the
 * list of uses hold the same keys, and the byte count must change along with them. Names queued by
 * PrepareToDraw wait in a shared queue until WorkAhead sends them down the same path.
 */
#include "engine/render/decoded_pictures.h"

#include <deque>

#include "engine/core/per_run.h"
#include "engine/render/sprite_data.h"

namespace engine {
namespace {

PerRun<std::deque<std::string>> s_prepared;

// The whole of an axis without caps, or the caps of one with them: a sliced middle is made to be
// stretched.
bool HalfServes(int length, float native, float half, const Caps& caps) {
  // Rounding up lets the half drawing serve a cap that ends between pixels. With 200 pixels native
  // and 100 in half, a source cap of 15 comes to 7.5, so a drawn cap of 8 still fits and one of 9
  // needs the full drawing.
  const float ratio = half / native;
  const auto fits = [ratio](int drawn, float source) {
    return float(drawn) <= std::ceil(source * ratio);
  };
  if (caps.sourceStart == 0 && caps.sourceEnd == 0) return fits(length, native);
  return fits(caps.start, float(caps.sourceStart)) && fits(caps.end, float(caps.sourceEnd));
}

// Only the source caps are converted; start and end count pixels of the result, which the choice
// of drawing does not alter.
Caps InHalf(Caps caps, float native, float half) {
  const float ratio = half / native;
  caps.sourceStart = static_cast<int>(std::lround(float(caps.sourceStart) * ratio));
  caps.sourceEnd = static_cast<int>(std::lround(float(caps.sourceEnd) * ratio));
  return caps;
}

}  // namespace

DecodedPictures::Drawing DecodedPictures::DrawingFor(const Sprite& sprite, int width, int height,
                                                     const Caps& across, const Caps& down) {
  if (!sprite || sprite.data()->halfFile.empty()) return Drawing::Full;
  const Sprite::Data& data = *sprite.data();
  const bool serves = HalfServes(width, data.size.x, data.halfSize.x, across) &&
                      HalfServes(height, data.size.y, data.halfSize.y, down);
  return serves ? Drawing::Half : Drawing::Full;
}

DecodedPictures::Choice DecodedPictures::ChoiceFor(const Sprite& sprite, int width, int height,
                                                   Caps across, Caps down) {
  const Drawing drawing = DrawingFor(sprite, width, height, across, down);
  if (drawing == Drawing::Half) {
    const Sprite::Data& data = *sprite.data();
    across = InHalf(across, data.size.x, data.halfSize.x);
    down = InHalf(down, data.size.y, data.halfSize.y);
  }
  return {drawing, across, down};
}

DecodedPictures::Source DecodedPictures::SourceFor(const Sprite& sprite, int width, int height,
                                                   Caps across, Caps down) {
  const Choice choice = ChoiceFor(sprite, width, height, across, down);
  return {Get(sprite, choice.drawing), choice.across, choice.down};
}

// An expired entry is hidden here but not removed: its bytes stay in m_bytes until Keep replaces
// it or DropUntilFits reaches it.
const DecodedPictures::Entry* DecodedPictures::Find(const Key& key) const {
  const auto found = m_entries.find(key);
  // A new picture may have the address of one that is gone.
  if (found == m_entries.end() || found->second.source.expired()) return nullptr;
  return &found->second;
}

bool DecodedPictures::Has(const Sprite& sprite, Drawing drawing) const {
  return sprite && Find({sprite.data().get(), drawing});
}

std::optional<DecodedPictures::Drawing> DecodedPictures::ToDecode(const Sprite& sprite,
                                                                  Drawing drawing) {
  if (!sprite || sprite.data()->decoded) return std::nullopt;
  return drawing == Drawing::Half && sprite.data()->halfFile.empty() ? Drawing::Full : drawing;
}

std::shared_ptr<const Bitmap> DecodedPictures::Get(const Sprite& sprite, Drawing drawing) {
  if (!sprite) return std::make_shared<const Bitmap>();
  const Sprite::Data& data = *sprite.data();
  if (data.decoded) return data.decoded;
  drawing = *ToDecode(sprite, drawing);
  if (const Entry* known = Find({&data, drawing})) {
    // Splicing moves the list node itself, so the iterator stored in the entry stays valid.
    m_uses.splice(m_uses.begin(), m_uses, known->use);
    return known->bitmap;
  }
  return Keep(sprite, drawing, data.TryDecode(drawing == Drawing::Half));
}

std::shared_ptr<const Bitmap> DecodedPictures::Keep(const Sprite& sprite, Drawing drawing,
                                                    Bitmap tried) {
  const Sprite::Data& data = *sprite.data();
  const Key key{&data, drawing};
  auto bitmap =
      std::make_shared<const Bitmap>(data.Checked(std::move(tried), drawing == Drawing::Half));
  ++m_decodes;
  // An entry under this key goes first, expired or not; overwriting it would count its bytes for
  // good and leave a second node in m_uses.
  if (const auto stale = m_entries.find(key); stale != m_entries.end()) {
    m_bytes -= stale->second.bitmap->Bytes();
    m_uses.erase(stale->second.use);
    m_entries.erase(stale);
  }
  // A picture larger than the whole budget is handed out unkept, as dropping all the others would
  // still not make room.
  if (bitmap->Bytes() > m_budget) return bitmap;
  DropUntilFits(bitmap->Bytes());
  m_uses.push_front(key);
  m_entries[key] = {sprite.data(), bitmap, m_uses.begin()};
  m_bytes += bitmap->Bytes();
  return bitmap;
}

bool DecodedPictures::WorkAhead(float scale, const std::function<bool()>& hasTime) {
  std::deque<std::string>& waiting = *s_prepared;
  // The time is asked for before each name and not during a decode, so one long decode can overrun
  // it.
  while (!waiting.empty() && hasTime()) {
    const Sprite sprite = FindSprite(waiting.front());
    waiting.pop_front();
    if (!sprite) continue;
    const Vec2 size = sprite.NativeSize() * scale;
    const auto side = [](float length) {
      return std::max(1, static_cast<int>(std::lround(length)));
    };
    const Drawing drawing = DrawingFor(sprite, side(size.x), side(size.y));
    if (!Has(sprite, drawing)) Get(sprite, drawing);
  }
  return !waiting.empty();
}

void PrepareToDraw(std::vector<std::string> pictures) {
  std::ranges::move(pictures, std::back_inserter(*s_prepared));
}

bool HasPicturesToPrepare() { return !s_prepared->empty(); }

// Keep has turned away what exceeds the budget by itself, so the loop ends with room enough. With
// a budget of 100 and 90 kept, 30 more drop the oldest until at most 70 are left.
void DecodedPictures::DropUntilFits(size_t moreBytes) {
  while (!m_uses.empty() && m_bytes + moreBytes > m_budget) {
    const auto oldest = m_entries.find(m_uses.back());
    m_bytes -= oldest->second.bitmap->Bytes();
    m_entries.erase(oldest);
    m_uses.pop_back();
  }
}

}  // namespace engine
