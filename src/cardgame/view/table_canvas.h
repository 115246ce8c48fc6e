#pragma once

#include <any>
#include <memory>

#include "cardgame/data/setting.h"
#include "cardgame/data/themes.h"
#include "cardgame/view/animations/hint_animations.h"
#include "cardgame/view/animations/table_animation.h"
#include "cardgame/view/animations/win_animations.h"
#include "cardgame/view/tableau_pile_ui.h"

namespace CardGame {

// What the tables of all variants share: the card views, the one running animation, the ghost
// cards and dimming of hints, themes, and fitting the screen. The rules and the meaning of input
// are the subclass's.
class TableCanvas : public Component {
 public:
  // In one hand's arrangement, these objects belong under that parent, in this order.
  struct HandModeCell {
    Ref<Object> container;
    std::vector<Ref<Object>> elements;
  };

  Event<> moveCallback;
  Event<> invalidOperationCallback;
  // Returns whether the host plays the animation; it then calls `finished` at the end.
  std::function<bool(const std::string& tag, Action finished, const std::vector<std::any>& info)>
      playExternalAnimationDelegate;
  std::function<void(const std::string& tag)> stopExternalAnimationDelegate;

  // Puts every card view where the model says, at once.
  virtual void Reload() = 0;
  // Lets every card view travel from where it is to where the model says.
  void DoRealCardUIStatusChangedAnimation(float duration = kMoveSeconds,
                                          std::string specialTag = tags::kUserOperationSucceed);
  void ReloadTheme(Theme::Type type);
  void ReloadSetting(Setting::Type type);
  // Returns whether it fitted the table anew.
  bool CheckOrientation(bool forceUpdate);

  // The animation may well finish inside this call.
  void ShowAnimation(std::shared_ptr<TableAnimation> animation, bool cancelCurrent = true);
  virtual void CancelCurrentAnimation();
  bool CancelSpecifiedAnimation(std::string_view tag);
  // Lets the running animation go without stopping or finishing it: what it would touch may
  // already be gone. For a table that is being destroyed.
  void AbandonCurrentAnimation() { m_tableAnimation.reset(); }
  bool IsAnimating() const { return m_tableAnimation != nullptr; }

  CardUI& GetCardUI(int cardIndex) const { return *m_realCardUIs.at(cardIndex); }
  const CardUIs& realCardUIs() const { return m_realCardUIs; }
  // The number of a card's view, and of its entry in a list of statuses.
  static int ViewIndexOf(const Card& card) { return card.cardID < 0 ? card.index() : card.cardID; }
  CardUI& ViewOf(const Card& card) const { return GetCardUI(ViewIndexOf(card)); }
  Object& transContainer() const { return *m_transContainer; }
  static Rect RectTransToScreenPos(const Object& object) { return object.ScreenRect(); }

  // The piles that cards lie in between animations, in the order in which they set off.
  virtual std::vector<PileUI*> RestingPiles() const = 0;
  virtual std::vector<TableauPileUI*> TableauPiles() const = 0;
  // The card and, in a tableau pile, all that lie on it.
  CardUIs RunOf(CardUI& card) const;

  // Ghosts mirror the pile's top `length` cards; `bNew` takes a fresh set of them.
  void ShowFakeCard(const Pile& pile, int length, bool bNew);
  void ClearFakeCards();
  // The callback runs only at the end of a change that takes time.
  void SwitchLight(bool on, float duration, Action finishedCallback = nullptr);

  Ref<Image> m_imageBackground;
  Ref<Object> m_tfEffectContainer;
  Ref<Image> m_imageNLFakeMaskLight;  // Optional.
  Ref<Object> m_transContainer;       // Holds cards while they travel, above all piles.
  Ref<Object> m_spareCards;           // Inactive; holds cards until they are first laid out.
  Ref<HintPileUI> m_goHintPile;
  Ref<AnimationPileUI> m_goAnimationPile;
  std::vector<HandModeCell> m_leftHandLayoutGroups;
  std::vector<HandModeCell> m_rightHandLayoutGroups;
  Template m_cardTemplate;
  Template m_fakeCardTemplate;

 protected:
  static constexpr float kMoveSeconds = 0.25f;
  static constexpr float kEndWinSeconds = 0.355f;
  static constexpr float kHintCardSeconds = 0.8f;
  static constexpr float kHintBlinkSeconds = 3;

