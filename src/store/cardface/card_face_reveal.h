#pragma once

#include <array>

#include "cardgame/view/card_ui.h"
#include "engine/animation/animator.h"

namespace CardGame {
struct CardFaceTheme;
}

// The card that flies in, turns over to show the card just bought, and flies back.
class CardFaceAnimation : public Component {
 public:
  // The flip clip calls this as it ends.
  void OnCardAppear();
  // Shows the face at once.
  void ForceSkip();
  void PlayAppearSound();
  void PlayShinningSound();
  void PlayKnockSound();

  Ref<Image> m_cardBackObj;
  Ref<Object> m_cardFaceContainerObj;
  Ref<CardGame::CardUI> m_realShopCardTemplate;
  Ref<Image> m_imagePreview;

  int cardNo = 0;
  const CardGame::CardFaceTheme* cardFaceTheme = nullptr;
  Action cardAppearCallBack;

 private:
  void Start() override;
  Routine ShowCard();

  std::array<Job, 3> m_sounds;
  bool m_skipped = false;
};

// The dialog that shows a bought card.
class CardFaceNewCommingPanel : public Component {
 public:
  using Bezier = std::array<Vec2, 4>;

  static void Show(const CardGame::CardFaceTheme& cardFaceTheme, int cardNo, Vec2 pos,
                   Action callBack);
  static Vec2 GetBezierPosition(float t, const Bezier& points);

  void OnClickButtonSkip();
  int status() const { return m_nAnimationStatus; }

  const CardGame::CardFaceTheme* cardFaceTheme = nullptr;
  Vec2 animationStartPosition;
  int cardNo = 0;
  Action finishedCallback;

  Ref<Object> m_cardContainerObj;
  Ref<Object> m_animatedCardObj;
  Ref<Image> m_maskImage;
  Ref<Button> m_buttonSkip;

 private:
  static constexpr int kFlyingIn = 0;
  static constexpr int kShown = 1;
  static constexpr int kFlyingOut = 2;

  void Start() override;
  void OnCardDidAppear();
  void OnCardFlipDidFinished();
  void OnCardDidDisappear();
  void BezireCardAppear(float t);
  void BezireCardDisappear(float t);

  Bezier m_animatedCardObjAppearBezierControl{};
  Bezier m_animatedCardObjDisappearBezierControl{};
  int m_nAnimationStatus = kFlyingIn;
  Tween m_tweenerAppear;
  Tween m_tweenerDisappear;
};

// Shows the card's back, turns it over and raises OnCardAppear.
engine::AnimationClip CardFlipClip();
Object& BuildCardFaceNewCommingPanel(Object& parent);
