/*
 * Shows a bought card: it flies from the cell to the middle, turns over, and flies back.
 * CardFaceNewCommingPanel owns the flights and the mask, while CardFaceAnimation dresses the card
 * and times the sounds. Control passes along a chain of callbacks: the first tween's end enables
 * the Animator, the flip clip's last event raises cardAppearCallBack, that starts the flight out,
 * and its end runs finishedCallback and closes the dialog. m_nAnimationStatus decides how much of
 * this chain a tap on the skip button cuts short.
 */
#include "store/cardface/card_face_reveal.h"

#include "cardgame/data/themes.h"
#include "framework/sound/sfx_mgr.h"
#include "store/themes/theme.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kMaskFadeSeconds = 0.5f;
constexpr float kMaskAlpha = 0.8f;
constexpr float kMaskOutDelay = 0.3f;
constexpr float kFlyInSeconds = 0.6f;
constexpr float kFlyOutSeconds = 0.9f;
constexpr float kGrowth = 0.5f;     // Flying in, the card grows from 1 to 1.5 ...
constexpr float kShrinkage = 1.1f;  // ... and flying out it shrinks back to 0.4.
// Offsets from the point where a flight begins. Flying in they are added to the start; flying out
// the card begins at the origin, so they are used as they stand.
constexpr Vec2 kFirstBend{-0.5f, 0.5f};
constexpr Vec2 kSecondBend{-1, -1};

constexpr float kAppearSoundDelay = 0.55f;
constexpr float kShinningSoundDelay = 1.8f;
constexpr float kKnockSoundDelay = 4.7f;

Vec2 ScaleOf(float scale) { return {scale, scale}; }

}  // namespace

void CardFaceAnimation::Start() {
  if (const auto image = m_cardFaceContainerObj->Get<Image>()) image->SetEnabled(false);
  // The jobs are kept so that ForceSkip can cancel the sounds still to come.
  m_sounds = {After(kAppearSoundDelay, [this] { PlayAppearSound(); }),
              After(kShinningSoundDelay, [this] { PlayShinningSound(); }),
              After(kKnockSoundDelay, [this] { PlayKnockSound(); })};
  StartRoutine(ShowCard());
}

Routine CardFaceAnimation::ShowCard() {
  co_await NextFrame();
  // A skip in the first frame has shown the face already.
  if (!m_skipped) m_cardFaceContainerObj->SetActive(false);
  // With no card back selected the image keeps the sprite it was built with.
  if (const auto* back = DataMgr::S().theme().GetSelectedCardBack()) {
    m_cardBackObj->SetSprite(back->itemThumbnailSprite());
  }
  CardGame::Card card(cardNo);
  card.faceUp = true;
  if (cardFaceTheme) {
    m_realShopCardTemplate->PresentSpecifiedThemeAndInfo(cardFaceTheme, card);
    m_imagePreview->SetSprite(cardFaceTheme->cardFace.resource);
  }
}

void CardFaceAnimation::OnCardAppear() { engine::RunOnce(cardAppearCallBack); }

void CardFaceAnimation::ForceSkip() {
  m_skipped = true;
  for (Job& sound : m_sounds) sound.Cancel();
  m_cardFaceContainerObj->SetScale(1);
  m_cardFaceContainerObj->SetActive(true);
}

void CardFaceAnimation::PlayAppearSound() { SFXMgr::S().Effect(EffectSound::FillRCB); }
void CardFaceAnimation::PlayShinningSound() { SFXMgr::S().Effect(EffectSound::MagicWand); }
void CardFaceAnimation::PlayKnockSound() { SFXMgr::S().Effect(EffectSound::KnockSeal); }

void CardFaceNewCommingPanel::Show(const CardGame::CardFaceTheme& cardFaceTheme, int cardNo,
                                   Vec2 pos, Action callBack) {
  // The panel keeps a pointer to the theme, not a copy, so the theme has to outlive the dialog.
  // The fields are filled in before Start, which reads them.
  OpenDialog<CardFaceNewCommingPanel>(UIDialogName::CardFaceNewCardCommingDialog,
                                      [&](CardFaceNewCommingPanel& panel) {
                                        panel.cardFaceTheme = &cardFaceTheme;
                                        panel.animationStartPosition = pos;
                                        panel.cardNo = cardNo;
                                        panel.finishedCallback = std::move(callBack);
                                      });
}

