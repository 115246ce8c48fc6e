/*
 * Draws one card and animates it between two states. ReloadCard paints it from cardInfo and a
 * theme. For a move, the caller takes a snapshot, puts the card in its final place and calls
 * SaveCurrentUIStatus; DoChangeUIStatusAnimation then shows the snapshot again and InsertChanges
 * adds tweens for what differs from the saved status. The transitions share m_animationSeq, which
 * is killed before a new one is built.
 */
#include "cardgame/view/card_ui.h"

#include "cardgame/data/data_mgr.h"
#include "cardgame/view/card_template.h"
#include "framework/sound/haptic_mgr.h"
#include "framework/sound/sfx_mgr.h"

namespace CardGame {
namespace {

constexpr float kDisabledAlpha = 0.3f;
constexpr float kPauseAfterFade = 0.3f;
constexpr Angles kEdgeOn{0, 85, 0};
constexpr tween::ShakeOptions kShake{.strength = 20, .vibrato = 20, .randomness = 90, .snap = true};

// Parent and order are left out: a card that changes only those has nothing to animate, and is
// simply hung under its final parent.
bool LooksTheSame(const CardUI::CardUIStatus& a, const CardUI::CardUIStatus& b) {
  return a.faceUp == b.faceUp && a.worldRotation == b.worldRotation &&
         a.alphaDisable == b.alphaDisable && a.alpha == b.alpha &&
         Approximately(a.localScale, b.localScale) &&
         Approximately(a.worldPosition, b.worldPosition);
}

Sprite MainPicture(const CardFaceTheme::CardSuit& pictures, const Card& card) {
  // Counted from the Jack: VJ gives 0, and lower values are negative and show the suit sign
  // instead. Only the black list is tested for being empty, so a theme with court pictures must
  // fill the red one as well, or at() throws.
  const int court = static_cast<int>(card.value) - static_cast<int>(Card::Value::VJ);
  if (court < 0 || pictures.headBlackResources.empty()) {
    return pictures.mainSuitResources.at(static_cast<int>(card.suit));
  }
  return (card.IsRed() ? pictures.headRedResources : pictures.headBlackResources).at(court);
}

}  // namespace

void CardUI::Awake() {
  m_button->onClick.Add(this, &CardUI::OnClickCard);
  m_button->onBeginDrag.Add(this, &CardUI::OnBeginDrag);
  m_button->onEndDrag.Add(this, &CardUI::OnEndDrag);
}

void CardUI::Start() {
  if (!m_isUseUI) ReloadCard();
}

void CardUI::Notify(const Callback& callback) {
  if (callback) callback(*this);
}

void CardUI::ReloadCard(const CardFaceTheme* cardFace, const CardBackTheme* cardBack) {
  DataMgr& data = DataMgr::S();
  m_imageCardBack->SetSprite((cardBack ? *cardBack : data.GetUsingCardBackTheme()).resource);
  // A card without info, or whose round is gone, turns its back up here and keeps its rotation and
  // alphas.
  SetFaceUp(cardInfo && cardInfo->faceUp);
  if (!cardInfo) return;

  if (m_imageDisable) m_imageDisable->SetAlpha(cardInfo->beCanTouch ? 0 : kDisabledAlpha);
  // A transition that was stopped midway can leave the card turned or faded, so both are reset
  // before the face is drawn.
  object().SetRotation({});
  for (const Ref<Image>& image : AllImages()) image->SetAlpha(1);
  DrawFace(cardFace ? *cardFace : data.GetUsingCardFaceTheme(cardInfo->index()));
}

void CardUI::DrawFace(const CardFaceTheme& theme) {
  const Card& card = *cardInfo;
  const bool large = DataMgr::S().settings().cardSize == Setting::CardSize::Large;
  const Color ink = card.IsRed() ? theme.cardColor.redColor : theme.cardColor.blackColor;
  const auto& ranks = large ? theme.cardNumLarge.resources : theme.cardNum.resources;
  const auto& suits =
      large ? theme.cardSuitLarge.subSuitResources : theme.cardSuit.subSuitResources;

  m_imageCardFront->SetSprite(theme.cardFace.resource);
  m_imageCardNum->SetSprite(ranks.at(static_cast<int>(card.value)));
  m_imageCardNum->SetColor(ink);
  m_imageCardSubSuit->SetSprite(suits.at(static_cast<int>(card.suit)));
  // White leaves the sprite's own colours as they are; the large sign is tinted like the rank.
  m_imageCardSubSuit->SetColor(large ? ink : engine::kWhite);
  m_imageCardMainSuit->SetSprite(MainPicture(theme.cardSuit, card));
  ArrangeCardFace(*this, large);
}

void CardUI::PresentSpecifiedThemeAndInfo(const CardFaceTheme* theme, const Card& info) {
  // cardInfo points into this copy and names the view as its owner, so the copy has to be made
  // first and stays valid as long as the view.
  m_previewCard = info;
  cardInfo = {*m_previewCard, *this};
  m_button->SetInteractable(false);
  ReloadCard(theme);
}

void CardUI::CopyFromAnother(const CardUI& another) {
  cardInfo = another.cardInfo;
  ReloadCard();
  object().SetWorldPosition(another.object().WorldPosition());
}

void CardUI::SetFaceUp(bool isUp) {
  m_imageCardFront->object().SetActive(isUp);
  m_imageCardBack->object().SetActive(!isUp);
}

// The shade is not among them: it has its own alpha in the status, and fading it in with the rest
// would darken the card.
std::array<Ref<Image>, 5> CardUI::AllImages() const {
  return {m_imageCardBack, m_imageCardFront, m_imageCardNum, m_imageCardMainSuit,
          m_imageCardSubSuit};
}

// The front's alpha stands for all five images, which ShowStatus and InsertFade set alike.
CardUI::CardUIStatus CardUI::GetCurrentUIStatus() const {
  return {.parent = object().Parent(),
          .worldPosition = object().WorldPosition(),
          .worldRotation = object().WorldRotation(),
          .localScale = object().Scale(),
          .order = object().SiblingIndex(),
          .faceUp = m_imageCardFront->object().IsActive(),
          .alphaDisable = m_imageDisable ? m_imageDisable->Alpha() : 0,
          .alpha = m_imageCardFront->Alpha()};
}

void CardUI::RevertToRealStatus() {
  // Nothing has been saved yet, or the saved parent is gone.
  if (!m_realUIStatus.parent) return;
  // The parent goes first, because the saved scale is relative to it.
  SetToParent(*m_realUIStatus.parent);
  ShowStatus(m_realUIStatus);
}

// Everything but the place in the hierarchy.
void CardUI::ShowStatus(const CardUIStatus& status) {
  object().SetWorldPosition(status.worldPosition);
  object().SetWorldRotation(status.worldRotation);
  object().SetScale(status.localScale);
  SetFaceUp(status.faceUp);
  if (m_imageDisable) m_imageDisable->SetAlpha(status.alphaDisable);
  for (const Ref<Image>& image : AllImages()) image->SetAlpha(status.alpha);
}

Sequence CardUI::RestartSequence() {
  m_animationSeq.Kill();
  return m_animationSeq = Sequence(*this);
}

// With `keepStatus` the card stays where the transition left it; otherwise it jumps to its real
// status. A card at rest is not touched, even if it is away from that status.
void CardUI::CancelAnimation(bool keepStatus) {
  if (!m_animationSeq.IsActive()) return;
  m_animationSeq.Kill();
  if (!keepStatus) RevertToRealStatus();
}

void CardUI::DoShakeAnimation(float duration, Action finishedCallback) {
  SFXMgr::S().Game(GameSound::Error);
  HapticMgr::S().Occurre(HapticType::Error);
  RestartSequence()
      .Append(tween::Shake(object(), duration, kShake))
      .OnComplete(std::move(finishedCallback));
}

void CardUI::DoFadeAnimation(bool fadeIn, float duration, Action finishedCallback) {
  RestartSequence().OnComplete(std::move(finishedCallback));
  InsertFade(0, fadeIn ? 1 : 0, duration);
  // The pause is part of the sequence, so a fade of 0.5 s calls back after 0.8 s.
  m_animationSeq.AppendInterval(kPauseAfterFade);
}

void CardUI::InsertFade(float time, float alpha, float duration) {
  for (const Ref<Image>& image : AllImages()) {
    m_animationSeq.Insert(time, tween::Fade(*image, alpha, duration));
  }
}

void CardUI::DoChangeUIStatusAnimation(const CardUIStatus& from, Object& topParent, float duration,
                                       Callback finishedCallback, float delay) {
  m_animationSeq.Kill();
  // The parent is captured now, so a status saved during the transition does not change where this
  // one ends.
  const auto arrive = [this, parent = m_realUIStatus.parent,
                       callback = std::move(finishedCallback)] {
    if (parent) SetToParent(*parent);
    Notify(callback);
  };
  if (LooksTheSame(from, m_realUIStatus)) return arrive();

  ShowStatus(from);
  RestartSequence().OnComplete(arrive);
  if (from.parent != m_realUIStatus.parent) {
    const auto lift = [this, top = Ref<Object>(topParent)] { SetToParent(*top); };
    // A delayed card stays under its present parent until its own move begins. The world position
    // is kept, so the lift itself does not move it.
    delay > 0 ? void(m_animationSeq.InsertCallback(delay, lift)) : lift();
  }
  InsertChanges(from, duration, delay);
}

void CardUI::InsertChanges(const CardUIStatus& from, float duration, float delay) {
  const CardUIStatus& to = m_realUIStatus;
  const auto insert = [&](Tween change) { m_animationSeq.Insert(delay, change); };

  if (from.faceUp != to.faceUp) {
    // A flip turns the card almost edge-on, swaps the faces there and turns it on to its final
    // rotation. With a delay of 0.1 and a duration of 0.4, the swap comes at 0.3 and the end at
    // 0.5. The second half also covers any change of rotation, hence the `else` below.
    const float half = duration / 2;
    insert(tween::Rotate(object(), kEdgeOn, half));
    m_animationSeq.InsertCallback(delay + half, [this, up = to.faceUp] { SetFaceUp(up); })
        .Insert(delay + half, tween::Rotate(object(), to.worldRotation, half));
  } else if (from.worldRotation != to.worldRotation) {
    insert(tween::Rotate(object(), to.worldRotation, duration));
  }
  if (m_imageDisable && from.alphaDisable != to.alphaDisable) {
    insert(tween::Fade(*m_imageDisable, to.alphaDisable, duration));
  }
  if (from.localScale != to.localScale) insert(tween::Scale(object(), to.localScale, duration));
  if (from.worldPosition != to.worldPosition)
    insert(tween::Move(object(), to.worldPosition, duration));
  if (from.alpha != to.alpha) InsertFade(delay, to.alpha, duration);
}

void CardUI::DoTurnUpAnimation(float duration, Callback finishedCallback) {
  // The snapshot must be taken before the front is shown, so that it differs from the saved status
  // in faceUp. The parent is the same in both, so the card is not lifted. A card that is already
  // face up calls back at once.
  const CardUIStatus from = GetCurrentUIStatus();
  SetFaceUp(true);
  SaveCurrentUIStatus();
  DoChangeUIStatusAnimation(from, *from.parent, duration, std::move(finishedCallback));
}

void ChainCards(const CardUIs& run) {
  // Starts at the second card, so a run of none or one is left alone. In a run of three, the third
  // hangs under the second and the second under the first.
  for (size_t i = 1; i < run.size(); ++i) run[i]->SetToParent(run[i - 1]->object());
}

void StopCards(const CardUIs& cards) {
  for (const Ref<CardUI>& card : cards) card->CancelAnimation(true);
}

}  // namespace CardGame
