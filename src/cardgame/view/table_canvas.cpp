/*
 * Builds the card views once, keeps them in step with the model and runs the animation in the
 * table's one slot. A move records where the views are, calls Reload, saves where they belong and
 * animates between the two. Finishing and cancelling both empty the slot and tell the subclass
 * through hooks, which may start another animation. Hints use a separate pool of ghost cards.
 * Awake must run before Start, which fits the screen with the resolution stored there.
 */
#include "cardgame/view/table_canvas.h"

#include <limits>

#include "cardgame/data/data_mgr.h"
#include "cardgame/view/animations/move_animations.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "ui/components/automatic_layout.h"

namespace CardGame {
namespace {

constexpr float kDimmedAlpha = 0.45f;
constexpr float kShakeSeconds = 0.4f;

Vec2 Swapped(Vec2 size) { return {size.y, size.x}; }

}  // namespace

// The designed resolution is kept because CheckOrientation overwrites the scaler's; working from
// the kept value stops repeated turns from adding up.
void TableCanvas::Awake() {
  m_defaultCanvasReferenceResolution = object().Get<engine::CanvasScaler>()->ReferenceResolution();
  // A view's index in this list is its number for ViewOf, so the order must stay as built.
  for (int i = 0; i < m_cardCount; ++i) {
    CardUI& card = MakeCard(m_cardTemplate);
    card.cardDidClickedCallback = [this](CardUI& view) { OnCardDidClicked(view); };
    card.cardWillDragedCallback = [this](CardUI& view) { OnCardWillDraged(view); };
    card.cardDidDragedCallback = [this](CardUI& view) { OnCardDidDraged(view); };
    m_realCardUIs.push_back(card);
  }
}

void TableCanvas::Start() {
  // Forced, because m_isPortrait starts out true and a portrait screen would otherwise count as
  // unchanged and stay unfitted.
  CheckOrientation(true);
  ReloadTheme(Theme::Type::TableBg);
  ArrangeForHand();
}

CardUI& TableCanvas::MakeCard(const Template& build) {
  CardUI& card = *Instantiate(build, *m_spareCards).Get<CardUI>();
  // It starts only when it is first shown, and must not spoil that animation by redrawing itself.
  card.m_isUseUI = true;
  return card;
}

bool TableCanvas::CheckOrientation(bool forceUpdate) {
  const Vec2 screen = engine::Screen::Size();
  const bool portrait = screen.x < screen.y;
  if (std::exchange(m_isPortrait, portrait) == portrait && !forceUpdate) return false;
  const auto upright = [portrait](Vec2 size) { return portrait ? size : Swapped(size); };

  auto& scaler = *object().Get<engine::CanvasScaler>();
  scaler.SetReferenceResolution(upright(m_defaultCanvasReferenceResolution));
  scaler.SetMatch(scaler.MatchThatFits());
  *MovableButton::kPixelScale = object().Size().x / screen.x;

  Object& background = m_imageBackground->object();
  // In landscape the background is turned by 90 degrees, so its width must cover the canvas
  // height. A 2400 by 1080 canvas is measured as 1080 by 2400; for a 1080 by 1920 background the
  // ratios are 1 and 1.25, and the larger leaves no strip bare.
  const Vec2 canvas = upright(object().Size());
  background.SetRotation({.z = portrait ? 0.0f : 90.0f});
  background.SetScale(std::max(canvas.x / background.Size().x, canvas.y / background.Size().y));
  return true;
}

void TableCanvas::ReloadTheme(Theme::Type type) {
  if (type == Theme::Type::CardFace || type == Theme::Type::CardBack) RedrawCards();
  if (type == Theme::Type::TableEffect) ReloadEffect();
  if (type == Theme::Type::TableBg) {
    m_imageBackground->SetSprite(DataMgr::S().GetUsingTableTheme().tableBg.bgResource());
    for (PileUI* pile : RestingPiles()) pile->ReloadTheme();
  }
}

void TableCanvas::ReloadSetting(Setting::Type type) {
  if (type == Setting::Type::Hand) ArrangeForHand();
  if (type == Setting::Type::CardSize) {
    RedrawCards();
    for (TableauPileUI* pile : TableauPiles()) pile->Relayout();
  }
}

void TableCanvas::RedrawCards() {
  for (const Ref<CardUI>& card : m_realCardUIs) card->ReloadCard();
}

void TableCanvas::ReloadEffect() {
  m_tfEffectContainer->DestroyChildren();
  const Template& effect = DataMgr::S().GetUsingEffectTheme().resource;
  if (effect) Instantiate(effect, *m_tfEffectContainer);
}

// Sending each element to the end in turn makes the list's order the sibling order. The layouts
// run in a second pass, when no element can still leave or join a container.
void TableCanvas::ArrangeForHand() {
  const bool left = DataMgr::S().settings().hand == Setting::Hand::Left;
  const auto& cells = left ? m_leftHandLayoutGroups : m_rightHandLayoutGroups;
  for (const HandModeCell& cell : cells) {
    for (const Ref<Object>& element : cell.elements) {
      element->SetParent(*cell.container);
      element->SetAsLastSibling();
    }
  }
  for (const HandModeCell& cell : cells) {
    if (const auto layout = cell.container->Get<AutomaticLayout>()) layout->SetLayout();
  }
}

std::vector<PileUI*> TableCanvas::AllPiles() const {
  std::vector<PileUI*> piles = RestingPiles();
  piles.insert(piles.end(), {m_goHintPile.Get(), m_goAnimationPile.Get()});
  return piles;
}

void TableCanvas::SetAllShown(bool shown) {
  for (const Ref<CardUI>& card : m_realCardUIs) card->object().SetActive(shown);
  for (PileUI* pile : AllPiles()) shown ? pile->ShowArea() : pile->HideArea();
}

void TableCanvas::LiftAllCards() {
  for (const Ref<CardUI>& card : m_realCardUIs) card->SetToParent(*m_transContainer);
}

void TableCanvas::Refill(PileUI& pile, const std::function<bool(const Card&)>& isMovable) {
  pile.ClearCards();
  for (const Card* card : pile.pileInfo->cards) {
    pile.AddCard(ViewOf(*card));
    // Without a predicate the pile's cards all become fixed, whatever they were before.
    ViewOf(*card).SetMovable(isMovable && isMovable(*card));
  }
  pile.Relayout();
}

void TableCanvas::TurnAllFaceDown() {
  for (const Ref<CardUI>& card : m_realCardUIs) card->SetFaceUp(false);
}

void TableCanvas::FreezeCards() {
  for (const Ref<CardUI>& card : m_realCardUIs) card->SetMovable(false);
}

CardUIStatuses TableCanvas::RecordStatuses() const {
  CardUIStatuses statuses;
  for (const Ref<CardUI>& card : m_realCardUIs) statuses.push_back(card->GetCurrentUIStatus());
  return statuses;
}

void TableCanvas::SaveRealStatuses() {
  for (const Ref<CardUI>& card : m_realCardUIs) card->SaveCurrentUIStatus();
}

CardUIStatuses TableCanvas::ReloadAndRecord() {
  CardUIStatuses from = RecordStatuses();
  Reload();
  SaveRealStatuses();
  return from;
}

CardUIStatuses TableCanvas::ReloadForDeal() {
  TurnAllFaceDown();
  CardUIStatuses from = RecordStatuses();
  Reload();
  // Reload may turn cards up and make them movable again. They are turned back before saving, so
  // that the saved statuses are face down, and frozen at the end.
  TurnAllFaceDown();
  SaveRealStatuses();
  FreezeCards();
  return from;
}

void TableCanvas::DoRealCardUIStatusChangedAnimation(float duration, std::string specialTag) {
  // An earlier animation still holds the slot while the starts are recorded, so a card caught in
  // flight sets off from there; ShowAnimation cancels that animation afterwards.
  AnimateFrom(ReloadAndRecord(), duration, std::move(specialTag));
}

void TableCanvas::AnimateFrom(CardUIStatuses from, float duration, std::string tag) {
  ShowAnimation(std::make_shared<TableAnimationRealCardsUIStatusChanged>(
      std::move(tag), std::move(from), duration, m_settleSeconds));
}

void TableCanvas::DoRealCardOperationErrorAnimation(CardUI& card) {
  Reload();
  SaveRealStatuses();
  ShowAnimation(std::make_shared<TableAnimationUserOperationWrong>(tags::kUserOperationWrong, card,
                                                                   kShakeSeconds));
}

void TableCanvas::PlayWinAnimation(const TableAnimationWinFall::Spread& spread) {
  Reload();
  SaveRealStatuses();
  const auto& clip = DataMgr::S().GetUsingAnimationTheme().resource;
  if (clip) return ShowAnimation(std::make_shared<TableAnimationWin>(tags::kWin, *clip));
  ShowAnimation(std::make_shared<TableAnimationWinFall>(tags::kWin, spread));
}

// The slot is filled before the animation runs, because it may finish within DoAnimation. The
// callback holds it weakly, so an animation that stores its callback does not keep itself alive.
// With `cancelCurrent` false, the old one loses the slot without its cancel hook being called.
void TableCanvas::ShowAnimation(std::shared_ptr<TableAnimation> animation, bool cancelCurrent) {
  if (cancelCurrent) CancelCurrentAnimation();
  m_tableAnimation = animation;
  OnAnimationStarted(*animation);
  animation->DoAnimation(
      *this, [this, weak = std::weak_ptr(animation)] { CompleteAnimation(weak.lock()); });
}

void TableCanvas::CompleteAnimation(const std::shared_ptr<TableAnimation>& animation) {
  OnAnimationFinished(*animation);
  // An animation that has already lost the slot must not empty it for its successor. Clearing
  // comes before the last hook, so a follow-up started there does not cancel the one that has just
  // ended.
  if (m_tableAnimation == animation) m_tableAnimation.reset();
  OnAnimationCompleteProcess(*animation);
}

void TableCanvas::CancelCurrentAnimation() {
  // A cancelled win counts as finished, and so starts the animation that follows it.
  while (m_tableAnimation) CancelSlot();
}

bool TableCanvas::CancelSpecifiedAnimation(std::string_view tag) {
  if (!m_tableAnimation || m_tableAnimation->tag != tag) return false;
  CancelSlot();
  return true;
}

void TableCanvas::CancelSlot() {
  // The slot is emptied first, so that the hook can start a new animation in it; the local pointer
  // keeps the old one alive until Cancel returns.
  const auto animation = std::exchange(m_tableAnimation, nullptr);
  OnAnimationCancelProcess(*animation);
  animation->Cancel();
}

CardUIs TableCanvas::RunOf(CardUI& card) const {
  for (const TableauPileUI* pile : TableauPiles()) {
    if (CardUIs run = pile->CardsFrom(card); !run.empty()) return run;
  }
  return {card};
}

void TableCanvas::PickUp(CardUI& card) {
  // The run is read while the card still lies in its pile. Just the card itself changes parent
  // here; ChainCards ties the others to it.
  const CardUIs run = RunOf(card);
  // A card may have been caught in the middle of turning over.
  for (const Ref<CardUI>& held : run) held->ReloadCard();
  card.SetToParent(*m_transContainer);
  card.object().SetAsLastSibling();
  ChainCards(run);
}

// The result is an index into `targets`, counting null entries, or no value if nothing overlaps.
// With overlapping centres 40, 30 and 30 away, the second wins, as an equal distance does not
// replace it; a nearer object that does not overlap is ignored.
std::optional<size_t> TableCanvas::NearestDropTarget(const CardUI& card,
                                                     const std::vector<PileUI*>& targets) {
  const Rect dropped = RectTransToScreenPos(card.object());
  std::optional<size_t> best;
  float bestDistance = std::numeric_limits<float>::max();
  const auto consider = [&](size_t index, const Object& object) {
    const Rect rect = RectTransToScreenPos(object);
    const float distance = Distance(rect.Center(), dropped.Center());
    if (!rect.Overlaps(dropped) || distance >= bestDistance) return;
    best = index;
    bestDistance = distance;
  };
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i]) continue;
    consider(i, targets[i]->pileBaseUI());
    for (const Ref<CardUI>& lying : targets[i]->cardUIs()) {
      // The dragged card would be at distance 0 from itself and so beat the real candidates.
      if (lying.Get() != &card) consider(i, lying->object());
    }
  }
  return best;
}

