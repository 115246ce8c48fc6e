/*
 * Builds one picture object per character of m_text. A changed text or a set colour goes through
 * Rebuild, which destroys the children and calls AddGlyph for each character listed in artChars.
 * RegisterResources has to run before that, since AddGlyph adds nothing when the template isn't
 * found.
 */
#include "ui/components/art_text.h"

#include "engine/text/unicode.h"

namespace {

constexpr char kGlyphResource[] = "artChar";

Object& BuildGlyph(Object& parent) { return parent.AddChild(kGlyphResource).Add<Image>().object(); }

// How much of the word lies left of the object's pivot.
float ShareOnTheLeft(ArtTextAlign align) {
  return align == ArtTextAlign::Left ? 0 : align == ArtTextAlign::Right ? 1 : 0.5f;
}

}  // namespace

void ArtText::RegisterResources() { engine::RegisterResource(kGlyphResource, BuildGlyph); }

void ArtText::SetText(std::string value) {
  if (value == m_text) return;
  m_text = std::move(value);
  Rebuild();
}

void ArtText::SetTextColor(Color color) {
  m_textColor = color;
  Rebuild();
}

void ArtText::Rebuild() {
  object().DestroyChildren();
  // Decoded first, so that a character of several bytes takes up one position.
  const std::u32string characters = engine::DecodeUtf8(m_text);
  const int length = static_cast<int>(characters.size());
  for (int position = 0; position < length; ++position) {
    const std::string character = engine::EncodeUtf8(characters.substr(position, 1));
    const auto glyph = std::ranges::find(artChars, character, &ArtCharacter::character);
    if (glyph != artChars.end()) AddGlyph(glyph->sprite, position, length);
  }
}

void ArtText::AddGlyph(const Sprite& sprite, int position, int length) {
  const Template build = engine::FindResource(kGlyphResource);
  if (!build) return;
  Object& glyph = Instantiate(build, object());
  const Ref<Image> image = glyph.Get<Image>();
  image->SetSprite(sprite);
  // Must precede the layout below, which reads the glyph's width from its size.
  image->SetNativeSize();
  image->SetColor(m_textColor);

  const float width = glyph.Size().x;
  // Three glyphs 20 wide with gapX 5 make a word of 70; with Center their middles lie at -25, 0
  // and 25.
  const float wordWidth = (width + gapX) * length - gapX;
  const float centre = (width + gapX) * position + width / 2;
  glyph.SetLocalPosition({centre - ShareOnTheLeft(align) * wordWidth, 0});
}
