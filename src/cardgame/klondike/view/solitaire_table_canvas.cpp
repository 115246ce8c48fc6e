// The table's binding, layout and input; its actions and what follows its animations are in
// solitaire_table_actions.cpp.
#include "cardgame/klondike/view/solitaire_table_canvas.h"

#include "cardgame/klondike/view/solitaire_animations.h"
#include "framework/sound/sfx_mgr.h"

namespace CardGame::Solitaire {
namespace {

// Seven columns have their middle at index 3, and four foundations at 1.5. Being floats, these
// also keep the subtraction from an unsigned index from wrapping around.
constexpr float kMiddleColumn = (Tableau::kPileCount - 1) / 2.0f;
constexpr float kMiddleFoundation = (Foundation::kPileCount - 1) / 2.0f;

void PutInSlot(PileUI& pile, Object& slot, Vec2 position) {
  // The parent comes first, as the position is meant relative to the new slot.
  pile.object().SetParent(slot);
  pile.object().SetAnchoredPosition(position);
}

}  // namespace

// The piles are placed before the first Reload, so that the cards go into piles that already lie
// in the right layout.
void SolitaireTableCanvas::Start() {
  TableCanvas::Start();
  PlacePiles();
  const auto clicked = [this](PileUI& view) { OnPileDidClicked(view); };
  for (PileUI* pile : RestingPiles()) pile->pileDidClickedCallback = clicked;
  Reload();
}

void SolitaireTableCanvas::Update() {
  if (CheckOrientation(false)) PlacePiles();
}

void SolitaireTableCanvas::OnDestroy() {
  // With the callbacks cleared first, nothing done during the teardown reaches their listeners.
  moveCallback.Clear();
  invalidOperationCallback.Clear();
  // Cancelling would finish a win, and so start the next animation on a table that is going.
  AbandonCurrentAnimation();
}

// The same pile views serve both layouts and are moved between their slots. Tableau columns run
// from -336 to 336 in steps of 112. Foundations lie at -168, -56, 56 and 168 in a row, or at 240,
// 80, -80 and -240 in a column, with the first on top.
void SolitaireTableCanvas::PlacePiles() {
  const bool portrait = isPortrait();
  Object& tableau = portrait ? *m_goPortraitTableau : *m_goLandscapeTableau;
  for (size_t i = 0; i < m_goTableauPiles.size(); ++i) {
    PutInSlot(*m_goTableauPiles[i], tableau, {(i - kMiddleColumn) * kColumnStep, 0});
  }
  Object& foundations = portrait ? *m_goPortraitFoundation : *m_goLandscapeFoundation;
  for (size_t i = 0; i < m_goFoundationPiles.size(); ++i) {
    const float offset = i - kMiddleFoundation;
    PutInSlot(*m_goFoundationPiles[i], foundations,
              portrait ? Vec2{offset * kColumnStep, 0} : Vec2{0, -offset * kFoundationRowStep});
  }
  PutInSlot(*m_goWastePile, portrait ? *m_goPortraitWaste : *m_goLandscapeWaste, {});
  PutInSlot(*m_goHandPile, portrait ? *m_goPortraitHand : *m_goLandscapeHand, {});
  m_goPortraitLayout->SetActive(portrait);
  m_goLandscapeLayout->SetActive(!portrait);
}

// Clearing m_isLaidOut blocks input until UnfoldCards has laid out the new round, so a caller must
// still start the deal with ShowGame.
void SolitaireTableCanvas::SetGameRound(Round* round) {
  m_gameRound = round;
  m_isLaidOut = false;
  FreezeCards();
  if (round) BindViews();
}

// Needs a bound round. Each view gets its card or pile together with the round.
void SolitaireTableCanvas::BindViews() {
  Round& round = *m_gameRound;
  Table& table = round.table();
  for (Card& card : table.cards) {
    ViewOf(card).cardInfo = {card, round};
    ViewOf(card).object().SetName(card.description2());
  }
  BindPiles(m_goTableauPiles, table.tableau.piles, round);
  BindPiles(m_goFoundationPiles, table.foundation.piles, round);
  m_goWastePile->pileInfo = {table.waste.pile, round};
  m_goHandPile->pileInfo = {table.hand.pile, round};
  m_goAnimationPile->pileInfo = {table.animationArea.pile, round};
}

// Rebuilds the views from the round, which stays as it is. Without a round, all cards go into the
// stock and cannot be moved. With one, the round decides which tableau, foundation and waste cards
// can be dragged; the stock and the animation pile are refilled without that test.
void SolitaireTableCanvas::Reload() {
  LiftAllCards();
  if (!m_gameRound) {
    for (PileUI* pile : AllPiles()) pile->ClearCards();
    for (const Ref<CardUI>& card : realCardUIs()) {
      m_goHandPile->AddCard(*card);
      card->SetMovable(false);
    }
    return;
  }
  const Round& round = *m_gameRound;
  const auto movable = [&round](const Card& card) {
    return round.GetCardCanBeOperatedManually(card);
  };
  for (const auto& pile : m_goTableauPiles) Refill(*pile, movable);
  for (const auto& pile : m_goFoundationPiles) Refill(*pile, movable);
  Refill(*m_goHandPile);
  Refill(*m_goWastePile, movable);
  Refill(*m_goAnimationPile);
}

void SolitaireTableCanvas::ForceFold() {
  if (!m_gameRound) return Reload();
  // Stock first, then as the cards rest; the animation pile too, so that a fold during the win
  // leaves none behind.
  std::vector<PileUI*> order = RestingPiles();
  // RestingPiles starts with the waste and then the stock, so this swap puts the stock in front.
  std::swap(order[0], order[1]);
  order.push_back(m_goAnimationPile.Get());
  CardUIs folded;
  for (const PileUI* pile : order) {
    folded.insert(folded.end(), pile->cardUIs().begin(), pile->cardUIs().end());
  }

  // The views were copied into one list beforehand, because clearing the piles empties the lists
  // they came from.
  for (PileUI* pile : AllPiles()) pile->ClearCards();
  for (const Ref<CardUI>& card : folded) {
    m_goHandPile->AddCard(*card);
    card->SetMovable(false);
  }
}

// The order counts: the starting places are recorded before the fold moves the views, and the
// folded state is saved before the animation runs towards it.
void SolitaireTableCanvas::FoldAnimation(float duration, std::string tag) {
  CardUIStatuses from = RecordStatuses();
  ForceFold();
  TurnAllFaceDown();
  SaveRealStatuses();
  AnimateFrom(std::move(from), duration, std::move(tag));
}

void SolitaireTableCanvas::ShowGame(bool) {
  if (!m_gameRound) return;
  // What still runs, such as a win, ends first, and all that follows it with it.
  CancelCurrentAnimation();
  // Cleared only after the cancel, because what follows a cancelled animation may be UnfoldCards,
  // which sets it.
  m_isLaidOut = false;
  m_collectionSoundCombo = 0;
  ShowAllCardsAndPiles();
  FoldAnimation(kOpeningFoldSeconds, tags::kStartedFold);
}

// The round stays bound; only the views are gathered and hidden.
void SolitaireTableCanvas::HideGame() {
  CancelCurrentAnimation();
  ForceFold();
  HideAllCardsAndPiles();
}

void SolitaireTableCanvas::UnfoldCards() {
  if (!m_gameRound) return Reload();
  BindViews();
  CardUIStatuses from = ReloadForDeal();
  // Set before the deal ends, so a tap may interrupt it: the handlers cancel the running
  // animation, and a cancelled deal finishes at once.
  m_isLaidOut = true;
  ShowAnimation(
      std::make_shared<TableAnimationLicensing>(tags::kLicensing, kDealSeconds, std::move(from)));
  SFXMgr::S().Game(GameSound::DealCards);
}

// The index counts only for the tableau and the foundations, where at() throws if it is out of
// range. Shuffle has no view, so callers must expect null.
PileUI* SolitaireTableCanvas::GetPileUI(SolitaireRegion::Type type, int pileIndex) const {
  switch (type) {
    case SolitaireRegion::Type::Tableau:
      return m_goTableauPiles.at(pileIndex).Get();
    case SolitaireRegion::Type::Foundation:
      return m_goFoundationPiles.at(pileIndex).Get();
    case SolitaireRegion::Type::Hand:
      return m_goHandPile.Get();
    case SolitaireRegion::Type::Waste:
      return m_goWastePile.Get();
    case SolitaireRegion::Type::Animation:
      return m_goAnimationPile.Get();
    case SolitaireRegion::Type::Hint:
      return m_goHintPile.Get();
    case SolitaireRegion::Type::Shuffle:
      return nullptr;
  }
  return nullptr;
}

std::vector<PileUI*> SolitaireTableCanvas::DealtPiles() const {
  std::vector<PileUI*> piles{m_goWastePile.Get()};
  for (const auto& pile : m_goFoundationPiles) piles.push_back(pile.Get());
  for (const auto& pile : m_goTableauPiles) piles.push_back(pile.Get());
  return piles;
}

std::vector<PileUI*> SolitaireTableCanvas::RestingPiles() const {
  std::vector<PileUI*> piles = DealtPiles();
  // The stock goes second, right after the waste; ForceFold relies on these two places.
  piles.insert(piles.begin() + 1, m_goHandPile.Get());
  return piles;
}

std::vector<TableauPileUI*> SolitaireTableCanvas::TableauPiles() const {
  std::vector<TableauPileUI*> piles;
  for (const auto& pile : m_goTableauPiles) piles.push_back(pile.Get());
  return piles;
}

void SolitaireTableCanvas::OnCardDidClicked(CardUI& view) {
  if (!TakesInput() || !view.cardInfo) return;
  // CardClicked makes the move itself, unlike a drop, which needs ApplyStep. Afterwards the views
  // only have to catch up. Null means that there is nothing to do, while NoSolution gets the error
  // animation.
  const UserStepPtr step = m_gameRound->CardClicked(*view.cardInfo);
  if (!step) return;
  CancelCurrentAnimation();
  if (step->solutionType == UserSolutionType::NoSolution) {
    DoRealCardOperationErrorAnimation(view);
    invalidOperationCallback();
    SFXMgr::S().Game(GameSound::Move);
    return;
  }
  DoRealCardUIStatusChangedAnimation();
  moveCallback();
  PlaySounds(*step, true);
}

void SolitaireTableCanvas::OnPileDidClicked(PileUI& pile) {
  if (!TakesInput() || !pile.pileInfo || !m_gameRound->PileClicked(*pile.pileInfo)) return;
  CancelCurrentAnimation();
  DoRealCardUIStatusChangedAnimation();
  moveCallback();
}

void SolitaireTableCanvas::OnCardWillDraged(CardUI& view) {
  if (!TakesInput()) return;
  CancelCurrentAnimation();
  PickUp(view);
  invalidOperationCallback();
}

// Asks the round for all legal drops of the card and applies the one whose pile is nearest. If
// none is near enough or the round refuses it, the card is animated back, without a sound or
// moveCallback.
void SolitaireTableCanvas::OnCardDidDraged(CardUI& view) {
  if (!TakesInput() || !view.cardInfo) return;
  CancelCurrentAnimation();
  const UserSteps drops = m_gameRound->GetCardManualSolutions(*view.cardInfo);
  std::vector<PileUI*> targets;
  // Null targets are kept, so that an index into targets is also the index of its drop.
  for (const UserStepPtr& drop : drops) targets.push_back(DropTargetOf(*drop));

  const auto nearest = NearestDropTarget(view, targets);
  if (!nearest || !m_gameRound->ApplyStep(drops[*nearest])) {
    return DoRealCardUIStatusChangedAnimation();
  }
  DoRealCardUIStatusChangedAnimation();
  moveCallback();
  PlaySounds(*drops[*nearest], false);
}

PileUI* SolitaireTableCanvas::DropTargetOf(const UserStep& step) const {
  const auto transfers = step.Transfers();
  if (transfers.empty()) return nullptr;
  // The last transfer tells where the card ends up, whatever the earlier ones move.
  const Pile& target = *transfers.back()->to();
  switch (SolitaireRegion::TypeOf(target)) {
    case SolitaireRegion::Type::Foundation:
    case SolitaireRegion::Type::Tableau:
      return GetPileUI(SolitaireRegion::TypeOf(target), target.index());
    default:
      return nullptr;
  }
}

}  // namespace CardGame::Solitaire
