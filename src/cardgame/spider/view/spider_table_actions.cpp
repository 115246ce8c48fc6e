// The table's actions, and what follows each of its animations.
#include "cardgame/data/data_mgr.h"
#include "cardgame/spider/view/spider_animations.h"
#include "cardgame/spider/view/spider_table_canvas.h"
#include "cardgame/view/animations/hint_animations.h"
#include "framework/sound/sfx_mgr.h"

namespace CardGame::Spider {
namespace {

constexpr float kLightAfterGhosts = 0.4f;
constexpr float kFramePadding = 10;
constexpr auto kTransfers = SpiderOperation::OperationType::PileTrans;

}  // namespace

// The round takes the move back first, and the cards then fly to their new places. When that
// animation completes under kUndo, OnAnimationCompleteProcess reloads the table.
void SpiderTableCanvas::Undo() {
  if (!TakesActions() || !m_gameRound->Undo()) return;
  DoRealCardUIStatusChangedAnimation(kMoveSeconds, tags::kUndo);
  moveCallback();
}

void SpiderTableCanvas::AutoComplete() {
  if (!TakesActions() || !m_gameRound->AutoComplete()) return;
  PlayAutoCompleteStep();
  moveCallback();
}

// Plays one step and leaves the next to CheckAutoCompleteAndWin, which comes back here for as long
// as the round's status is Autocompleting.
void SpiderTableCanvas::PlayAutoCompleteStep() {
  if (m_gameRound->DoAutoCompleteStep()) {
    SFXMgr::S().Game(GameSound::Move);
    DoRealCardUIStatusChangedAnimation();
  } else {
    // The round has given the table back to the player.
    CancelCurrentAnimation();
    Reload();
  }
}

void SpiderTableCanvas::TestWinDirectly() {
  if (!TakesActions()) return;
  m_gameRound->Victory();
  DoRealCardUIStatusChangedAnimation(kMoveSeconds, tags::kCollection);
}

float SpiderTableCanvas::collectionPlan() const {
  if (!m_gameRound) return 0;
  // A win counts as 1 whatever the foundations hold, as its cards come to rest on the deal pile.
  // Before that only full piles count: of eight, two full and one half filled give 0.25.
  if (m_gameRound->status() == RoundStatus::Win) return 1;
  const auto runs =
      std::ranges::count(m_gameRound->table().collection.piles, Card::kValueCount, &Pile::Count);
  return static_cast<float>(runs) / Collection::kPileCount;
}

// Works in two parts: this one freezes the cards and plays the external effect, and the completion
// of kMagic leads to MagicCollect, which takes the run. The active wand block makes TakesCardInput
// false, so card input and the other actions are refused in between.
void SpiderTableCanvas::Magic() {
  if (!TakesActions()) return;
  // Nothing else may run, or reload at its end, while the wand holds cards that are in no pile.
  if (IsAnimating()) {
    CancelCurrentAnimation();
    Reload();
  }
  const Card* king = m_gameRound->CanMagic();
  if (!king) return;

  FreezeCards();
  m_goWandBlock->SetActive(true);
  const std::vector<std::any> position{ViewOf(*king).object().WorldPosition()};
  ShowAnimation(std::make_shared<TableAnimationExternal>(tags::kMagic, position));
  invalidOperationCallback();
}

void SpiderTableCanvas::MagicCollect() {
  const CardUIs run = GetCardUIs(*m_gameRound->UseMagicTest(), kTransfers);
  // OnAnimationCompleteProcess may just have lowered the block, so it goes up again for the second
  // part.
  m_goWandBlock->SetActive(true);
  ShowAnimation(std::make_shared<TableAnimationGroup>(
      tags::kCollection,
      TableAnimationGroup::List{std::make_shared<TableAnimationMagic>("", run),
                                std::make_shared<TableAnimationCollection>("", run)}));
  invalidOperationCallback();
}

void SpiderTableCanvas::CancelCurrentAnimation() {
  TableCanvas::CancelCurrentAnimation();
  HideAutoHint();
}

void SpiderTableCanvas::OnAnimationStarted(const TableAnimation& animation) {
  animationStartCallback(animation.tag);
}

void SpiderTableCanvas::OnAnimationFinished(const TableAnimation& animation) {
  animationFinishedCallback(animation.tag);
}

void SpiderTableCanvas::OnAnimationCancelProcess(const TableAnimation& animation) {
  m_goWandBlock->SetActive(false);
  if (animation.tag == tags::kHint) hintStopCallback();
}

void SpiderTableCanvas::OnAnimationCompleteProcess(const TableAnimation& animation) {
  const std::string& tag = animation.tag;
  // The block goes down before any branch runs, as Reload asks TakesCardInput whether the cards
  // may be touched, and the answer is no while the block is up.
  m_goWandBlock->SetActive(false);
  if (tag == tags::kHint) return ContinueHints(animation);
  // An animation of the last deal must not act on one that has been bound since.
  if (!m_gameRound || !m_isLaidOut) return;

  if (tag == tags::kUserOperationSucceed || tag == tags::kCollection) {
    CheckAutoCompleteAndWin();
  } else if (tag == tags::kUndo || tag == tags::kHand || tag == tags::kDealCards ||
             tag == tags::kShuffle) {
    Reload();
    // A deal from the stock can complete the last run.
    if (m_gameRound->status() == RoundStatus::Win) CheckAutoCompleteAndWin();
  } else if (tag == tags::kMagic) {
    MagicCollect();
  } else if (tag == tags::kWin && m_gameRound->EndWinAnimation()) {
    DoRealCardUIStatusChangedAnimation(kEndWinSeconds, tags::kEndWin);
  } else if (tag == tags::kEndWin) {
    EndGame();
    moveCallback();
  }
}

// The round is asked to collect first; the views are then those of the piles that its transfers
// lead to. They are made immovable at once, so that the player cannot pick up a card of a run in
// flight.
std::shared_ptr<TableAnimation> SpiderTableCanvas::CollectRuns(std::string tag) {
  const UserStepPtr step = m_gameRound->CheckCollect();
  if (!step) return nullptr;
  const CardUIs cards = GetCardUIs(*step, kTransfers);
  for (const Ref<CardUI>& card : cards) card->SetMovable(false);
  return std::make_shared<TableAnimationCollection>(std::move(tag), cards);
}

// Picks the one thing that follows a settled table, in this order: a wand's run still to be taken,
// a complete run, the win, the next autocomplete step. The first two return early and come back
// here when kCollection completes, so moveCallback waits until no run is left to collect.
void SpiderTableCanvas::CheckAutoCompleteAndWin() {
  // The wand's effect was cut short, but its run is still owed.
  if (m_gameRound->IsWandAtWork()) return MagicCollect();
  if (const auto collection = CollectRuns(tags::kCollection)) return ShowAnimation(collection);

  if (m_gameRound->ShowWinAnimation()) {
    DonWinAnimation();
  } else if (m_gameRound->status() == RoundStatus::Autocompleting) {
    PlayAutoCompleteStep();
  } else {
    // No branch of OnAnimationCompleteProcess answers to kMove, so the chain ends here.
    DoRealCardUIStatusChangedAnimation(kMoveSeconds, tags::kMove);
  }
  moveCallback();
}

void SpiderTableCanvas::DonWinAnimation() {
  const bool left = DataMgr::S().settings().hand == Setting::Hand::Left;
  PlayWinAnimation({.first = 500, .step = 60, .jitter = 120, .mirrored = left});
}

void SpiderTableCanvas::EndGame() {
  for (Card& card : m_gameRound->table().cards) card.faceUp = false;
  // The layout is recorded while the round is still bound, as Reload does nothing without one. The
  // last animation therefore outlives the round, and its completion returns early in
  // OnAnimationCompleteProcess.
  CardUIStatuses from = ReloadAndRecord();
  m_gameRound->Stop();
  SetGameRound(nullptr);
  AnimateFrom(std::move(from), kMoveSeconds, tags::kUserOperationSucceed);
}

void SpiderTableCanvas::Hint() {
  if (!TakesActions() || m_gameRound->HintMoves().empty()) return;
  SFXMgr::S().Game(GameSound::Hint);
  DoHintAnimation(0);
  moveCallback();
}

void SpiderTableCanvas::AutoHint() {
  if (!TakesActions()) return;
  const UserSteps hints = m_gameRound->HintMoves();
  if (hints.empty()) return;
  if (hints.front()->solutionType != UserSolutionType::MoveCards) {
    DoHintAnimation(0);
  } else if (const auto* transfer = hints.front()->FirstTransfer()) {
    FrameMove(*transfer);
  }
  moveCallback();
}

void SpiderTableCanvas::FrameMove(const OperationPileTrans& transfer) {
  const CardUI& top = ViewOf(*transfer.from()->Top());
  const float spacing = m_goTableauPiles.at(transfer.from()->index())->faceInterval();
  // The top card shows in full and each card above it by one spacing: a move of 4 at spacing 58
  // needs the card height plus 3 * 58 plus 10.
  const float height = top.cardSize().y + spacing * (transfer.moveLength() - 1) + kFramePadding;

  m_goAutoHint->SetActive(true);
  // During an animation the view may be in mid-flight, so the frame goes by the card's recorded
  // status instead.
  m_goAutoHint->SetWorldPosition(IsAnimating() ? top.realUIStatus().worldPosition
                                               : top.object().WorldPosition());
  Object& frame = *m_goAutoHint->Child(0);
  frame.SetSize({frame.Size().x, height});
}

// Returns false when no hint from index onwards can be shown. A hint without an animation is
// passed over by the call to itself; hintStepCallback runs before that, so listeners hear of the
// skipped index too.
bool SpiderTableCanvas::DoHintAnimation(int index) {
  const UserSteps hints = m_gameRound->HintMoves();
  const int count = static_cast<int>(hints.size());
  if (index >= count) return false;

  CancelCurrentAnimation();
  // A hint moves no real card, so none may be left in mid-air.
  if (index == 0) Reload();
  hintStepCallback(index, count, hints[index]->solutionType);
  const auto animation = MakeHint(*hints[index], index, count);
  if (!animation) return DoHintAnimation(index + 1);
  ShowAnimation(animation, false);
  return true;
}

std::shared_ptr<TableAnimation> SpiderTableCanvas::MakeHint(const UserStep& hint, int index,
                                                            int count) {
  const auto step = TableAnimationHint::Step::Of(index, count);
  std::vector<Ref<PileUI>> piles;
  if (hint.solutionType == UserSolutionType::Draw) {
    if (const Pile* next = m_gameRound->table().hand.NextPile())
      piles.push_back(m_goHandPile.at(next->index()));
    return std::make_shared<TableAnimationHintHandPile>(tags::kHint, step, piles,
                                                        kHintBlinkSeconds);
  }
  if (hint.solutionType == UserSolutionType::EmptyPile) {
    for (const auto& pile : m_goTableauPiles) {
      if (pile->pileInfo->Empty()) piles.push_back(pile);
    }
    return std::make_shared<TableAnimationHintEmptyPile>(
        tags::kHint, TableAnimationHint::Step{index}, piles, kHintBlinkSeconds);
  }

  OperationPileTrans* transfer = hint.FirstTransfer();
  return transfer ? MakeGhostHint(*transfer, step, kLightAfterGhosts) : nullptr;
}

// Chains the hints: of three, the end of 0 starts 1, and the end of 2 finds no index 3, so the
// light comes back and hintStopCallback runs. A finished animation that is not a
// TableAnimationHintCard ends the series at once.
void SpiderTableCanvas::ContinueHints(const TableAnimation& finished) {
  const auto* shown = dynamic_cast<const TableAnimationHintCard*>(&finished);
  if (shown && TakesActions() && DoHintAnimation(shown->hintStep() + 1)) return;
  if (!IsLit()) SwitchLight(true, TableAnimationHint::kLightSeconds);
  hintStopCallback();
}

}  // namespace CardGame::Spider
