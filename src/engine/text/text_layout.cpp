#include "engine/text/text_layout.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <deque>
#include <filesystem>
#include <set>

#include "engine/core/per_run.h"
#include "engine/render/sprite_data.h"
#include "engine/text/fonts_ahead.h"
#include "engine/text/line_breaks.h"

// Fontconfig keeps its tables through pointers stored as offsets, which the leak checker cannot
// follow and so reports as lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace engine {
namespace {

// In ems, and the same for every font, so that a fallback font never moves a line. Capitals come
// out in the middle of the line.
constexpr float kAscent = 0.96f;
constexpr float kDescent = 0.24f;
constexpr float kPictureHeight = 1.1f;
constexpr float kPictureGap = 0.06f;

// Every text is shaped at this size and scaled to its own. Fontconfig sorts all the system's fonts
// for each new size it is asked for, which made the first use of each size cost milliseconds.
constexpr float kShapingSize = 64;

int ToPango(float units) { return static_cast<int>(std::clamp(units, -1e6f, 1e6f) * PANGO_SCALE); }
float FromPango(int units) { return float(units) / PANGO_SCALE; }

// The fonts that texts name, and one more for a letter that none of them has.
constexpr std::array kFamilies = {
    "Lato",       "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK TC", "Noto Sans CJK SC",
    "DejaVu Sans"};

// The folders that hold a family's files, as the system's configuration knows them.
std::set<std::string> FoldersOf(const char* family) {
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
  FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, fileOnly);
  std::set<std::string> folders;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      folders.insert(std::filesystem::path(reinterpret_cast<const char*>(file)).parent_path());
    }
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(fileOnly);
  FcPatternDestroy(pattern);
  return folders;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : std::string(1, letter);
  }
  return escaped;
}

// Only the game's fonts. Pango sorts every font it knows for each new combination of weight and
// language, and a desktop knows hundreds; the folders' caches keep loading them quick.
FcConfig* GameFontsOnly() {
  std::string rules = "<fontconfig><selectfont><rejectfont><pattern></pattern></rejectfont>";
  std::set<std::string> folders;
  for (const char* family : kFamilies) {
    rules += fmt::format(
        "<acceptfont><pattern><patelt name=\"family\"><string>{}</string>"
        "</patelt></pattern></acceptfont>",
        family);
    folders.merge(FoldersOf(family));
  }
  rules += "</selectfont>";
  for (const std::string& folder : folders) rules += "<dir>" + Escaped(folder) + "</dir>";
  FcStrList* caches = FcConfigGetCacheDirs(nullptr);
  while (FcChar8* cache = FcStrListNext(caches)) {
    rules += "<cachedir>" + Escaped(reinterpret_cast<const char*>(cache)) + "</cachedir>";
  }
  FcStrListDone(caches);
  rules += "</fontconfig>";

  FcConfig* config = FcConfigCreate();
  const auto* text = reinterpret_cast<const FcChar8*>(rules.c_str());
  if (folders.empty() || !FcConfigParseAndLoadFromMemory(config, text, FcFalse) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

PangoFontMap* MakeFontMap() {
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (FcConfig* config = GameFontsOnly()) {
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);
  }
  return map;
}

// Nothing is hinted or rounded, so one layout holds at every scale.
class Fonts {
 public:
  Fonts() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(Context(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(Context(), false);
    pango_context_set_language(Context(), pango_language_from_string("en"));
  }

  PangoContext* Context() const { return m_context.get(); }

 private:
  std::unique_ptr<PangoFontMap, decltype(&g_object_unref)> m_map{MakeFontMap(), g_object_unref};
  std::unique_ptr<PangoContext, decltype(&g_object_unref)> m_context{
      pango_font_map_create_context(m_map.get()), g_object_unref};
};
PerRun<Fonts> s_fonts;
PerRun<std::deque<std::pair<std::string, Weight>>> s_fontsToPrepare;

// Finds the language's fonts without opening those of other scripts, which would cost memory
// before any text needs them.
constexpr std::string_view kFontSample = "Aa";

// The same Chinese character is written differently from region to region.
const char* FamiliesFor(std::string_view language) {
  if (language.starts_with("ja")) return "Lato,Noto Sans CJK JP";
  if (language.starts_with("ko")) return "Lato,Noto Sans CJK KR";
  if (language == "zh-TW" || language == "zh-HK") return "Lato,Noto Sans CJK TC";
  return "Lato,Noto Sans CJK SC";
}

PangoWeight WeightOf(Weight weight, bool bolder) {
  if (weight == Weight::Regular) return bolder ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL;
  return weight == Weight::Black || bolder ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_BOLD;
}

Vec2 PictureSize(const TextSpan& span) {
  const Vec2 native = span.picture.NativeSize();
  return native * (span.size * kPictureHeight / native.y);
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const Vec2 min{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
  const Vec2 max{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)};
  return {min, max - min};
}

float WidthOf(const PangoLayoutLine& line, float scale) {
  int width = 0;
  for (const GSList* run = line.runs; run; run = run->next) {
    width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
  }
  return FromPango(width) * scale;
}

// Where the language's readers keep letters together though Unicode would let a line break.
void KeepWhole(const std::string& text, const std::string& language, PangoAttrList* attributes) {
  for (const auto& [start, end] : StretchesKeptWhole(text, language)) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = static_cast<guint>(start);
    whole->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, whole);
  }
}

// Pango makes a font's outlines and an inline picture's pixels on first use, and that must not
// happen on two threads at once.
void ReadyToPaintAnywhere(const TextLayout::Run& run) {
  if (run.span->picture) {
    run.span->picture.data()->DecodeOnce();
  } else {
    pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.glyphs->item->analysis.font));
  }
}

