#pragma once

#include "cardgame/view/card_template.h"
#include "cardgame/view/foundation_pile_ui.h"
#include "cardgame/view/table_canvas.h"

// The pieces that every table's template is made of. Each completes a component that the caller
// has added to an object of its own.
namespace CardGame {

// Makes the table's object a screen canvas with its background, effect, dimming, hint and
// animation piles. Returns the object to put the game's own piles in, which fills the safe area.
Object& BuildTableFrame(TableCanvas& table);

// One card in size.
void BuildStack(PileUI& pile);
// One card wide; the caller sets its height.
void BuildTableauPile(TableauPileUI& pile);
void AddCollectionEffect(FoundationPileUI& pile);
// Goes beneath the cards; it shows what the pile's ReloadTheme gives it.
void AddAreaIcon(PileUI& pile);
void AddPileLight(PileUI& pile);

}  // namespace CardGame
