#include "ui/kit/tag.h"

#include "ui/kit/labels.h"
#include "ui/kit/pictures.h"

namespace kit {

Text& Tag(Object& parent, std::string name, const TagOptions& options) {
  constexpr Vec2 kRim{8, 8};
  constexpr Vec2 kTextInset{28, 4};
  Object& tag = Box(parent, "tag", PlaceOf(options));
  Panel(tag, "shadow", {.at = {0, -5}, .size = options.size, .color = color::Shadow});
  Panel(tag, "rim");
  Panel(tag, "face",
        {.size = options.size - kRim, .color = options.color, .surface = Surface::Shaded});
  return Label(tag, std::move(name),
               {.size = options.size - kTextInset,
                .term = options.term,
                .fontSize = font::Small,
                .color = color::White,
                .lettering = Lettering::Raised});
}

}  // namespace kit