Rect InkOf(const TextLayout::Run& run) {
  if (run.span->picture) return run.PictureRect();
  PangoRectangle glyphs{};
  pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &glyphs, nullptr);
  const float scale = run.glyphScale;
  return {run.origin + Vec2{FromPango(glyphs.x), FromPango(glyphs.y)} * scale,
          Vec2{FromPango(glyphs.width), FromPango(glyphs.height)} * scale};
}

}  // namespace

float ShareOf(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1; }

Rect TextLayout::Run::PictureRect() const {
  const Vec2 size = PictureSize(*span);
  const float middle = (kDescent - kAscent) / 2 * span->size;
  return {origin + Vec2{kPictureGap * span->size, middle - size.y / 2}, size};
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const std::string& language,
                       Wrap wrap)
    : m_spans(ParseMarkup(text, std::max(1.0f, style.size), style.richText)),
      m_glyphScale(std::max(1.0f, style.size) / kShapingSize) {
  Shape(style, language, wrap);
  PlaceLines(style);
}

void TextLayout::Shape(const TextStyle& style, const std::string& language, Wrap wrap) {
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_family_new(FamiliesFor(language)));
  pango_attr_list_insert(attributes,
                         pango_attr_language_new(pango_language_from_string(language.c_str())));
  const auto shaping = [this](float units) { return ToPango(units / m_glyphScale); };
  if (style.letterSpacing != 0) {
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(shaping(style.letterSpacing)));
  }

  std::string text;
  guint16 number = 0;
  for (const TextSpan& span : m_spans) {
    const auto add = [&](PangoAttribute* attribute) {
      attribute->start_index = text.size();
      attribute->end_index = text.size() + span.text.size();
      pango_attr_list_insert(attributes, attribute);
    };
    add(pango_attr_size_new_absolute(shaping(span.size)));
    add(pango_attr_weight_new(WeightOf(style.weight, span.bold)));
    // Never drawn: a colour of its own makes each span end its run.
    add(pango_attr_foreground_new(number++, 0, 0));
    if (span.picture) {
      const PangoRectangle room{.width =
                                    shaping(PictureSize(span).x + 2 * kPictureGap * span.size)};
      add(pango_attr_shape_new(&room, &room));
    }
    text += span.text;
  }

  if (wrap.width > 0 && !wrap.insideWords) KeepWhole(text, language, attributes);
  m_layout.reset(pango_layout_new(s_fonts->Context()));
  pango_layout_set_text(m_layout.get(), text.data(), static_cast<int>(text.size()));
  pango_layout_set_attributes(m_layout.get(), attributes);
  pango_attr_list_unref(attributes);
  pango_layout_set_width(m_layout.get(), wrap.width > 0 ? shaping(wrap.width) : -1);
  pango_layout_set_wrap(m_layout.get(), wrap.insideWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
}

void TextLayout::PlaceLines(const TextStyle& style) {
  std::vector<const PangoLayoutLine*> lines;
  for (GSList* line = pango_layout_get_lines_readonly(m_layout.get()); line; line = line->next) {
    lines.push_back(static_cast<PangoLayoutLine*>(line->data));
    m_size.x = std::max(m_size.x, WidthOf(*lines.back(), m_glyphScale));
  }
  for (const PangoLayoutLine* line : lines) {
    PlaceLine(*line, (m_size.x - WidthOf(*line, m_glyphScale)) * ShareOf(style.align), style.size);
  }
}

void TextLayout::PlaceLine(const PangoLayoutLine& line, float left, float emptySize) {
  const size_t first = m_runs.size();
  float size = line.runs ? 0 : emptySize;
  for (const GSList* run = line.runs; run; run = run->next) {
    auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
    m_runs.push_back({&SpanAt(glyphs->item->offset), glyphs, m_glyphScale, {left, 0}});
    ReadyToPaintAnywhere(m_runs.back());
    left += FromPango(pango_glyph_string_get_width(glyphs->glyphs)) * m_glyphScale;
    size = std::max(size, m_runs.back().span->size);
  }

  const float baseline = m_size.y + kAscent * size;
  if (m_size.y == 0) m_firstBaseline = baseline;
  m_size.y = baseline + kDescent * size;
  Rect lineInk;
  for (Run& run : std::span(m_runs).subspan(first)) {
    run.origin.y = baseline - m_firstBaseline;
    lineInk = Union(lineInk, InkOf(run));
  }
  if (lineInk.Empty()) return;
  const char* const text = pango_layout_get_text(m_layout.get()) + line.start_index;
  m_lines.push_back(
      {lineInk, {text, static_cast<size_t>(line.length)}, line.is_paragraph_start != 0});
  m_ink = Union(m_ink, lineInk);
}

const TextSpan& TextLayout::SpanAt(int byte) const {
  for (const TextSpan& span : m_spans) {
    byte -= static_cast<int>(span.text.size());
    if (byte < 0) return span;
  }
  return m_spans.back();
}

void PrepareFonts(std::vector<std::string> languages) {
  for (std::string& language : languages) {
    for (const Weight weight : {Weight::Bold, Weight::Regular, Weight::Black}) {
      s_fontsToPrepare->emplace_back(language, weight);
    }
  }
}

bool PrepareFontsAhead(const std::function<bool()>& hasTime) {
  auto& waiting = *s_fontsToPrepare;
  while (!waiting.empty() && hasTime()) {
    const auto& [language, weight] = waiting.front();
    TextLayout(kFontSample, TextStyle{.weight = weight, .richText = false}, language, {});
    waiting.pop_front();
  }
  return !waiting.empty();
}

bool HasFontsToPrepare() { return !s_fontsToPrepare->empty(); }

bool TextLayout::HasMissingGlyphs() const {
  return pango_layout_get_unknown_glyphs_count(m_layout.get()) > 0;
}

}  // namespace engine