// A cubic Bezier curve: t = 0 gives p[0], t = 1 gives p[3], and t = 0.5 weighs the four points
// 1/8, 3/8, 3/8, 1/8. t is not clamped, so an easing that overshoots carries the card past an end
// of the curve.
Vec2 CardFaceNewCommingPanel::GetBezierPosition(float t, const Bezier& p) {
  const float u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

void CardFaceNewCommingPanel::Start() {
  m_maskImage->SetColor(Color{0, 0, 0, 0});
  m_buttonSkip->onClick.Add(this, &CardFaceNewCommingPanel::OnClickButtonSkip);
  m_nAnimationStatus = kFlyingIn;

  tween::Fade(*m_maskImage, kMaskAlpha, kMaskFadeSeconds);
  const Vec2 start = animationStartPosition;
  m_animatedCardObjAppearBezierControl = {start, start + kFirstBend, start + kSecondBend, Vec2{}};
  m_animatedCardObjDisappearBezierControl = {Vec2{}, kFirstBend, kSecondBend, start};
  m_cardContainerObj->SetWorldPosition(start);
  // The Animator stays off during the flight, or the card would turn over on its way in.
  // OnCardDidAppear switches it on.
  m_animatedCardObj->Get<engine::Animator>()->SetEnabled(false);
  auto& card = *m_animatedCardObj->Get<CardFaceAnimation>();
  // Set before the card is activated, because its Start leads to ShowCard, which reads the number
  // and the theme.
  card.cardAppearCallBack = [this] { OnCardFlipDidFinished(); };
  card.cardNo = cardNo;
  card.cardFaceTheme = cardFaceTheme;
  m_animatedCardObj->SetActive(true);

  m_tweenerAppear =
      tween::Value(*this, 0, 1, kFlyInSeconds, [this](float t) { BezireCardAppear(t); })
          .SetEase(Ease::InQuad)
          .OnComplete([this] { OnCardDidAppear(); });
}

void CardFaceNewCommingPanel::BezireCardAppear(float t) {
  m_cardContainerObj->SetWorldPosition(GetBezierPosition(t, m_animatedCardObjAppearBezierControl));
  m_cardContainerObj->SetScale(ScaleOf(1 + kGrowth * t));
}

// Scale runs from 1.5 at t = 0 to 0.4 at t = 1. Ease::InBack first dips below 0, so the card
// swells a little beyond 1.5 before it leaves: t = -0.1 gives 1.61.
void CardFaceNewCommingPanel::BezireCardDisappear(float t) {
  m_cardContainerObj->SetWorldPosition(
      GetBezierPosition(t, m_animatedCardObjDisappearBezierControl));
  m_cardContainerObj->SetScale(ScaleOf(1 + kGrowth - kShrinkage * t));
}

void CardFaceNewCommingPanel::OnCardDidAppear() {
  m_animatedCardObj->Get<engine::Animator>()->SetEnabled(true);
}

void CardFaceNewCommingPanel::OnCardFlipDidFinished() {
  m_nAnimationStatus = kFlyingOut;
  m_tweenerDisappear =
      tween::Value(*this, 0, 1, kFlyOutSeconds, [this](float t) { BezireCardDisappear(t); })
          .SetEase(Ease::InBack)
          .OnComplete([this] { OnCardDidDisappear(); });
  // The mask is clear after 0.3 + 0.5 = 0.8 seconds, just before the 0.9 second flight ends.
  tween::Fade(*m_maskImage, 0, kMaskFadeSeconds).SetDelay(kMaskOutDelay);
}

void CardFaceNewCommingPanel::OnCardDidDisappear() {
  // The callback is a member of this panel, so it runs before the dialog is closed.
  engine::RunOnce(finishedCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::CardFaceNewCardCommingDialog);
}

// The first tap jumps to the open card and waits there; the second sends it home at once. During
// the flight out a single tap ends the reveal.
void CardFaceNewCommingPanel::OnClickButtonSkip() {
  switch (m_nAnimationStatus) {
    case kFlyingIn: {
      // The status stays kFlyingIn while the flip clip plays, so the flight may already be over
      // when the tap comes.
      if (m_tweenerAppear.IsActive()) {
        m_tweenerAppear.Complete();
      } else {
        OnCardDidAppear();
      }
      m_animatedCardObj->SetScale(1);
      // Completing the flight has just enabled the Animator, so it is switched off after that;
      // otherwise the clip would go on posing the card.
      m_animatedCardObj->Get<engine::Animator>()->SetEnabled(false);
      // All children go dark first, then ForceSkip turns the face container back on. In the
      // reverse order the face could be hidden again.
      for (Object* child : m_animatedCardObj->Children()) child->SetActive(false);
      auto& card = *m_animatedCardObj->Get<CardFaceAnimation>();
      // Without this the end of the flip could still start the flight out, although the card now
      // waits for a tap.
      card.cardAppearCallBack = nullptr;
      card.ForceSkip();
      m_nAnimationStatus = kShown;
      break;
    }
    case kShown:
      OnCardFlipDidFinished();
      m_tweenerDisappear.Complete();
      break;
    default:
      if (m_tweenerDisappear.IsActive()) {
        m_tweenerDisappear.Complete();
      } else {
        OnCardDidDisappear();
      }
      break;
  }
}

namespace {

constexpr float kTurnSeconds = 0.35f;
constexpr float kFlipLength = 3.2f;  // The face stays in sight a while before it flies back.
constexpr float kShineScale = 0.08f;

void ShowSide(Object& root, bool face) {
  if (const auto back = root.Find("cardBack")) back->SetActive(!face);
  if (const auto front = root.Find("cardFace")) front->SetActive(face);
}

}  // namespace

// The pose depends on the time alone. The back narrows until 0.35 s, the face widens until 0.7 s,
// then a half sine swells the card and lets it settle by 3.2 s. At 0.175 s the back is at half
// width, at 0.525 s the face is, and at 1.95 s the scale peaks at 1.08.
engine::AnimationClip CardFlipClip() {
  engine::AnimationClip clip;
  clip.length = kFlipLength;
  clip.pose = [](Object& root, float time) {
    const bool face = time >= kTurnSeconds;
    ShowSide(root, face);
    const float width = face ? engine::Progress(time, kTurnSeconds, 2 * kTurnSeconds)
                             : 1 - engine::Progress(time, 0, kTurnSeconds);
    const float swell =
        face ? kShineScale *
                   std::sin(engine::Progress(time, 2 * kTurnSeconds, kFlipLength) * 3.14159f)
             : 0;
    // At the turn the width reaches 0; the floor of 0.01 keeps the scale from collapsing to
    // nothing.
    root.SetScale({std::max(width, 0.01f) + swell, 1 + swell});
  };
  clip.events.push_back({kFlipLength, [](Object& root) {
                           if (const auto card = root.Get<CardFaceAnimation>())
                             card->OnCardAppear();
                         }});
  return clip;
}
