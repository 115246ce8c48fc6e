/*
 * Flies the cards for the deal, a draw from the stock, a finished run and the wand. Each Begin
 * starts all its flights at once with growing delays, and the animation finishes when the last
 * counted card is done. The deal and the draw start from statuses held by cardID, and count
 * through FinishAfter. The other two pass their cards through the animation pile and count
 * arrivals in m_curUpCount.
 */
#include "cardgame/spider/view/spider_animations.h"

#include <numeric>

#include "cardgame/spider/view/spider_table_canvas.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"

namespace CardGame::Spider {
namespace {

constexpr float kFlightSeconds = 0.3f;
constexpr float kCurvedFlightSeconds = 0.6f;
constexpr float kDealStagger = 0.03f;
constexpr float kHandStagger = 0.06f;
constexpr float kCollectionStagger = 0.03f;
constexpr float kMagicStagger = 0.1f;

// Where the stock cards wait during the deal, in world coordinates.
constexpr Vec2 kOutOfSight{100, 0};
// The local height of the last card in the wand's column.
constexpr float kMagicColumnFoot = -480;
// The two weights are relative: 30 against 70 makes three flights in ten curved.
constexpr int kCurvedWeight = 30;
constexpr int kStraightWeight = 70;
constexpr int kCurvePoints = 20;
constexpr float kCurveReach = 2;

SpiderTableCanvas& AsSpider(TableCanvas& table) { return static_cast<SpiderTableCanvas&>(table); }

const CardUI::CardUIStatus& StatusOf(const CardUI& card, const CardUIStatuses& statuses) {
  // The list is indexed by cardID and so needs an entry for every card that is animated.
  return statuses.at(card.cardInfo->cardID);
}

Vec2 UnitVector(Vec2 vector) {
  const float length = vector.Length();
  // Points that all but coincide give a zero vector instead of a division by almost zero.
  return length > 1e-5f ? vector / length : Vec2{};
}

// The middle of the segment, pushed by its length at a right angle, to the side of `direction`.
Vec2 CalcControlPos(Vec2 a, Vec2 b, Vec2 direction) {
  const Vec2 along = UnitVector(b - a);
  // Taking away the part of `direction` that runs along the segment leaves the right angle. From
  // (0, 0) to (4, 0) with direction (0, 1), the result is (2, 0) + (0, 1) * 4 = (2, 4).
  const Vec2 across = direction - along * (direction.x * along.x + direction.y * along.y);
  return (a + b) / 2 + UnitVector(across) * Distance(a, b);
}

CardUIs RowByRow(const std::vector<TableauPileUI*>& piles) {
  CardUIs cards;
  // No pile can hold more than all the cards, so this bound reaches the longest one; shorter piles
  // are skipped in the rows they lack.
  for (size_t row = 0; row < kCardCount; ++row) {
    for (const TableauPileUI* pile : piles) {
      if (row < pile->cardUIs().size()) cards.push_back(pile->cardUIs()[row]);
    }
  }
  return cards;
}

}  // namespace

void TableAnimationDealCards::Begin() {
  m_cardUIs = RowByRow(tableUI().TableauPiles());
  const auto& stock = AsSpider(tableUI()).m_goHandPile;
  for (auto pile = stock.rbegin(); pile != stock.rend(); ++pile) {
    const CardUIs& cards = (*pile)->cardUIs();
    if (cards.empty()) continue;
    // One card flies for the whole pile; the rest appear with the reload after the deal.
    for (const Ref<CardUI>& card : cards) card->object().SetWorldPosition(kOutOfSight);
    m_cardUIs.push_back(cards.back());
  }

  // The count must be taken after the stock's cards have joined the list, or the deal would finish
  // early.
  const CardUI::Callback done = FinishAfter(m_cardUIs.size());
  const CardUI::Callback turnUp =
      Guard([this, done](CardUI& card) { card.DoTurnUpAnimation(m_animationDuration, done); });
  float delay = 0;
  for (const Ref<CardUI>& card : m_cardUIs) {
    delay += kDealStagger;
    // A face-up card reports only after it has landed and turned, a face-down one on landing, so
    // each counts once.
    card->DoChangeUIStatusAnimation(StatusOf(*card, m_uiStatusFrom), tableUI().transContainer(),
                                    m_animationDuration, card->cardInfo->faceUp ? turnUp : done,
                                    delay);
  }
}

void TableAnimationHand::Begin() {
  const CardUI::Callback done = FinishAfter(m_cardUIs.size());
  const CardUI::Callback turnUp =
      Guard([done](CardUI& card) { card.DoTurnUpAnimation(kFlightSeconds, done); });
  float delay = 0;
  for (const TableauPileUI* pile : tableUI().TableauPiles()) {
    for (const Ref<CardUI>& card : pile->cardUIs()) {
      // The other tableau cards may shift too. They start at once and are not counted; their 0.3
      // seconds are over before the first dealt card, which starts at 0.06, has landed.
      const bool dealt = std::ranges::find(m_cardUIs, card) != m_cardUIs.end();
      if (dealt) delay += kHandStagger;
      card->DoChangeUIStatusAnimation(StatusOf(*card, m_uiStatusFrom), tableUI().transContainer(),
                                      kFlightSeconds, dealt ? turnUp : nullptr, dealt ? delay : 0);
    }
  }
}

// Begin moves cards outside m_cardUIs as well, so every card has to be stopped.
void TableAnimationHand::Stop() { StopCards(tableUI().realCardUIs()); }

TableAnimationCollection::TableAnimationCollection(std::string aTag, CardUIs cardUIs)
    : TableAnimation(std::move(aTag)), m_cardUIs(std::move(cardUIs)) {
  // The cards must already lie in their collection piles in the model. Begin and Land use these
  // saved indexes, wherever the cards may have gone since.
  for (const Ref<CardUI>& card : m_cardUIs) m_foundations.push_back(card->cardInfo->pile->index());
}

std::vector<Vec2> TableAnimationCollection::GetVectors(Vec2 start, Vec2 end) {
  const Vec2 middle = (start + end) / 2;
  const Vec2 side{0, start.x < end.x ? 1.0f : -1.0f};
  const Vec2 reach = UnitVector(end - start) * kCurveReach;
  // The control points lie on opposite sides of the line, which bends the path like an S. From (0,
  // 0) to (8, 0) they are (2, 4) + (2, 0) = (4, 4) and (6, -4) - (2, 0) = (4, -4).
  const Vec2 first = CalcControlPos(start, middle, side) + reach;
  const Vec2 second = CalcControlPos(middle, end, -side) - reach;

  std::vector<Vec2> points;
  // The start is left out, as the card is already there; the last point is the end itself.
  for (int k = 1; k <= kCurvePoints; ++k) {
    points.push_back(Utils::CalculateBezierPoint(static_cast<float>(k) / kCurvePoints, start, first,
                                                 second, end));
  }
  return points;
}

void TableAnimationCollection::Begin() {
  SFXMgr::S().Game(GameSound::Collection);
  // Read before the cards change their parent below. The whole run shares this start, one end and
  // one choice of path.
  const Vec2 start = m_cardUIs.front()->object().WorldPosition();
  const Vec2 end =
      AsSpider(tableUI()).m_goCollectionPiles.at(m_foundations.front())->object().WorldPosition();
  const bool curved = Utils::RandomIndex({kCurvedWeight, kStraightWeight}) == 0;

  PileUI& air = *tableUI().m_goAnimationPile;
  air.ClearCards();
  for (size_t i = 0; i < m_cardUIs.size(); ++i) {
    air.AddCard(*m_cardUIs[i]);
    Object& card = m_cardUIs[i]->object();
    card.SetSiblingIndex(0);

    const float delay = kCollectionStagger * (i + 1);
    const Sequence flight(*this);
    if (curved) {
      // On the curved path the delay is the length of a first move, which gathers the cards at the
      // common start; the later a card, the longer it takes. On the straight path below, each card
      // waits out the delay where it is.
      flight.Append(tween::Move(card, start, delay))
          .Append(tween::Path(card, GetVectors(start, end), kCurvedFlightSeconds));
    } else {
      flight.Insert(delay, tween::Move(card, end, kFlightSeconds));
    }
    flight.OnComplete([this, i] { Land(i); });
  }
}

void TableAnimationCollection::Land(size_t index) {
  SpiderCollectionPile& foundation =
      *AsSpider(tableUI()).m_goCollectionPiles.at(m_foundations[index]);
  foundation.AddCard(*m_cardUIs[index]);
  // Tested before the count goes up, so the effect plays once, with the first card to land.
  if (m_curUpCount == 0) foundation.PlayCollectionEffect();
  if (++m_curUpCount == m_cardUIs.size()) Finish();
}

void TableAnimationMagic::Begin() {
  CardUIStatuses from;
  // These statuses must be read before SaveColumn moves the cards. They are indexed by place in
  // m_cardUIs, not by cardID.
  for (const Ref<CardUI>& card : m_cardUIs) from.push_back(card->GetCurrentUIStatus());
  SaveColumn();

  // Each card waits in its old pile until its turn. Lowest first, so that none displaces another.
  std::vector<size_t> lowestFirst(m_cardUIs.size());
  std::iota(lowestFirst.begin(), lowestFirst.end(), 0);
  // With cards from places 2 and 5 of one pile, putting back the 5 first would let the 2 push it
  // up to 6.
  std::ranges::sort(lowestFirst, {}, [&](size_t i) { return from[i].order; });
  for (const size_t i : lowestFirst) {
    m_cardUIs[i]->SetToParent(*from[i].parent);
    m_cardUIs[i]->object().SetSiblingIndex(from[i].order);
  }

  for (size_t i = 0; i < m_cardUIs.size(); ++i) {
    m_cardUIs[i]->DoChangeUIStatusAnimation(from[i], tableUI().m_goAnimationPile->pileBaseUI(),
                                            kFlightSeconds, Guard([this](CardUI&) { OnArrived(); }),
                                            kMagicStagger * (i + 1));
  }
}

void TableAnimationMagic::SaveColumn() {
  PileUI& air = *tableUI().m_goAnimationPile;
  air.ClearCards();
  for (const Ref<CardUI>& card : m_cardUIs) air.AddCard(*card);

  const CardUI& king = *m_cardUIs.front();
  const float spacing =
      AsSpider(tableUI()).m_goTableauPiles.at(king.cardInfo->pile->index())->faceInterval();
  // The height starts one spacing above the first card, as the loop subtracts before it places.
  // With a spacing of 30 and 13 cards it starts at -90, the King lies at -120 and the last card at
  // -480.
  Vec2 place{king.object().LocalPosition().x, kMagicColumnFoot + spacing * m_cardUIs.size()};
  for (const Ref<CardUI>& card : m_cardUIs) {
    place.y -= spacing;
    card->object().SetLocalPosition(place);
    // The status is saved while the card is in its column place, because Begin puts it back in its
    // old pile right afterwards.
    card->SaveCurrentUIStatus();
  }
}

void TableAnimationMagic::OnArrived() {
  // The sound goes with the first arrival, not with the start of the flights.
  if (m_curUpCount == 0) SFXMgr::S().Game(GameSound::Collection);
  if (++m_curUpCount == m_cardUIs.size()) Finish();
}

}  // namespace CardGame::Spider
