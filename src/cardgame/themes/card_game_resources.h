#pragma once

#include "cardgame/data/themes.h"

namespace CardGame {

// Registers the resource "CardGameDefines": every face, back, table, effect and win animation.
void RegisterCardGameResources();

// The pictures of the first table theme, which names no bundle.
DefaultResources MakeDefaultResources();

}  // namespace CardGame
