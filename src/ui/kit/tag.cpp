/*
 * Stacks a shadow, a white rim, a shaded face and a label inside one box to make a tag. The layers
 * are sized from the options first, and then widened together if the translated text needs more
 * room and the options allow it.
 */
#include "ui/kit/tag.h"

#include "ui/kit/labels.h"
#include "ui/kit/pictures.h"

namespace kit {

Text& Tag(Object& parent, std::string name, const TagOptions& options) {
  constexpr Vec2 kRim{8, 8};
  constexpr Vec2 kTextInset{28, 4};
  Object& tag = Box(parent, "tag", PlaceOf(options));
  Object& shadow =
      Panel(tag, "shadow", {.at = {0, -5}, .size = options.size, .color = color::Shadow}).object();
  Panel(tag, "rim");
  Object& face =
      Panel(tag, "face",
            {.size = options.size - kRim, .color = options.color, .surface = Surface::Shaded})
          .object();
  Text& text = Label(tag, std::move(name),
                     {.size = options.size - kTextInset,
                      .term = options.term,
                      .fontSize = font::Small,
                      .color = color::White,
                      .lettering = Lettering::Raised});
  // With the default of 0 the tag keeps its size. For a width of 164, a widest of 220 and a text
  // of 170, the tag becomes 170 + 28 = 198 wide. The rim needs no call, since it fills the tag.
  if (options.widest > options.size.x) {
    const float wide =
        std::clamp(text.PreferredWidth() + kTextInset.x, options.size.x, options.widest);
    tag.SetSize({wide, options.size.y});
    shadow.SetSize({wide, options.size.y});
    face.SetSize(Vec2{wide, options.size.y} - kRim);
    text.object().SetSize(Vec2{wide, options.size.y} - kTextInset);
  }
  return text;
}

}  // namespace kit
