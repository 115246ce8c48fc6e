#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class Weight { Regular, Bold, Black };

struct TextStyle {
  float size = 40;  // The em, in canvas units.
  Weight weight = Weight::Bold;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;  // Between words; a word that is too long shrinks the text instead.
  bool shrinkToFit = true;
  // Reads <color=#rrggbb[aa]>, <size=N>, <b> and inline pictures. Off for what a player typed.
  bool richText = true;
  float letterSpacing = 0;
  Color outlineColor = kClear;
  float outlineWidth = 0;
  Color shadowColor = kClear;
  Vec2 shadowOffset;
  // A language code that picks the font; empty follows the current language.
  std::string language;

  bool operator==(const TextStyle&) const = default;
};

// A block of UTF-8 text in the object's rectangle. The colour is that of the letters; outline,
// shadow and inline pictures take only its alpha. A side of length 0 sets no limit.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});
  ~Text() override;

  // From now on `tag`, such as "#coin#", shows the picture in every rich text.
  static void RegisterInlinePicture(std::string tag, Sprite picture);

  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  const TextStyle& Style() const { return m_style; }
  void SetStyle(TextStyle style);
  void SetFontSize(float size);
  void SetOutlineColor(Color color);
  void SetShadowColor(Color color);

  // Without shrinking: the width when nothing wraps, and the height at the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // For tests: whether the text overflows even at its smallest size, and whether the fonts lack
  // any of its characters.
  bool IsCut() const;
  bool HasMissingGlyphs() const;
  // For tests: each line that has ink as painted in `rect`, its ink in the same space, top line
  // first.
  struct DrawnLine {
    Rect ink;
    std::string text;              // Without the markup; a picture is one placeholder letter.
    bool startsParagraph = false;  // Not a line that wrapping made.
  };
  std::vector<DrawnLine> DrawnLines(const Rect& rect) const;
  // For tests: the size the text is drawn at in `rect` against the style's own, below 1 where it
  // shrinks to fit.
  float DrawnScale(const Rect& rect) const;

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  struct Cache;
  struct Placed;

  Cache& Cached() const;
  void Invalidate();
  Placed PlaceIn(const Rect& rect) const;
  template <class T>
  void ChangeStyle(T TextStyle::*field, T value);

  std::string m_text;
  TextStyle m_style;
  mutable std::unique_ptr<Cache> m_cache;
};

}  // namespace engine
