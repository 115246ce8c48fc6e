/*
 * Spaces the cards of a tableau pile so that it fits its container. Relayout counts the cards of
 * each kind, has FitSpacings turn the counts and the free height into one spacing per kind, and
 * fans the cards out with the result. KindOf picks the PerKind field in both passes, so a card is
 * spaced by the figure it was counted under.
 */
#include "cardgame/spider/view/spider_piles.h"

#include "cardgame/data/data_mgr.h"

namespace CardGame::Spider {
namespace {

using PerKind = SpiderTableauPile::PerKind;

constexpr float kFewestFacesToFold = 7;

float PerKind::*KindOf(const Card& card) {
  if (!card.faceUp) return &PerKind::back;
  return card.beCanTouch ? &PerKind::run : &PerKind::covered;
}

}  // namespace

PerKind SpiderTableauPile::FitSpacings(PerKind counts, float face, float room) {
  constexpr float kBack = kCardBackDefaultInterval;
  constexpr float kMinBack = kCardBackMinInterval;
  constexpr float kMinFace = kCardFaceMinInterval;
  const float faceGaps = counts.run + counts.covered - 1;

  float excess = face * faceGaps + kBack * counts.back - room;
  if (excess <= 0) return {kBack, face, face};

  // Backs and covered cards first shrink by one shared factor, until the backs reach their minimum
  // at half. With 5 backs, 6 covered, a run of 4, face 58 and room 500, the excess is 122, the
  // factor about 0.73 and the spacings about 14.6, 42.2 and 58.
  const float backsGive = (kBack - kMinBack) * counts.back;
  if (excess <= backsGive + face * (1 - kMinBack / kBack) * counts.covered) {
    const float kept = 1 - excess / (face * counts.covered + kBack * counts.back);
    return {kBack * kept, face * kept, face};
  }

  excess -= backsGive;
  const float coveredGive = (face - kMinFace) * counts.covered;
  if (excess <= coveredGive) return {kMinBack, face - excess / counts.covered, face};

  const float facesGive = (face - kMinFace) * faceGaps;
  // A run of one card does not get to this division, as facesGive then equals coveredGive.
  if (excess <= facesGive)
    return {kMinBack, kMinFace, face - (excess - coveredGive) / (counts.run - 1)};

  const float smallest = kMinBack * counts.back + kMinFace * faceGaps;
  const float kept = smallest > 0 ? 1 - (excess - facesGive) / smallest : 1;
  return {kMinBack * kept, kMinFace * kept, kMinFace * kept};
}

void SpiderTableauPile::Relayout() {
  if (cardUIs().empty()) return;
  PerKind counts;
  for (const Ref<CardUI>& card : cardUIs()) {
    if (card->cardInfo) ++(counts.*KindOf(*card->cardInfo));
  }
  const bool large = DataMgr::S().settings().cardSize == Setting::CardSize::Large;
  const float face = large ? kCardFaceLargeInterval : kCardFaceDefaultInterval;
  const float room = m_rtCardsContainer->Size().y - cardUIs().front()->cardSize().y;

  PerKind spacings = FitSpacings(counts, face, room);
  // A fold survives only with seven or more face-up cards and a run at full spacing; the folded
  // spacings then fit the room too, being no wider than the fitted ones.
  m_forceRelayout &= counts.run + counts.covered >= kFewestFacesToFold && spacings.run >= face;
  if (m_forceRelayout) spacings = {kCardBackMinInterval, kCardFaceMinInterval, face};

  FanOut([&](const Card& card) { return spacings.*KindOf(card); });
  m_faceInterval = spacings.run;
}

}  // namespace CardGame::Spider