  // `settleSeconds` pass between the arrival of a move's last card and the end of its animation.
  explicit TableCanvas(int cardCount, float settleSeconds = 0)
      : m_cardCount(cardCount), m_settleSeconds(settleSeconds) {}

  void Awake() override;
  void Start() override;

  virtual void OnCardDidClicked(CardUI& card) = 0;
  virtual void OnCardWillDraged(CardUI& card) = 0;
  virtual void OnCardDidDraged(CardUI& card) = 0;
  // The life of an animation in the slot. It has left the slot when the last two are called.
  virtual void OnAnimationStarted(const TableAnimation&) {}
  virtual void OnAnimationFinished(const TableAnimation&) {}
  virtual void OnAnimationCompleteProcess(const TableAnimation& animation) = 0;
  virtual void OnAnimationCancelProcess(const TableAnimation&) {}

  // The resting piles, then the hint and animation piles.
  std::vector<PileUI*> AllPiles() const;
  void ShowAllCardsAndPiles() { SetAllShown(true); }
  void HideAllCardsAndPiles() { SetAllShown(false); }
  bool isPortrait() const { return m_isPortrait; }
  bool IsLit() const { return m_isLit; }

  // The steps of a reload: take every card out of its pile, then fill each pile from its model.
  void LiftAllCards();
  void Refill(PileUI& pile, const std::function<bool(const Card&)>& isMovable = nullptr);
  void TurnAllFaceDown();
  // No card can be dragged until a reload says otherwise.
  void FreezeCards();
  CardUIStatuses RecordStatuses() const;
  void SaveRealStatuses();
  // Records where the cards are, reloads, and saves where they belong.
  CardUIStatuses ReloadAndRecord();
  // For an opening deal: records the cards where they lie, face down, reloads them, and saves
  // their places, still face down, as where they belong. They arrive frozen.
  CardUIStatuses ReloadForDeal();
  void AnimateFrom(CardUIStatuses from, float duration, std::string tag);

  void DoRealCardOperationErrorAnimation(CardUI& card);
  // The clip of the theme in use or, without one, the falling cards.
  void PlayWinAnimation(const TableAnimationWinFall::Spread& spread);
  // Lays ghosts on the cards of a move, gives them its destination as their real status, and
  // returns where they start. `apply` and `revert` make the move in the model and take it back.
  CardUIStatuses PrepareGhosts(const Pile& from, const Pile& to, int length, const Action& apply,
                               const Action& revert);
  // The hint of a transfer of the model: ghosts of its cards glide along it. `lightDelay` is that
  // of TableAnimationHintCard.
  template <class Transfer>
  std::shared_ptr<TableAnimation> MakeGhostHint(Transfer& transfer, TableAnimationHint::Step step,
                                                float lightDelay) {
    CardUIStatuses from = PrepareGhosts(
        *transfer.from(), *transfer.to(), transfer.moveLength(), [&] { transfer.Apply(); },
        [&] { transfer.Revert(); });
    return std::make_shared<TableAnimationHintCard>(tags::kHint, step, std::move(from),
                                                    kHintCardSeconds, lightDelay);
  }

  // Lifts the card's run so that it follows the finger.
  void PickUp(CardUI& card);
  // Of the piles that the card overlaps, the one whose base or card has the nearest centre; the
  // earlier one of equals. Null entries are passed over.
  static std::optional<size_t> NearestDropTarget(const CardUI& card,
                                                 const std::vector<PileUI*>& targets);

 private:
  CardUI& MakeCard(const Template& build);
  void SetAllShown(bool shown);
  void CompleteAnimation(const std::shared_ptr<TableAnimation>& animation);
  void CancelSlot();
  void RedrawCards();
  void ReloadEffect();
  void ArrangeForHand();

  int m_cardCount;
  float m_settleSeconds;
  CardUIs m_realCardUIs;
  CardUIs m_fakeCardUIs;  // Those in use are in the hint pile; the rest are inactive.
  std::shared_ptr<TableAnimation> m_tableAnimation;
  Vec2 m_defaultCanvasReferenceResolution;
  bool m_isPortrait = true;
  bool m_isLit = true;
  Tween m_lightTween;
};

}  // namespace CardGame
