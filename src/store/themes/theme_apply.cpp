/*
 * Turns the player's selection into the card game's own theme positions and names the table parts
 * to redraw. ApplyThemeSelection tests the kind branch by branch: card back, background and effect
 * are one position each, card faces are spread over the 52 cards, and win animations go over as
 * one forced position plus a list. With AllThemes every branch runs.
 */
#include "store/themes/theme_apply.h"

#include "cardgame/data/data_mgr.h"
#include "store/themes/theme.h"

namespace {

using ItemType = ThemeItem::ItemType;
using TableKind = CardGame::Theme::Type;

void ApplyCardFaces(Theme& themes, CardGame::DataMgr& cards) {
  const ThemeItemCardFace* face = themes.GetSelectedCardFace();
  const auto& faces = themes.GetAllCardFaces();
  // Stands in for cards not yet bought; 0 serves when the list is empty.
  const int first = faces.empty() ? 0 : faces.front().cardGameThemeIndex;
  const auto unlocked = face ? face->unlockedDetails() : ThemeItemCardFace::Details{};
  for (int card = 0; card < ThemeItemCardFace::kCardCount; ++card) {
    // With cards 0 and 5 bought, those two get the selected face and the other 50 the first one.
    // `face` is tested first because `unlocked` is empty without it and at() would throw.
    const bool own = face && unlocked.at(card);
    cards.SetUsingCardFaceThemeIndex(card, own ? face->cardGameThemeIndex : first);
  }
}

void ApplyWinAnimations(Theme& themes, CardGame::DataMgr& cards) {
  const ThemeItemWinAnimation* forced = themes.GetSpecifiedWinAnimation();
  cards.SetSpecifiedAnimationIndex(forced ? forced->cardGameThemeIndex : -1);
  std::vector<int> selected;
  for (const ThemeItemWinAnimation* item : themes.GetSelectedWinAnimations()) {
    selected.push_back(item->cardGameThemeIndex);
  }
  cards.SetUsingAnimationThemeIndexes(std::move(selected));
}

}  // namespace

std::vector<TableKind> ApplyThemeSelection(int kind) {
  Theme& themes = DataMgr::S().theme();
  CardGame::DataMgr& cards = CardGame::DataMgr::S();
  const bool all = kind == static_cast<int>(ItemType::AllThemes);
  const auto is = [&](ItemType type) { return all || kind == static_cast<int>(type); };
  std::vector<TableKind> reload;

  if (is(ItemType::CardFace)) ApplyCardFaces(themes, cards);
  if (is(ItemType::CardBack)) {
    // Without a selected back the position set earlier stays, yet the redraw below is still
    // requested.
    if (const auto* back = themes.GetSelectedCardBack()) {
      cards.SetUsingCardBackThemeIndex(back->cardGameThemeIndex);
    }
  }
  // One redraw of the cards serves both.
  if (is(ItemType::CardFace) || is(ItemType::CardBack)) reload.push_back(TableKind::CardFace);
  if (is(ItemType::Background)) {
    if (const auto* background = themes.GetSelectedBackground()) {
      cards.SetUsingTableThemeIndex(background->cardGameThemeIndex);
    }
    reload.push_back(TableKind::TableBg);
  }
  if (is(ItemType::Effect)) {
    if (const auto* effect = themes.GetSelectedEffect()) {
      cards.SetUsingEffectThemeIndex(effect->cardGameThemeIndex);
    }
    reload.push_back(TableKind::TableEffect);
  }
  // Adds nothing to `reload`.
  if (is(ItemType::WinAnimation)) ApplyWinAnimations(themes, cards);
  return reload;
}
