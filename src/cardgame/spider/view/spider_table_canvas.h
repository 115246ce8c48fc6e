#pragma once

#include "cardgame/spider/rules/round.h"
#include "cardgame/spider/view/spider_piles.h"
#include "cardgame/view/table_canvas.h"

namespace CardGame::Spider {

// Shows one Spider round at a time, turns taps and drags into its moves, and tells the game flow
// what happens. Its actions do nothing while the player may not act.
class SpiderTableCanvas : public TableCanvas {
 public:
  SpiderTableCanvas() : TableCanvas(kCardCount) {}

  Event<int, int, UserSolutionType> hintStepCallback;  // The hint's index, and how many there are.
  Event<> hintStopCallback;
  // With one of the `tags`. A cancelled animation does not finish, except for the win.
  Event<const std::string&> animationStartCallback;
  Event<const std::string&> animationFinishedCallback;

  // Null again once the round is destroyed or its win has been shown.
  Ref<Round> gameRound() const { return m_gameRound; }
  // Moves nothing; the table takes no input until it has been laid out anew.
  void SetGameRound(Round* round);
  // After a short wait, deals the cards or simply lays them out.
  void ShowGame(bool animated);
  void HideGame();
  void Reload() override;

  void Undo();
  void Hint();
  // Frames the cards of the best move or, when that is not a move of cards, plays the hints.
  void AutoHint();
  void HideAutoHint() { m_goAutoHint->SetActive(false); }
  // The external animation "Magic" gets the King's world position, as a Vec2.
  void Magic();
  void AutoComplete();
  void TestWinDirectly();
  // The share of the runs that has been collected.
  float collectionPlan() const;

  void CancelCurrentAnimation() override;
  PileUI* GetPileUI(SpiderRegion::Type type, int pileIndex) const;
  std::vector<PileUI*> RestingPiles() const override;
  std::vector<TableauPileUI*> TableauPiles() const override;

  std::vector<Ref<SpiderTableauPile>> m_goTableauPiles;
  std::vector<Ref<SpiderCollectionPile>> m_goCollectionPiles;
  std::vector<Ref<SpiderHandPile>> m_goHandPile;
  Ref<SpiderDealCardsPile> m_goDealCardsPile;
  Ref<Object> m_goAutoHint;   // Its first child is the frame.
  Ref<Object> m_goWandBlock;  // Swallows touches on the table and its bars while the wand works.

 private:
  void Start() override;
  Routine UnfoldCards(bool animated);
  void DealCards();
  void ForceFold();
  bool TakesCardInput() const;
  bool TakesActions() const { return TakesCardInput() && !m_isDragging; }
  // The views of the piles that the step's transfers led to, or of the cards that it flipped.
  CardUIs GetCardUIs(const UserStep& step, SpiderOperation::OperationType type) const;

  void OnCardDidClicked(CardUI& card) override;
  void OnCardWillDraged(CardUI& card) override;
  void OnCardDidDraged(CardUI& card) override;
  void OnPileDidClicked(PileUI& pile);
  void ToggleCompactPile(const Card& card);
  PileUI* DropTargetOf(const UserStep& step) const;
  void MoveAndCollect();
  void HandAndCollect(const UserStep& deal);

  void OnAnimationStarted(const TableAnimation& animation) override;
  void OnAnimationFinished(const TableAnimation& animation) override;
  void OnAnimationCompleteProcess(const TableAnimation& animation) override;
  void OnAnimationCancelProcess(const TableAnimation& animation) override;
  // Null when no run is complete.
  std::shared_ptr<TableAnimation> CollectRuns(std::string tag = {});
  void CheckAutoCompleteAndWin();
  void PlayAutoCompleteStep();
  void MagicCollect();
  void DonWinAnimation();
  void EndGame();

  bool DoHintAnimation(int index);
  std::shared_ptr<TableAnimation> MakeHint(const UserStep& hint, int index, int count);
  void ContinueHints(const TableAnimation& finished);
  void FrameMove(const OperationPileTrans& transfer);

  Ref<Round> m_gameRound;
  bool m_isLaidOut = false;  // Whether the cards on screen are those of the bound round.
  bool m_isDragging = false;
  Job m_unfolding;
};

// The whole table, as a top-level screen canvas; its root carries the SpiderTableCanvas.
Object& BuildSpiderTable(Object& parent);

}  // namespace CardGame::Spider
