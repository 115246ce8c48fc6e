#pragma once

#include "cardgame/klondike/rules/round.h"
#include "cardgame/klondike/view/solitaire_piles.h"
#include "cardgame/view/table_canvas.h"

namespace CardGame::Solitaire {

// Shows one Klondike round, turns taps and drags into its moves, and plays one animation at a
// time. It fits portrait and landscape screens and either hand.
class SolitaireTableCanvas : public TableCanvas {
 public:
  // Seven columns of cards fill the width of this screen, which the table scales to fit.
  static constexpr Vec2 kReferenceResolution{800, 1422};
  static constexpr float kOpeningFoldSeconds = 0.35f;
  static constexpr float kDealSeconds = 0.3f;
  // Where the piles lie in their slots: the tableau and, upright, the foundations in a row; the
  // foundations in a column when the screen lies on its side.
  static constexpr float kColumnStep = 112;
  static constexpr float kFoundationRowStep = 160;

  SolitaireTableCanvas() : TableCanvas(Table::kCardCount, kSettleSeconds) {}

  // With the tag of each animation that finished, after what follows it has begun.
  Event<const std::string&> animationFinishedCallback;

  // Null again once the round is destroyed or its win has been shown.
  Ref<Round> gameRound() const { return m_gameRound; }
  // Binds the views to the round's cards and piles; null only lets go of the round.
  void SetGameRound(Round* round);
  // Gathers the cards in the stock and deals them.
  void ShowGame(bool animated);
  void HideGame();
  void Reload() override;

  void Undo();
  void Shuffle();
  // The external animation "Magic" gets the fetched card's world position, as a Vec2.
  void Magic();
  void AutoComplete();
  void Hint();
  void TestWinDirectly();
  // Lets go of the round and gathers all cards face down in the stock.
  void EndGame();

  PileUI* GetPileUI(SolitaireRegion::Type type, int pileIndex) const;
  std::vector<PileUI*> RestingPiles() const override;
  std::vector<TableauPileUI*> TableauPiles() const override;
  // Those that the opening deal fills: waste, foundations, tableau.
  std::vector<PileUI*> DealtPiles() const;

  Ref<Object> m_goPortraitLayout;
  Ref<Object> m_goLandscapeLayout;
  Ref<Object> m_goPortraitTableau;
  Ref<Object> m_goPortraitFoundation;
  Ref<Object> m_goPortraitWaste;
  Ref<Object> m_goPortraitHand;
  Ref<Object> m_goLandscapeTableau;
  Ref<Object> m_goLandscapeFoundation;
  Ref<Object> m_goLandscapeWaste;
  Ref<Object> m_goLandscapeHand;
  std::vector<Ref<SolitaireTableauPile>> m_goTableauPiles;
  std::vector<Ref<SolitaireFoundationPile>> m_goFoundationPiles;
  Ref<SolitaireWastePile> m_goWastePile;
  Ref<SolitaireHandPile> m_goHandPile;

 private:
  static constexpr float kSettleSeconds = 0.01f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void BindViews();
  void PlacePiles();
  bool TakesInput() const { return m_gameRound && m_isLaidOut; }

  void ForceFold();
  void FoldAnimation(float duration, std::string tag);
  void UnfoldCards();

  void OnCardDidClicked(CardUI& card) override;
  void OnCardWillDraged(CardUI& card) override;
  void OnCardDidDraged(CardUI& card) override;
  void OnPileDidClicked(PileUI& pile);
  PileUI* DropTargetOf(const UserStep& step) const;
  void PlaySounds(const SolitaireStep& step, bool isTap);
  void PlayCollectionEffect(const SolitaireStep& step);

  void OnAnimationCompleteProcess(const TableAnimation& animation) override;
  void CheckAutoCompleteAndWin();
  void DoHintAnimation(int index);

  Ref<Round> m_gameRound;
  bool m_isLaidOut = false;  // Whether the views show the bound round's cards.
  int m_collectionSoundCombo = 0;
};

// The whole table, as a top-level screen canvas; its root carries the SolitaireTableCanvas.
Object& BuildSolitaireTable(Object& parent);

}  // namespace CardGame::Solitaire
