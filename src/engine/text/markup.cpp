/*
 * Turns a text into spans of one look each, first replacing invalid UTF-8 so that the rest can
 * rely on it. The parser walks through the text, and at each position tries a tag, then an inline
 * picture, and otherwise copies one byte into the current span. Open tags wait on one stack per
 * kind, whose innermost values style the next span. Inline pictures live in a shared table with a
 * version number, by which cached layouts notice a change.
 */
#include "engine/text/markup.h"

#include <pango/pango.h>

#include <map>

#include "engine/core/per_run.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr float kLargestSize = 1000;
constexpr size_t kLongestTag = 32;
constexpr std::string_view kPicturePlaceholder = "\uFFFC";

struct InlinePictures {
  std::map<std::string, Sprite> byTag;
  int version = 0;
};
PerRun<InlinePictures> s_pictures;

std::string MakeValid(std::string_view text) {
  // An empty view may hold a null pointer, which must not reach GLib.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&g_free)> valid(
      g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
  return valid.get();
}

std::optional<Color> ParseColor(std::string_view text) {
  PangoColor color;
  guint16 alpha = 0;
  if (!pango_color_parse_with_alpha(&color, &alpha, std::string(text).c_str())) return std::nullopt;
  // Pango gives 16 bits a channel, of which the upper eight are kept: "#ff8000" has a green of
  // 0x8080, which becomes 128. Without an alpha in the text the colour is opaque.
  return Color::Bytes(color.red >> 8, color.green >> 8, color.blue >> 8, alpha >> 8);
}

std::optional<float> ParseSize(std::string_view text) {
  const std::optional<float> size = ParseFloat(text);
  return size && *size >= 1 && *size <= kLargestSize ? size : std::nullopt;
}

// The values of the tags of one kind that are open, the innermost last.
template <class T>
class OpenTags {
 public:
  // A value that did not parse opens nothing, and the false that comes back leaves the tag
  // standing as text.
  bool Open(std::optional<T> value) {
    if (value) m_values.push_back(*value);
    return value.has_value();
  }
  bool Close() {
    if (m_values.empty()) return false;
    m_values.pop_back();
    return true;
  }
  std::optional<T> Innermost() const {
    return m_values.empty() ? std::nullopt : std::optional<T>(m_values.back());
  }

 private:
  std::vector<T> m_values;
};

// Holds only a view, so the text must outlive the parser. Good for a single Run, which moves the
// spans out.
class Parser {
 public:
  Parser(std::string_view text, float size) : m_rest(text), m_size(size) {}

  std::vector<TextSpan> Run() {
    // Guarantees a span for the first byte to go into. "a<b>b</b>" gives "a", a bold "b" and an
    // empty span, which is erased at the end.
    StartSpan();
    while (!m_rest.empty()) {
      if (ReadTag() || ReadPicture()) {
        StartSpan();
      } else {
        m_spans.back().text += m_rest.front();
        m_rest.remove_prefix(1);
      }
    }
    std::erase_if(m_spans, [](const TextSpan& span) { return span.text.empty(); });
    return std::move(m_spans);
  }

 private:
  TextSpan& StartSpan() {
    return m_spans.emplace_back(TextSpan{.size = m_sizes.Innermost().value_or(m_size),
                                         .bold = m_bolds.Innermost().has_value(),
                                         .color = m_colors.Innermost()});
  }

  bool ReadTag() {
    if (m_rest.front() != '<') return false;
    // The closing '>' must be among the first 32 bytes, counted from '<', which leaves up to 30
    // between them. This also bounds the search in a text full of '<'.
    const size_t end = m_rest.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos || !Apply(m_rest.substr(1, end - 1))) return false;
    m_rest.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    // Without a '=' npos + 1 wraps to 0 and the value is the whole tag, which the branches for
    // such tags do not use.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return m_colors.Open(ParseColor(value));
    if (tag.starts_with("size=")) return m_sizes.Open(ParseSize(value));
    if (tag == "b") return m_bolds.Open(true);
    if (tag == "/color") return m_colors.Close();
    if (tag == "/size") return m_sizes.Close();
    return tag == "/b" && m_bolds.Close();
  }

  bool ReadPicture() {
    // The map is sorted, so where one picture's tag begins with another's, the shorter one matches
    // first.
    for (const auto& [tag, picture] : s_pictures->byTag) {
      if (!m_rest.starts_with(tag)) continue;
      TextSpan& span = StartSpan();
      span.text = kPicturePlaceholder;
      span.picture = picture;
      m_rest.remove_prefix(tag.size());
      return true;
    }
    return false;
  }

  std::string_view m_rest;
  float m_size;
  OpenTags<Color> m_colors;
  OpenTags<float> m_sizes;
  OpenTags<bool> m_bolds;
  std::vector<TextSpan> m_spans;
};

}  // namespace

void AddInlinePicture(std::string tag, Sprite picture) {
  // An empty tag would match everywhere without using up any text, and the parser would never end.
  if (tag.empty() || !picture) return;
  // Adding the same picture again keeps the version, and with it the cached layouts.
  if (std::exchange(s_pictures->byTag[std::move(tag)], picture) != picture) ++s_pictures->version;
}

int InlinePicturesVersion() { return s_pictures->version; }

std::vector<TextSpan> ParseMarkup(std::string_view text, float size, bool readTags) {
  const std::string valid = MakeValid(text);
  if (readTags) return Parser(valid, size).Run();
  // Without tags there is always one span, even for an empty text, where the parser returns none.
  return {{.text = valid, .size = size}};
}

}  // namespace engine
