/*
 * Passes stored choices through a range check, so a number outside the list reads as the default.
 */
#include "profile/settings.h"

#include "cardgame/spider/rules/game_mode.h"

namespace {

constexpr int kSpeedCount = 3;

int ChoiceOr(int choice, int count, int fallback) {
  // With three speeds, a stored 3 or -1 gives kDefaultSpeed.
  return choice >= 0 && choice < count ? choice : fallback;
}

}  // namespace

int Settings::suit() const {
  return ChoiceOr(m_suit.Get(), CardGame::Spider::kGameModeCount, kDefaultSuit);
}

int Settings::animationSpeed() const {
  return ChoiceOr(m_animationSpeed.Get(), kSpeedCount, kDefaultSpeed);
}
