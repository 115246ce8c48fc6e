#pragma once

#include <array>
#include <optional>

#include "cardgame/rules/card.h"
#include "cardgame/view/bound.h"
#include "cardgame/view/movable_button.h"

namespace CardGame {

struct CardBackTheme;
struct CardFaceTheme;

// One card on screen. Table animations put it in its final place, save that as its real status,
// and then let it travel there from a snapshot of where it was.
class CardUI : public Component {
 public:
  using Callback = std::function<void(CardUI&)>;

  struct CardUIStatus {
    Ref<Object> parent;
    Vec2 worldPosition;
    Angles worldRotation;
    Vec2 localScale{1, 1};
    int order = 0;
    bool faceUp = false;
    float alphaDisable = 0;
    float alpha = 1;
  };

  // A theme that is left out is the one in use.
  void ReloadCard(const CardFaceTheme* cardFace = nullptr, const CardBackTheme* cardBack = nullptr);
  // For previews; the view keeps its own copy of the card.
  void PresentSpecifiedThemeAndInfo(const CardFaceTheme* theme, const Card& info);
  void CopyFromAnother(const CardUI& another);

  Vec2 cardSize() const { return object().Size(); }
  bool movable() const { return m_button->movable; }
  void SetMovable(bool movable) { m_button->movable = movable; }
  void SetFaceUp(bool isUp);
  void SetPosition(Vec2 position) { object().SetAnchoredPosition(position); }
  void SetToParent(Object& parent) { object().SetParent(parent, Keep::World); }

  CardUIStatus GetCurrentUIStatus() const;
  void SaveCurrentUIStatus() { m_realUIStatus = GetCurrentUIStatus(); }
  const CardUIStatus& realUIStatus() const { return m_realUIStatus; }
  void RevertToRealStatus();

  // One transition runs at a time; starting one stops the last where it stands.
  void DoShakeAnimation(float duration, Action finishedCallback);
  void DoFadeAnimation(bool fadeIn, float duration, Action finishedCallback = nullptr);
  // From `from` to the real status, under `topParent` if those have different parents. When
  // nothing differs it calls back at once.
  void DoChangeUIStatusAnimation(const CardUIStatus& from, Object& topParent, float duration,
                                 Callback finishedCallback = nullptr, float delay = 0);
  // Turns a card that shows its back face up where it lies.
  void DoTurnUpAnimation(float duration, Callback finishedCallback);
  void CancelAnimation(bool keepStatus);

  Bound<Card> cardInfo;  // Without one it shows a back.
  Callback cardDidClickedCallback;
  Callback cardWillDragedCallback;
  Callback cardDidDragedCallback;

  bool m_isUseUI = false;  // Its owner draws it, so it does not draw itself when it starts.
  Ref<MovableButton> m_button;
  Ref<Image> m_imageCardBack;
  Ref<Image> m_imageCardFront;
  Ref<Image> m_imageCardNum;
  Ref<Image> m_imageCardMainSuit;
  Ref<Image> m_imageCardSubSuit;
  Ref<Image> m_imageDisable;  // Optional.

 private:
  void Awake() override;
  void Start() override;
  void OnClickCard() { Notify(cardDidClickedCallback); }
  void OnBeginDrag() { Notify(cardWillDragedCallback); }
  void OnEndDrag() { Notify(cardDidDragedCallback); }
  void Notify(const Callback& callback);

  void DrawFace(const CardFaceTheme& theme);
  std::array<Ref<Image>, 5> AllImages() const;
  void ShowStatus(const CardUIStatus& status);
  Sequence RestartSequence();
  void InsertChanges(const CardUIStatus& from, float duration, float delay);
  void InsertFade(float time, float alpha, float duration);

  CardUIStatus m_realUIStatus;
  Sequence m_animationSeq;
  std::optional<Card> m_previewCard;
};

using CardUIs = std::vector<Ref<CardUI>>;
using CardUIStatuses = std::vector<CardUI::CardUIStatus>;

// Hangs each card under the one before it, so that the run follows its first card.
void ChainCards(const CardUIs& run);
// Stops the cards' transitions where they stand.
void StopCards(const CardUIs& cards);

}  // namespace CardGame
