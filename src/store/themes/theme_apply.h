#pragma once

#include <vector>

#include "cardgame/data/themes.h"

// Hands the selected themes of a kind (a ThemeItem::ItemType, AllThemes, or -1 for none) to the
// card game's data holder, and answers which parts of the table to reload, in order. The game
// scene calls it on RefreshTheme. A card of a face that is still being unlocked shows the first
// face until the card is bought.
std::vector<CardGame::Theme::Type> ApplyThemeSelection(int kind);
