/*
 * Stretches a child text over the given one and repeats an underscore in the same style until it
 * is about as wide.
 */
#include "ui/components/under_line.h"

void UIUnderLine::CreateLink(Ref<Text> text) {
  if (!text) return;
  Object& underline = text->object().AddChild("Underline");
  underline.Stretch();
  Text& line = underline.Add<Text>("_", text->Style());
  line.SetColor(text->GetColor());

  const float underscoreWidth = line.PreferredWidth();
  if (underscoreWidth <= 0) return;
  const long count = std::lrint(text->PreferredWidth() / underscoreWidth);  // Halves go to even.
  // At 0 or 1 the single underscore from above stays.
  if (count > 1) line.SetText(std::string(count, '_'));
}
