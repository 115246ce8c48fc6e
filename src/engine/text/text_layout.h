#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <memory>

#include "engine/text/markup.h"
#include "engine/ui/text.h"

namespace engine {

// Text that has been shaped and broken into lines at its full size. Its origin is the left end of
// the first baseline, and y points down. Once made, its runs may be painted on any thread, unless
// it has missing glyphs.
class TextLayout {
 public:
  // Glyphs of one span on one line.
  struct Run {
    const TextSpan* span = nullptr;
    PangoGlyphItem* glyphs = nullptr;
    // The glyphs are shaped at one size for all texts; this takes them to the text's own.
    float glyphScale = 1;
    Vec2 origin;

    // Where the span's inline picture goes.
    Rect PictureRect() const;
  };

  struct Wrap {
    float width = 0;  // 0: only at line ends.
    bool insideWords = false;
  };

  // A line that has ink.
  struct Line {
    Rect ink;
    std::string text;  // Without the markup; a picture is one placeholder letter.
    // The first line, or one after a line break in the text itself rather than one that wrapping
    // made.
    bool startsParagraph = false;
  };

  // `language` is the code that picks the fonts.
  TextLayout(std::string_view text, const TextStyle& style, const std::string& language, Wrap wrap);

  Vec2 Size() const { return m_size; }
  float FirstBaseline() const { return m_firstBaseline; }
  const Rect& Ink() const { return m_ink; }
  // Top line first.
  const std::vector<Line>& Lines() const { return m_lines; }
  const std::vector<Run>& Runs() const { return m_runs; }
  bool HasMissingGlyphs() const;

 private:
  void Shape(const TextStyle& style, const std::string& language, Wrap wrap);
  void PlaceLines(const TextStyle& style);
  void PlaceLine(const PangoLayoutLine& line, float left, float emptySize);
  const TextSpan& SpanAt(int byte) const;

  std::vector<TextSpan> m_spans;
  float m_glyphScale = 1;
  std::unique_ptr<PangoLayout, decltype(&g_object_unref)> m_layout{nullptr, g_object_unref};
  std::vector<Run> m_runs;
  Vec2 m_size;
  float m_firstBaseline = 0;
  Rect m_ink;
  std::vector<Line> m_lines;
};

// 0 at the left, 1 at the right.
float ShareOf(Align align);

}  // namespace engine
