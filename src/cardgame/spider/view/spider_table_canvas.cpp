// The table's binding, layout and input; its actions are in spider_table_actions.cpp.
#include "cardgame/spider/view/spider_table_canvas.h"

#include "cardgame/spider/view/spider_animations.h"
#include "cardgame/view/animations/move_animations.h"
#include "framework/sound/haptic_mgr.h"
#include "framework/sound/sfx_mgr.h"

namespace CardGame::Spider {
namespace {

constexpr float kSecondsBeforeLayout = 0.2f;
constexpr float kDealSeconds = 0.3f;

// Accepts null. Callers test this before they look the pile up in m_goTableauPiles, where the
// index of a pile from another region would pick the wrong view.
bool IsInTableau(const Pile* pile) {
  return pile && SpiderRegion::TypeOf(*pile) == SpiderRegion::Type::Tableau;
}

}  // namespace

void SpiderTableCanvas::Start() {
  TableCanvas::Start();
  for (const auto& pile : m_goHandPile) {
    pile->pileDidClickedCallback = [this](PileUI& view) { OnPileDidClicked(view); };
  }
}

void SpiderTableCanvas::SetGameRound(Round* round) {
  m_gameRound = round;
  // Until the next Reload sets this again, TakesCardInput refuses input, and completed animations
  // other than hints are ignored.
  m_isLaidOut = false;
  m_goWandBlock->SetActive(false);
  FreezeCards();
  if (!round) return;

  Table& table = round->table();
  for (Card& card : table.cards) {
    ViewOf(card).cardInfo = {card, *round};
    ViewOf(card).object().SetName("C_" + std::to_string(card.cardID));
  }
  BindPiles(m_goTableauPiles, table.tableau.piles, *round);
  BindPiles(m_goHandPile, table.hand.piles, *round);
  BindPiles(m_goCollectionPiles, table.collection.piles, *round);
  m_goAnimationPile->pileInfo = {table.animationArea.pile, *round};
  m_goDealCardsPile->pileInfo = {table.dealCardsArea.pile, *round};
}

void SpiderTableCanvas::ShowGame(bool animated) {
  ShowAllCardsAndPiles();
  // A second call within the wait replaces the first, so the cards are laid out once.
  m_unfolding.Cancel();
  m_unfolding = StartRoutine(UnfoldCards(animated));
}

void SpiderTableCanvas::HideGame() {
  CancelCurrentAnimation();
  HideAllCardsAndPiles();
}

Routine SpiderTableCanvas::UnfoldCards(bool animated) {
  co_await Seconds(kSecondsBeforeLayout);
  // What still runs belongs to the last deal, and must not go on with this one's cards.
  CancelCurrentAnimation();
  if (!m_gameRound) co_return;
  if (animated) {
    DealCards();
  } else {
    Reload();
    // A round can be bound with a run to collect, a wand's run still owed or autocomplete under
    // way; this picks it up.
    CheckAutoCompleteAndWin();
  }
}

void SpiderTableCanvas::DealCards() {
  // All views go to the deal spot before ReloadForDeal, so that the statuses it returns start the
  // flight from there.
  ForceFold();
  CardUIStatuses from = ReloadForDeal();
  ShowAnimation(
      std::make_shared<TableAnimationDealCards>(tags::kDealCards, kDealSeconds, std::move(from)));
  SFXMgr::S().Game(GameSound::DealCards);
}

// Changes the views only, not the round's piles. Each pile is emptied before the cards are added,
// so no view is left in two of them, and a fold from the last deal is dropped.
void SpiderTableCanvas::ForceFold() {
  for (PileUI* pile : AllPiles()) pile->ClearCards();
  for (const auto& pile : m_goTableauPiles) pile->SetForceRelayout(false);
  for (const Ref<CardUI>& card : realCardUIs()) m_goDealCardsPile->AddCard(*card);
}

void SpiderTableCanvas::Reload() {
  if (!m_gameRound) return;
  // Set before TakesCardInput is asked, which would otherwise say no, and the first layout of a
  // round would leave its cards untouchable.
  m_isLaidOut = true;
  m_isDragging = false;
  const bool takesInput = TakesCardInput();

  LiftAllCards();
  for (const auto& pile : m_goTableauPiles) {
    Refill(*pile, [&](const Card& card) { return takesInput && card.beCanTouch; });
  }
  for (const auto& pile : m_goCollectionPiles) Refill(*pile);
  for (const auto& pile : m_goHandPile) {
    Refill(*pile);
    pile->object().SetActive(!pile->cardUIs().empty());
  }
  Refill(*m_goAnimationPile);
  Refill(*m_goDealCardsPile);
}

// An index out of range throws for the three kinds that have several piles; the other kinds ignore
// it.
PileUI* SpiderTableCanvas::GetPileUI(SpiderRegion::Type type, int pileIndex) const {
  switch (type) {
    case SpiderRegion::Type::Tableau:
      return m_goTableauPiles.at(pileIndex).Get();
    case SpiderRegion::Type::Hand:
      return m_goHandPile.at(pileIndex).Get();
    case SpiderRegion::Type::Collection:
      return m_goCollectionPiles.at(pileIndex).Get();
    case SpiderRegion::Type::Hint:
      return m_goHintPile.Get();
    case SpiderRegion::Type::Animation:
      return m_goAnimationPile.Get();
    case SpiderRegion::Type::DealCards:
      return m_goDealCardsPile.Get();
  }
  return nullptr;
}

std::vector<PileUI*> SpiderTableCanvas::RestingPiles() const {
  std::vector<PileUI*> piles;
  for (const auto& pile : m_goHandPile) piles.push_back(pile.Get());
  for (const auto& pile : m_goCollectionPiles) piles.push_back(pile.Get());
  for (const auto& pile : m_goTableauPiles) piles.push_back(pile.Get());
  piles.push_back(m_goDealCardsPile.Get());
  return piles;
}

std::vector<TableauPileUI*> SpiderTableCanvas::TableauPiles() const {
  std::vector<TableauPileUI*> piles;
  for (const auto& pile : m_goTableauPiles) piles.push_back(pile.Get());
  return piles;
}

CardUIs SpiderTableCanvas::GetCardUIs(const UserStep& step,
                                      SpiderOperation::OperationType type) const {
  CardUIs views;
  const auto add = [&](const Card* card) {
    const Ref<CardUI> view = ViewOf(*card);
    // A step can hold several transfers into one pile, and each of them adds that whole pile; the
    // check keeps every card to one entry, at its first place.
    if (std::ranges::find(views, view) == views.end()) views.push_back(view);
  };
  if (type == SpiderOperation::OperationType::Flip) {
    for (const auto* flip : step.AllInGroups<OperationFlip>()) add(flip->card());
  } else {
    for (const auto* transfer : step.AllInGroups<OperationPileTrans>()) {
      std::ranges::for_each(transfer->to()->cards, add);
    }
  }
  return views;
}

bool SpiderTableCanvas::TakesCardInput() const {
  return m_gameRound && m_isLaidOut && AcceptsInput(m_gameRound->status()) &&
         !m_goWandBlock->IsActive();
}

void SpiderTableCanvas::OnCardDidClicked(CardUI& card) {
  if (!TakesCardInput()) return;
  // When a MoveCards step comes back the round has already made the move, and the code below only
  // shows it. Null means that the tap led to no move, which leaves the chance to fold the pile.
  const UserStepPtr step = m_gameRound->OnCardClick(*card.cardInfo);
  if (!step) {
    ToggleCompactPile(*card.cardInfo);
    invalidOperationCallback();
  } else if (step->solutionType == UserSolutionType::MoveCards) {
    CancelCurrentAnimation();
    MoveAndCollect();
    SFXMgr::S().Game(GameSound::Move);
    HapticMgr::S().Occurre(HapticType::Tap);
  } else if (step->solutionType == UserSolutionType::NoSolution) {
    CancelCurrentAnimation();
    DoRealCardOperationErrorAnimation(card);
    invalidOperationCallback();
  }
}

// Answers to a face-up tableau card that is not touchable. The wish is only noted here; Relayout
// drops it again when the pile has fewer than seven face-up cards or its run is already squeezed.
void SpiderTableCanvas::ToggleCompactPile(const Card& card) {
  if (!card.faceUp || card.beCanTouch || !IsInTableau(card.pile)) return;
  CancelCurrentAnimation();
  SpiderTableauPile& pile = *m_goTableauPiles.at(card.pile->index());
  pile.SetForceRelayout(!pile.forceRelayout());
  DoRealCardUIStatusChangedAnimation();
}

void SpiderTableCanvas::OnCardWillDraged(CardUI& card) {
  if (!TakesCardInput()) return;
  CancelCurrentAnimation();
  PickUp(card);
  // Blocks TakesActions but not TakesCardInput, so undo and hints are refused while the drop
  // itself still gets through. Reload clears it.
  m_isDragging = true;
  invalidOperationCallback();
}

void SpiderTableCanvas::OnCardDidDraged(CardUI& card) {
  if (!TakesCardInput()) return;
  CancelCurrentAnimation();
  const UserSteps drops = m_gameRound->OnDrag(*card.cardInfo);
  std::vector<PileUI*> targets;
  // Null targets are kept, so that a target's index is also that of its drop.
  for (const UserStepPtr& drop : drops) targets.push_back(DropTargetOf(*drop));

  const auto nearest = NearestDropTarget(card, targets);
  if (!nearest) return DoRealCardUIStatusChangedAnimation();
  m_gameRound->OnDragEnd(drops[*nearest]);
  MoveAndCollect();
}

// Goes by the last transfer of the step. A step without transfers, or one that ends outside the
// tableau, has no drop target.
PileUI* SpiderTableCanvas::DropTargetOf(const UserStep& step) const {
  const auto transfers = step.AllInGroups<OperationPileTrans>();
  const Pile* target = transfers.empty() ? nullptr : transfers.back()->to();
  return IsInTableau(target) ? m_goTableauPiles.at(target->index()).Get() : nullptr;
}

// The move is laid out before CollectRuns asks the round for complete runs, so the layout has the
// run still on its pile and the flight to the foundation starts there. Either tag leads to
// CheckAutoCompleteAndWin.
void SpiderTableCanvas::MoveAndCollect() {
  TableAnimationGroup::List parts{std::make_shared<TableAnimationRealCardsUIStatusChanged>(
      "", ReloadAndRecord(), kMoveSeconds)};
  const auto collection = CollectRuns();
  if (collection) parts.push_back(collection);
  ShowAnimation(std::make_shared<TableAnimationGroup>(
      collection ? tags::kCollection : tags::kUserOperationSucceed, std::move(parts)));
  SFXMgr::S().Game(GameSound::Move);
}

void SpiderTableCanvas::OnPileDidClicked(PileUI& pile) {
  if (!TakesCardInput() || pile.cardUIs().empty()) return;
  if (const UserStepPtr deal = m_gameRound->OnPileClick()) HandAndCollect(*deal);
}

// The old statuses are recorded before Reload puts the cards in their new piles, or the flight
// would have no start. Reload shows the dealt cards as the round has them, so they are turned down
// again for TableAnimationHand to turn where they land.
void SpiderTableCanvas::HandAndCollect(const UserStep& deal) {
  const CardUIs dealt = GetCardUIs(deal, SpiderOperation::OperationType::Flip);
  CardUIStatuses from = RecordStatuses();
  Reload();
  for (const Ref<CardUI>& card : dealt) card->SetFaceUp(false);
  SaveRealStatuses();

  TableAnimationGroup::List parts{std::make_shared<TableAnimationHand>("", dealt, std::move(from))};
  if (const auto collection = CollectRuns()) parts.push_back(collection);
  ShowAnimation(std::make_shared<TableAnimationGroup>(tags::kHand, std::move(parts)));
  invalidOperationCallback();
  SFXMgr::S().Game(GameSound::DealCards2);
}

}  // namespace CardGame::Spider
