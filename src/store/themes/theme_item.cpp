/*
 * Resolves an item's position into the card game's theme data whenever it is asked, so the item
 * itself caches nothing. Lookups go through At, which turns a position outside the list into null;
 * SpriteAt then answers an empty sprite, while cardGameTheme falls back to the first face.
 */
#include "store/themes/theme_item.h"

#include "cardgame/data/data_mgr.h"

namespace {

const CardGame::CardGameDefines& Defines() { return CardGame::DataMgr::S().cardGameDefines(); }

// The catalog names only themes that exist, but a stored position may have outlived its theme.
template <class List>
const auto* At(const List& list, int index) {
  // In a list of 4, position 3 finds the last theme, while 4 and -1 give null.
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

template <class List, class Member>
engine::Sprite SpriteAt(const List& list, int index, Member member) {
  const auto* theme = At(list, index);
  return theme ? theme->*member : engine::Sprite{};
}

}  // namespace

engine::Sprite ThemeItemBackground::itemThumbnailSprite() const {
  return SpriteAt(Defines().tableThemes, cardGameThemeIndex, &CardGame::TableTheme::thumbnail);
}

engine::Sprite ThemeItemEffect::itemThumbnailSprite() const {
  return SpriteAt(Defines().effectThemes, cardGameThemeIndex, &CardGame::EffectTheme::thumbnail);
}

engine::Sprite ThemeItemWinAnimation::itemThumbnailSprite() const {
  return SpriteAt(Defines().winAnimationThemes, cardGameThemeIndex,
                  &CardGame::AnimationTheme::thumbnail);
}

engine::Sprite ThemeItemCardFace::itemThumbnailSprite() const {
  return SpriteAt(Defines().cardFaces, cardGameThemeIndex, &CardGame::CardFaceTheme::thumbnail);
}

engine::Sprite ThemeItemCardBack::itemThumbnailSprite() const {
  // Card backs show their `resource` picture, where the other kinds have a `thumbnail`.
  return SpriteAt(Defines().cardBacks, cardGameThemeIndex, &CardGame::CardBackTheme::resource);
}

const CardGame::CardFaceTheme& ThemeItemCardFace::cardGameTheme() const {
  const auto* theme = At(Defines().cardFaces, cardGameThemeIndex);
  // front() requires at least one card face in the defines.
  return theme ? *theme : Defines().cardFaces.front();
}
