#pragma once

#include "engine/prelude.h"

struct ArtCharacter {
  Sprite sprite;
  std::string character;
};

enum class ArtTextAlign { Center, Left, Right };

// A word spelled with pictures of equal width. A character without a picture leaves a gap.
class ArtText : public Component {
 public:
  ArtTextAlign align = ArtTextAlign::Center;
  float gapX = 0;
  std::vector<ArtCharacter> artChars;

  // Registers "artChar", the template of one picture.
  static void RegisterResources();

  const std::string& text() const { return m_text; }
  void SetText(std::string value);
  Color textColor() const { return m_textColor; }
  void SetTextColor(Color color);

 private:
  void Start() override { Rebuild(); }
  void Rebuild();
  void AddGlyph(const Sprite& sprite, int position, int length);

  std::string m_text;
  Color m_textColor = engine::kWhite;
};
