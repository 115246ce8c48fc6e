#pragma once

#include "cardgame/view/card_ui.h"

namespace CardGame {

inline constexpr Vec2 kCardSize{102, 150};

// A card that is never shaded, and one that is shaded while it cannot be moved.
Object& BuildPlainCard(Object& parent);
Object& BuildShadedCard(Object& parent);

// A card to look at, `width` wide and centred on `at`; touches pass through it. Fill it with
// CardUI::PresentSpecifiedThemeAndInfo.
CardUI& AddCardPreview(Object& parent, std::string name, Vec2 at, float width);

// Places the rank and the two suit signs for one of the two card sizes.
void ArrangeCardFace(CardUI& card, bool large);

}  // namespace CardGame
