// The table's actions, their sounds, and what follows each of its animations.
#include "cardgame/data/data_mgr.h"
#include "cardgame/klondike/view/solitaire_table_canvas.h"
#include "cardgame/view/animations/hint_animations.h"
#include "framework/sound/haptic_mgr.h"
#include "framework/sound/sfx_mgr.h"

namespace CardGame::Solitaire {
namespace {

// PlaySounds adds 0 to 9 to CollectionComb1, so that many sounds must follow one another in
// GameSound.
constexpr int kCollectionSounds = 10;
// The falling cards' spread is given for a table 1080 units wide, with the foundations on the left.
constexpr float kSpreadScale = SolitaireTableCanvas::kReferenceResolution.x / 1080;
// At a width of 800 the scale is about 0.74, which makes these roughly 267, 59 and 119.
constexpr TableAnimationWinFall::Spread kFallSpread{
    .first = 360 * kSpreadScale, .step = 80 * kSpreadScale, .jitter = 160 * kSpreadScale};

// What a step sounds like, and what it does to the run of foundation moves.
enum class StepSound { Collection, MoveAndBreak, Move };

// The step's runtime type decides which enum is read, since user and computed steps have separate
// solution types. A step of neither type counts as a plain move, which leaves the run of
// collection sounds as it was.
StepSound SoundOf(const SolitaireStep& step) {
  if (const auto* user = dynamic_cast<const UserStep*>(&step)) {
    switch (user->solutionType) {
      case UserSolutionType::TableauToFoundation:
      case UserSolutionType::WasteToFoundation:
        return StepSound::Collection;
      case UserSolutionType::TableauSwap:
      case UserSolutionType::WasteToTableau:
        return StepSound::MoveAndBreak;
      default:
        return StepSound::Move;
    }
  }
  if (const auto* computed = dynamic_cast<const ComStep*>(&step)) {
    switch (computed->solutionType) {
      case ComSolutionType::TableauToFoundation:
      case ComSolutionType::WasteToFoundation:
      case ComSolutionType::TableauSwapComplex:
        return StepSound::Collection;
      case ComSolutionType::TableauSwapSingle:
      case ComSolutionType::WasteToTableau:
      case ComSolutionType::FoundationBackflow:
        return StepSound::MoveAndBreak;
      default:
        return StepSound::Move;
    }
  }
  return StepSound::Move;
}

bool IsStockHint(const ComStep& hint) {
  return hint.solutionType == ComSolutionType::Draw ||
         hint.solutionType == ComSolutionType::WasteToHand;
}

}  // namespace

void SolitaireTableCanvas::PlaySounds(const SolitaireStep& step, bool isTap) {
  const StepSound sound = SoundOf(step);
  if (sound == StepSound::Collection) {
    // The counter is read before it is raised: the first collection plays sound 0, the tenth sound
    // 9, and the eleventh starts again at 0.
    const int combo = m_collectionSoundCombo++ % kCollectionSounds;
    SFXMgr::S().Game(static_cast<GameSound>(static_cast<int>(GameSound::CollectionComb1) + combo));
    PlayCollectionEffect(step);
    return;
  }
  // Only these moves end the run; a plain move, such as a draw, keeps it going.
  if (sound == StepSound::MoveAndBreak) m_collectionSoundCombo = 0;
  SFXMgr::S().Game(GameSound::Move);
  if (isTap) HapticMgr::S().Occurre(HapticType::Tap);
}

// Lights up the foundation of the first transfer that ends on one, and no other. A step without
// such a transfer shows nothing, even if SoundOf classed it as a collection.
void SolitaireTableCanvas::PlayCollectionEffect(const SolitaireStep& step) {
  for (const OperationPileTrans* transfer : step.Transfers()) {
    const Pile& target = *transfer->to();
    if (SolitaireRegion::TypeOf(target) != SolitaireRegion::Type::Foundation) continue;
    m_goFoundationPiles.at(target.index())->PlayCollectionEffect();
    return;
  }
}

void SolitaireTableCanvas::Undo() {
  if (!TakesInput() || !m_gameRound->Undo()) return;
  // The tag matters: when this animation completes, OnAnimationCompleteProcess reloads the table
  // from the round.
  DoRealCardUIStatusChangedAnimation(kMoveSeconds, tags::kUndo);
  moveCallback();
}

void SolitaireTableCanvas::Shuffle() {
  if (!TakesInput() || !m_gameRound->Shuffle()) return;
  DoRealCardUIStatusChangedAnimation(kMoveSeconds, tags::kShuffle);
  moveCallback();
}

// The round fetches the card at once, but its view stays put while the external animation runs.
// The view moves, and moveCallback fires, only when kMagic completes.
void SolitaireTableCanvas::Magic() {
  if (!TakesInput()) return;
  // A hint that went on would cancel the wand's animation, and so what follows it.
  CancelSpecifiedAnimation(tags::kHint);
  const auto step = m_gameRound->Magic();
  if (!step) return;
  const std::vector<std::any> position{ViewOf(*step->targetCard).object().WorldPosition()};
  ShowAnimation(std::make_shared<TableAnimationExternal>(tags::kMagic, position), false);
}

// Takes only the first step. CheckAutoCompleteAndWin takes the next ones, one each time a
// kUserOperationSucceed animation completes, so that the cards go up one after another.
void SolitaireTableCanvas::AutoComplete() {
  if (!TakesInput() || !m_gameRound->AutoComplete()) return;
  if (m_gameRound->DoAutoCompleteStep()) PlaySounds(m_gameRound->lastStep(), false);
  DoRealCardUIStatusChangedAnimation();
  moveCallback();
}

void SolitaireTableCanvas::Hint() {
  if (!TakesInput() || m_gameRound->nextHintSteps().empty()) return;
  DoHintAnimation(0);
}

void SolitaireTableCanvas::TestWinDirectly() {
  if (!m_gameRound) return;
  m_gameRound->TestWinDirectly();
  DoRealCardUIStatusChangedAnimation();
  moveCallback();
}

void SolitaireTableCanvas::EndGame() {
  if (!m_gameRound) return;
  // The reference is taken first because SetGameRound(nullptr) clears m_gameRound, while the cards
  // still have to be turned down afterwards.
  Round& round = *m_gameRound;
  round.Stop();
  SetGameRound(nullptr);
  for (Card& card : round.table().cards) card.faceUp = false;
  DoRealCardUIStatusChangedAnimation();
}

// Shows one hint; the completion of its animation calls this again with the next index. With three
// hints it runs for 0, 1 and 2, and the call with 3 ends the chain. The hints are fetched anew
// each time, so the index is checked against the current list.
void SolitaireTableCanvas::DoHintAnimation(int index) {
  const ComSteps hints = m_gameRound->nextHintSteps();
  const int count = static_cast<int>(hints.size());
  if (index >= count) return;
  const auto step = TableAnimationHint::Step::Of(index, count);
  const ComStep& hint = *hints[index];

  // Drawing and turning the waste back are shown by blinking the stock rather than by a ghost
  // card.
  if (IsStockHint(hint)) {
    CancelCurrentAnimation();
    return ShowAnimation(std::make_shared<TableAnimationHintHandPile>(
        tags::kHint, step, std::vector<Ref<PileUI>>{m_goHandPile}, kHintBlinkSeconds));
  }
  const auto transfers = TransfersIn(*hint.operations.front());
  // A hint that moves no cards has nothing to show, so the next one takes its turn at once.
  if (transfers.empty()) return DoHintAnimation(index + 1);

  CancelCurrentAnimation();
  ShowAnimation(MakeGhostHint(*transfers.front(), step, 0));
}

// Takes at most one autocompletion step per call. If that step fails, the status is read again, so
// a round that is won by then goes straight on to its win animation. ShowWinAnimation must agree
// as well before that animation plays.
void SolitaireTableCanvas::CheckAutoCompleteAndWin() {
  if (!m_gameRound) return;
  Round& round = *m_gameRound;
  if (round.status() == Round::Status::Autocompleting && round.DoAutoCompleteStep()) {
    PlaySounds(round.lastStep(), false);
    DoRealCardUIStatusChangedAnimation();
    moveCallback();
  } else if (round.status() == Round::Status::Win && round.ShowWinAnimation()) {
    // With the foundations on the right, the cards fall towards the left.
    TableAnimationWinFall::Spread spread = kFallSpread;
    spread.mirrored = DataMgr::S().settings().hand == Setting::Hand::Left;
    PlayWinAnimation(spread);
  }
}

// Chains the animations by tag. The opening runs from kStartedFold through UnfoldCards to
// kLicensing; a win runs from kWin to kEndWin, whose completion ends the game. The animation must
// stay alive throughout the call, since the tag refers into it and is passed to the listeners
// last.
void SolitaireTableCanvas::OnAnimationCompleteProcess(const TableAnimation& animation) {
  const std::string& tag = animation.tag;
  if (tag == tags::kUserOperationSucceed) {
    CheckAutoCompleteAndWin();
  } else if (tag == tags::kHint) {
    const auto* hint = dynamic_cast<const TableAnimationHint*>(&animation);
    if (hint && m_gameRound) DoHintAnimation(hint->hintStep() + 1);
  } else if (tag == tags::kShuffle || tag == tags::kUndo) {
    Reload();
  } else if (tag == tags::kWin) {
    if (m_gameRound && m_gameRound->EndWinAnimation()) {
      DoRealCardUIStatusChangedAnimation(kEndWinSeconds, tags::kEndWin);
    }
  } else if (tag == tags::kEndWin) {
    EndGame();
    moveCallback();
  } else if (tag == tags::kStartedFold) {
    UnfoldCards();
  } else if (tag == tags::kLicensing) {
    Reload();
    // A deal can leave a round that is already autocompleting or won, and no move would follow to
    // notice it.
    CheckAutoCompleteAndWin();
  } else if (tag == tags::kMagic) {
    DoRealCardUIStatusChangedAnimation();
    moveCallback();
  }
  animationFinishedCallback(tag);
}

}  // namespace CardGame::Solitaire
