/*
 * Creates texts from a term or a literal string, turns the kit's lettering into an engine style,
 * and keeps translated texts in step with the language. Label does the work; Paragraph adds
 * wrapping and a fitted height.
 */
#include "ui/kit/labels.h"

#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "ui/kit/pictures.h"

namespace kit {
namespace {

using engine::Localization;

engine::TextStyle StyleOf(const LabelOptions& options) {
  engine::TextStyle style{.size = options.fontSize, .align = options.align, .wrap = options.wrap};
  if (options.lettering == Lettering::Plain) return style;
  if (options.lettering == Lettering::Light) {
    style.weight = engine::Weight::Regular;
    return style;
  }
  style.weight = engine::Weight::Black;
  style.shadowColor = color::Shadow;
  // Shadow and outline grow with the font: at size 56 the shadow falls 3.5 and the outline is 4
  // wide.
  style.shadowOffset = {0, -options.fontSize / 16};
  if (options.lettering == Lettering::Outlined) {
    style.outlineColor = color::Outline;
    style.outlineWidth = options.fontSize / 14;
  }
  return style;
}

// Global controls are built once and outlive a change of language.
void FollowLanguage(Text& text, const std::string& term) {
  auto refresh = [&text, term, shown = text.GetText()]() mutable {
    // A text that differs from the last translation was replaced by code and is left alone. If
    // "Play" has become "Level 5", a new language updates just shown.
    const bool setByCode = text.GetText() != shown;
    shown = Localization::Translate(term);
    if (!setByCode) text.SetText(shown);
  };
  Localization::OnLanguageChanged().Add(&text, std::move(refresh));
}

}  // namespace

Text& Label(Object& parent, std::string name, const LabelOptions& options) {
  // Without a size the label fills its parent, and its place and anchor are ignored.
  Object& label = options.size == Vec2{} ? Fill(parent, std::move(name))
                                         : Box(parent, std::move(name), PlaceOf(options));
  const bool translated = !options.term.empty();
  auto& text = label.Add<Text>(translated ? Localization::Translate(options.term) : options.text,
                               StyleOf(options));
  text.SetColor(options.color);
  if (translated) FollowLanguage(text, options.term);
  return text;
}

Text& Paragraph(Object& parent, std::string name, const LabelOptions& options) {
  LabelOptions wrapped = options;
  wrapped.wrap = true;
  Text& text = Label(parent, std::move(name), wrapped);
  text.object().Add<engine::TextFitter>(engine::TextFitter::Axis::Height);
  return text;
}

void RegisterInlinePictures() {
  // Held as std::string so that the marks can be joined on: "coin" is registered as "#coin#".
  for (const std::string picture : {"coin", "star", "video"}) {
    Text::RegisterInlinePicture("#" + picture + "#", PictureSprite(picture));
  }
}

}  // namespace kit
