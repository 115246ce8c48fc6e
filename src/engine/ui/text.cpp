/*
 * Measures, fits and paints a string in one style. Layouts, fit and artwork sit in a Cache that is
 * built on demand, dropped by Invalidate, and remade by Cached when the language or the inline
 * pictures have changed. Measuring asks the cache for an unwrapped or wrapped layout; painting
 * takes a fitted one, places it in the rectangle and draws its artwork with the present colours.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/scene/changes.h"
#include "engine/text/layout_cache.h"
#include "engine/text/localization.h"
#include "engine/text/text_artwork.h"

namespace engine {
namespace {

constexpr float kSmallestShrink = 0.4f;
// Six halvings of the range from 0.4 to 1 leave a gap below 0.01.
constexpr int kShrinkSearchSteps = 6;
// A rectangle made from the preferred size must fit, whatever rounding it has been through.
constexpr float kSlack = 0.5f;

using Layout = std::shared_ptr<const TextLayout>;

struct Fit {
  Layout layout;
  float shrink = 1;
};

// The largest scale, up to 1, at which the layout fits the room.
float ScaleToFit(const TextLayout& layout, Vec2 room) {
  const auto along = [](float needed, float given) {
    // A room without length on an axis sets no limit there. Needing 300 in 150 gives 0.5, while
    // 150.4 in 150 still counts as fitting.
    return given > 0 && needed > given + kSlack ? given / needed : 1.0f;
  };
  return std::min(along(layout.Size().x, room.x), along(layout.Size().y, room.y));
}

// 0 at the bottom, 1 at the top.
float ShareOf(VerticalAlign align) {
  return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

TextStyle WithoutColors(TextStyle style) {
  style.outlineColor = style.shadowColor = kClear;
  return style;
}

}  // namespace

// What has been worked out for one text, style and language, each part when it is first needed.
struct Text::Cache {
  // A reference, so the cache reads the owner's present text and style; whatever changes their
  // layout must drop the cache too.
  const Text& owner;
  std::string language;
  int picturesVersion = 0;

  Layout unwrapped;
  Layout wrapped;
  float wrappedWidth = 0;
  Fit fit;
  Vec2 fitRoom;
  std::shared_ptr<const TextArtwork> artwork;

  Layout Make(TextLayout::Wrap wrap) const {
    return LayoutCache::Layout(owner.m_text, owner.m_style, language, wrap);
  }

  const Layout& Unwrapped() {
    if (!unwrapped) unwrapped = Make({});
    return unwrapped;
  }

  // Text that fits on its line keeps the unwrapped layout, so all widths that are large enough
  // share it.
  bool Wraps(float width) {
    return owner.m_style.wrap && width > 0 && Unwrapped()->Size().x > width + kSlack;
  }

  const Layout& AtWidth(float width) {
    if (!Wraps(width)) return Unwrapped();
    // Only the latest width is kept. It starts at 0, a width that Wraps refuses, so the first
    // wrapped request builds a layout.
    if (std::exchange(wrappedWidth, width) != width) wrapped = Make({width});
    return wrapped;
  }

  const Fit& FittedTo(Vec2 room) {
    // The second test covers a first request for an empty room, which equals the initial fitRoom.
    if (std::exchange(fitRoom, room) != room || !fit.layout) fit = FindFit(room);
    return fit;
  }

  // Shrinking scales the whole layout, so smaller text is text wrapped at a greater width.
  Fit FindFit(Vec2 room) {
    const Layout full = AtWidth(room.x);
    const float scale = ScaleToFit(*full, room);
    if (!owner.m_style.shrinkToFit || scale == 1) return {full};
    // Without wrapping, a new width would not alter the layout, so scaling it is all that can be
    // done.
    if (!Wraps(room.x)) return {full, std::max(scale, kSmallestShrink)};

    Fit best{full, scale};
    float low = std::max(scale, kSmallestShrink);
    float high = 1;
    // Searches by halves for the largest scale that fits. Trying 0.7 in a room 140 wide wraps the
    // text at 200, which is 140 again once scaled.
    for (int step = 0; step < kShrinkSearchSteps; ++step) {
      const float tried = (low + high) / 2;
      const Layout layout = Make({room.x / tried});
      const float possible = ScaleToFit(*layout, room);
      // A layout may allow more than the scale tried, because its lines rarely fill the whole
      // width; the best real value is kept.
      if (possible > best.shrink) best = {layout, possible};
      (possible >= tried ? low : high) = tried;
    }
    // The search begins with the scale of the full layout, which may be below the smallest
    // allowed. If no try got above that limit, the text is laid out for the limit and may still
    // not fit.
    if (best.shrink >= kSmallestShrink) return best;
    return {Make({room.x / kSmallestShrink, true}), kSmallestShrink};
  }
};

// A fitted layout and where its first baseline starts in the painted rectangle.
struct Text::Placed {
  // Refers into the cache, so it holds only until the cache is remade or asked to fit another
  // room.
  const Fit& fit;
  Vec2 origin;
};

Text::Text(std::string text, TextStyle style)
    : m_text(std::move(text)), m_style(std::move(style)) {}

Text::~Text() = default;

void Text::RegisterInlinePicture(std::string tag, Sprite picture) {
  AddInlinePicture(std::move(tag), std::move(picture));
  // The mark has layouts arranged again; each text renews its own cache when Cached compares the
  // pictures version.
  Changes::MarkLayout();
}

Text::Cache& Text::Cached() const {
  // A style without a language follows the current one, so a language switch takes effect at the
  // next use.
  const std::string& language =
      m_style.language.empty() ? Localization::CurrentLanguage().code : m_style.language;
  const int version = InlinePicturesVersion();
  if (!m_cache || m_cache->language != language || m_cache->picturesVersion != version) {
    m_cache = std::make_unique<Cache>(*this, language, version);
  }
  return *m_cache;
}

void Text::Invalidate() {
  m_cache.reset();
  if (IsRunning()) Changes::MarkLayout();
}

void Text::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  Invalidate();
}

void Text::SetStyle(TextStyle style) {
  if (style == m_style) return;
  // Colours do not affect measurements, so changing only the outline or shadow colour keeps the
  // cache and asks for no new layout.
  const bool onlyColors = WithoutColors(style) == WithoutColors(m_style);
  m_style = std::move(style);
  onlyColors ? MarkLooks() : Invalidate();
}

template <class T>
void Text::ChangeStyle(T TextStyle::*field, T value) {
  TextStyle style = m_style;
  style.*field = value;
  SetStyle(std::move(style));
}

void Text::SetFontSize(float size) { ChangeStyle(&TextStyle::size, size); }
void Text::SetOutlineColor(Color color) { ChangeStyle(&TextStyle::outlineColor, color); }
void Text::SetShadowColor(Color color) { ChangeStyle(&TextStyle::shadowColor, color); }

float Text::PreferredWidth() const { return Cached().Unwrapped()->Size().x; }
// Taken at the object's present width and without shrinking, so the width has to be settled first.
float Text::PreferredHeight() const { return Cached().AtWidth(object().Size().x)->Size().y; }
bool Text::HasMissingGlyphs() const { return Cached().Unwrapped()->HasMissingGlyphs(); }

bool Text::IsCut() const {
  const Vec2 room = object().Size();
  const Fit& fit = Cached().FittedTo(room);
  // The scale needed is below the one used, either because shrinking is off or because it stopped
  // at the limit: needing 0.3 but drawn at 0.4 is cut.
  return !m_text.empty() && ScaleToFit(*fit.layout, room) < fit.shrink;
}

Text::Placed Text::PlaceIn(const Rect& rect) const {
  const Fit& fit = Cached().FittedTo(rect.size);
  const Vec2 size = fit.layout->Size() * fit.shrink;
  const Vec2 share{ShareOf(m_style.align), ShareOf(m_style.verticalAlign)};
  const Vec2 corner = rect.min + (rect.size - size) * share;
  // The baseline is measured from the layout's top: with a height of 40 and a baseline 30 down,
  // the origin lies 10 above the lower corner.
  return {fit, corner + Vec2{0, size.y - fit.layout->FirstBaseline() * fit.shrink}};
}

// The layout's y points down from its origin, the object's up.
std::vector<Text::DrawnLine> Text::DrawnLines(const Rect& rect) const {
  if (m_text.empty()) return {};
  const auto& [fit, origin] = PlaceIn(rect);
  std::vector<DrawnLine> lines;
  for (const auto& [ink, text, startsParagraph] : fit.layout->Lines()) {
    // Turning y round makes the ink's largest y its lower edge: 5 to 15 down becomes -15 to -5.
    const Rect drawn{origin + Vec2{ink.min.x, -ink.Max().y} * fit.shrink, ink.size * fit.shrink};
    lines.push_back({drawn, text, startsParagraph});
  }
  return lines;
}

float Text::DrawnScale(const Rect& rect) const {
  return m_text.empty() ? 1 : Cached().FittedTo(rect.size).shrink;
}

void Text::Paint(Painter& painter, const Rect& rect) {
  if (m_text.empty() || Alpha() <= 0) return;
  // The rows of a long list are not laid out until they come near.
  const Vec2 reach{m_style.size, m_style.size};
  // Text that does not shrink may run far out of its rectangle, and an empty rectangle says
  // nothing about its extent, so neither is skipped by this test.
  const bool staysInside = m_style.shrinkToFit && !rect.Empty();
  if (staysInside && !painter.CanShow({rect.min - reach, rect.size + reach * 2})) return;

  Cache& cache = Cached();
  const auto& [fit, origin] = PlaceIn(rect);
  const auto& [layout, shrink] = fit;
  const TextArtwork::Options options{
      .layout = layout,
      .shrink = shrink,
      .outlineWidth = m_style.outlineColor.a > 0 ? m_style.outlineWidth : 0,
      .shadowOffset = m_style.shadowColor.a > 0 ? m_style.shadowOffset : Vec2{}};
  // Fading or recolouring reuses the artwork, unless the outline or shadow alpha goes to or from
  // zero, which changes the options.
  if (!cache.artwork || cache.artwork->options() != options) {
    cache.artwork = LayoutCache::Artwork(options);
  }

  const Color fade = kWhite.WithAlpha(Alpha());
  // The order has to match the layers of the artwork.
  const std::array<Color, TextArtwork::LayerCount> tints{
      m_style.shadowColor * fade, m_style.outlineColor * fade, GetColor(), fade};
  painter.DrawArtwork(cache.artwork, origin, tints);
}

}  // namespace engine