void TableCanvas::ShowFakeCard(const Pile& pile, int length, bool bNew) {
  if (bNew) {
    ClearFakeCards();
    while (std::ssize(m_fakeCardUIs) < length)
      m_fakeCardUIs.push_back(MakeCard(m_fakeCardTemplate));
    for (int i = 0; i < length; ++i) {
      m_goHintPile->AddCard(*m_fakeCardUIs[i]);
      m_fakeCardUIs[i]->object().SetActive(true);
    }
  }
  for (int i = 0; i < length; ++i) {
    // Ghost 0 copies the lowest card: with 7 in the pile and a length of 3, the indices are 4, 5
    // and 6. The pile must hold at least `length` cards.
    m_fakeCardUIs.at(i)->CopyFromAnother(ViewOf(*pile.GetCardAtIndex(pile.Count() - length + i)));
  }
}

void TableCanvas::ClearFakeCards() {
  StopCards(m_fakeCardUIs);
  for (const Ref<CardUI>& ghost : m_fakeCardUIs) ghost->object().SetActive(false);
  m_goHintPile->ClearCards();
}

// `revert` must undo `apply` exactly, or a mere hint would change the game. The moved cards must
// be on top of both piles in the same order, so that each ghost gets its own card's destination.
// The second Reload brings the real views back, while the ghosts keep the destination that is then
// saved.
CardUIStatuses TableCanvas::PrepareGhosts(const Pile& from, const Pile& to, int length,
                                          const Action& apply, const Action& revert) {
  CardUIStatuses starts;
  ShowFakeCard(from, length, true);
  for (const Ref<CardUI>& ghost : m_goHintPile->cardUIs())
    starts.push_back(ghost->GetCurrentUIStatus());

  // Only the layout knows where the cards would land, so the move is made for a moment.
  apply();
  Reload();
  ShowFakeCard(to, length, false);
  revert();
  Reload();
  for (const Ref<CardUI>& ghost : m_goHintPile->cardUIs()) ghost->SaveCurrentUIStatus();
  return starts;
}

void TableCanvas::SwitchLight(bool on, float duration, Action finishedCallback) {
  m_lightTween.Kill();
  m_isLit = on;
  if (!m_imageNLFakeMaskLight) return;

  const auto dim = [this](float alpha) {
    m_imageNLFakeMaskLight->SetColor(engine::kBlack.WithAlpha(alpha));
  };
  const float target = on ? 0 : kDimmedAlpha;
  if (duration == 0) return dim(target);
  // The fade starts from the opposite end, not from the present alpha: switching on runs from 0.45
  // to 0, switching off from 0 to 0.45.
  m_lightTween = tween::Value(*this, kDimmedAlpha - target, target, duration, dim)
                     .OnComplete(std::move(finishedCallback));
}

}  // namespace CardGame
