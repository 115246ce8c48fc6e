/*
 * Runs the flip-card game from its entry button to the payout of coins. ButtonFlipCard folds or
 * unfolds by asking IsOffered, and its tap opens UIFlipCardDialog with the placement's ad id. The
 * dialog's routines start together and each waits its own fixed time, so their delays form one
 * timeline: fly in, title, gather, shuffle, pick. The dialog moves the card objects while each
 * card turns and drifts its inner content, so both can run at once. A claim raises today's count
 * before the dialog closes, and the hide message then makes the buttons decide again.
 */
#include "features/flip_card/flip_card_dialog.h"

#include <cmath>

#include "ads/ad_mgr.h"
#include "engine/core/random.h"
#include "engine/ui/layout.h"
#include "framework/events/event_system.h"
#include "framework/events/messages.h"
#include "framework/screen/orientation.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "game/win/win_offers.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/ad_info.h"
#include "platform/records/s3_config.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "store/iap/iap_mgr.h"
#include "ui/ui_mgr.h"

namespace {

// Seconds each slot waits in FlyIn; the longest puts the end of the flight at 0.1 + 0.5 + 0.55 =
// 1.15 s after Start.
constexpr std::array<float, 5> kAppearDelay{0.5f, 0.1f, 0.3f, 0.1f, 0.3f};
constexpr std::array<float, 5> kCombineDelay{0, 0.2f, 0.4f, 0.6f, 0.8f};
constexpr std::array<float, 5> kSeparateDelay{0, 0.1f, 0.3f, 0.2f, 0.4f};
// Portrait has two cards above, one in the middle and two below; landscape has one shallow arch.
// The array index is the slot.
constexpr std::array<Vec2, 5> kPosPortrait{Vec2{-300, 230}, Vec2{300, 230}, Vec2{0, 0},
                                           Vec2{-300, -230}, Vec2{300, -230}};
constexpr std::array<Vec2, 5> kPosLandScape{Vec2{-600, -130}, Vec2{-300, -50}, Vec2{0, 0},
                                            Vec2{300, -50}, Vec2{600, -130}};
constexpr std::array<float, 5> kCombineFlip{0.5f, 0.9f, 0.1f, 0.1f, 0.9f};
// The corners of a square 8 units wide. The last repeats the first, so a drifting card rests there
// for one step.
constexpr std::array<Vec2, 5> kDriftPoints{Vec2{4, 4}, Vec2{4, -4}, Vec2{-4, -4}, Vec2{-4, 4},
                                           Vec2{4, 4}};
constexpr float kGrowSeconds = 0.3f;
constexpr Vec2 kTitleNarrow{260, 123};
constexpr Vec2 kTitleWide{600, 123};
constexpr float kMaskAlpha = 0.5f;
constexpr Vec2 kPickedAt{0, 60};
constexpr float kPickedScale = 1.2f;
constexpr float kSizeSeconds = 0.3f;
constexpr float kAttentionRest = 6;

AdInfo& adInfo() { return DataMgr::S().adInfo(); }

// The id comes from position and direction alone, so Resize can kill a tween without keeping a
// handle to it. Buttons at the same position share these ids.
std::string TweenIdOf(ButtonFlipCard::Position position, bool appear) {
  return std::string(position == ButtonFlipCard::Position::Home ? "Home" : "Game") +
         (appear ? "ButtonFlipCardAppear" : "ButtonFlipCardDisppear");
}

}  // namespace

// A card.

void UIAdRewardCard::Start() {
  // Taps stay off until the dialog's AllowPick turns them on.
  m_buttonMain->SetInteractable(false);
  m_buttonMain->onClick.Add(this, [this] {
    // The first leg of the drift and its endless loop share this id, so one kill stops both before
    // the dialog turns the card.
    tween::Kill(DriftId());
    if (m_clickCallback) m_clickCallback(*this);
  });
  m_imageLight->object().SetActive(false);
}

void UIAdRewardCard::SetData(int index, bool isOpen, int coins, Sprite rewardIcon,
                             ClickCallback clickCallback) {
  // The index ties the card to its prize: Shuffle reorders the dialog's array but leaves this
  // number alone, and OnClickedCard looks up the reward by it.
  m_index = index;
  m_isOpen = isOpen;
  m_coins = coins;
  m_imageRewardIcon->SetSprite(std::move(rewardIcon));
  m_textRewardValue->SetText(std::to_string(coins));
  m_clickCallback = std::move(clickCallback);
  ShowSide();
}

void UIAdRewardCard::ShowSide() {
  m_rtCardBack->SetActive(!m_isOpen);
  m_rtCardFront->SetActive(m_isOpen);
}

// The card narrows to an edge, shows its other side and widens again. It turns about the line
// at `flipPosition` of its height, which stays in place.
void UIAdRewardCard::Filp(float flipPosition, float delay) {
  Object& content = *m_rtContent;
  const float height = content.Size().y;
  // Moving the pivot alone would displace the card, so the anchored position makes up the
  // difference. Going from 0.5 to 0.9 on a card 330 high at scale 1 gives 0.4 * 330 = 132 upwards.
  const float shift = (flipPosition - content.Pivot().y) * height * content.Scale().y;
  content.SetPivot({0.5f, flipPosition});
  content.SetAnchoredPosition(content.AnchoredPosition() + Vec2{0, shift});
  // The side changes between the halves, at a fifth of the height. A flip toggles whichever side
  // is up, so the callers must keep count: face down at first, up after FlyIn, down in Combine, up
  // again after the pick.
  engine::Sequence(*this)
      .AppendInterval(delay)
      .Append(tween::ScaleY(content, 0.2f, kFlipHalfSeconds).SetEase(Ease::InSine))
      .InsertCallback(delay + 0.1f, [] { SFXMgr::S().Effect(EffectSound::FlipADCard); })
      .AppendCallback([this] {
        m_isOpen = !m_isOpen;
        ShowSide();
      })
      .Append(tween::ScaleY(content, 1, kFlipHalfSeconds).SetEase(Ease::OutSine));
}

void UIAdRewardCard::Drift() {
  Object& content = *m_rtContent;
  // The flip in Combine may leave the pivot near an edge with an offset to match. Both are reset
  // because the drift points are measured from the centre.
  content.SetPivot({0.5f, 0.5f});
  content.SetAnchoredPosition({});
  // The leg from the centre to the first corner takes about 0.92 s, and the loop is delayed by the
  // same time. Its five legs end where they began, so repeats join without a jump: card 2 visits
  // points 3, 4, 0, 1 and 2.
  const int first = m_index % 5;
  const float firstSeconds = std::sqrt(2.0f) * 1.3f * 0.5f;
  tween::MoveAnchored(content, kDriftPoints[first], firstSeconds)
      .SetEase(Ease::InSine)
      .SetId(DriftId());
  engine::Sequence loop(*this);
  for (int step = 1; step <= 5; ++step) {
    loop.Append(
        tween::MoveAnchored(content, kDriftPoints[(first + step) % 5], 1).SetEase(Ease::Linear));
  }
  loop.SetDelay(firstSeconds).SetLoops(engine::kForever).SetId(DriftId());
}

// The dialog.

std::array<int, 5> UIFlipCardDialog::PrizesFor(int claimedToday) {
  // The rows repeat every three claimed games, and a negative count reads as zero. With 4 claimed,
  // row 1 holds tiers 2, 0, 1, 0, 1, so the cards are worth 75, 25, 50, 25 and 50. Awake picks its
  // row by the same formula, so the two must change together.
  const auto& row = kAdRewardOrderDefine[static_cast<size_t>(std::max(0, claimedToday) % 3)];
  std::array<int, 5> prizes{};
  for (int i = 0; i < kCards; ++i) prizes[i] = kAdRewardValueDefine[row[i]];
  return prizes;
}

void UIFlipCardDialog::Show(AdId adId, Action closeCallback) {
  // The lambda refers to the parameters and moves the callback out, so it has to run before Show
  // returns and only once.
  OpenDialog<UIFlipCardDialog>(UIDialogName::FlipCardDialog, [&](UIFlipCardDialog& dialog) {
    dialog.interstitialADID = adId;
    dialog.closeCallback = std::move(closeCallback);
  });
}

void UIFlipCardDialog::Awake() {
  // The count is read once, before Start deals the prizes, so raising it in OnClaim does not alter
  // the cards on the table.
  const int claimed = adInfo().todayFlipCardCount();
  const auto& row = kAdRewardOrderDefine[static_cast<size_t>(std::max(0, claimed) % 3)];
  for (int i = 0; i < kCards; ++i) {
    m_adRewards[i] = kAdRewardValueDefine[row[i]];
    m_usingSpriteAdRewards[i] = m_spriteAdRewards[row[i]];
  }
}

void UIFlipCardDialog::Start() {
  for (int i = 0; i < kCards; ++i) {
    m_cards[i]->SetData(i, false, m_adRewards[i], m_usingSpriteAdRewards[i],
                        [this](UIAdRewardCard& card) { OnClickedCard(card); });
  }
  OrientationMgr& orientation = *OrientationMgr::S();
  orientation.onOrientationChanged.Add(this, &UIFlipCardDialog::ApplyOrientation);
  // Fills m_cardOriginalPositions, from which Prepare takes the starting points, so it has to come
  // first.
  ApplyOrientation(orientation.isPortrait());
  Prepare();
  // All five count from this moment, so a longer step must be checked against the next one:
  // Combine's last move ends at 3 + 0.8 + 0.5 = 4.3 s, just when Shuffle begins.
  StartRoutine(FlyIn());
  StartRoutine(ShowTitle());
  StartRoutine(Combine());
  StartRoutine(Shuffle());
  StartRoutine(AllowPick());
}

// A turn of the screen puts the cards at once where that orientation lays them out.
void UIFlipCardDialog::ApplyOrientation(bool isPortrait) {
  // Positions belong to slots. Shuffle reorders m_cards, so index i is a card's present place and
  // a turn of the screen keeps the shuffled order.
  const auto& positions = isPortrait ? kPosPortrait : kPosLandScape;
  for (int i = 0; i < kCards; ++i) {
    Object& card = m_cards[i]->object();
    // A running move would otherwise carry the card on to its place in the old layout.
    tween::Kill(card);
    card.SetAnchoredPosition(positions[i]);
    m_cardOriginalPositions[i] = positions[i];
  }
}

void UIFlipCardDialog::OnDestroy() {
  if (const auto orientation = OrientationMgr::S()) {
    orientation->onOrientationChanged.RemoveAll(this);
  }
}

void UIFlipCardDialog::Prepare() {
  const float h = Utils::GetCanvasSize().y;
  const auto& layout = m_cardOriginalPositions;
  // Card 0 starts in the middle, the others at the top or bottom edge in the column of another
  // slot. In portrait, card 1 starts at (-300, h / 2) and lands at (300, 230).
  const std::array<Vec2, kCards> starts{Vec2{0, 0}, Vec2{layout[0].x, h / 2},
                                        Vec2{layout[3].x, -h / 2}, Vec2{layout[4].x, -h / 2},
                                        Vec2{layout[1].x, h / 2}};
  for (int i = 0; i < kCards; ++i) {
    Object& card = m_cards[i]->object();
    // Saved before the scale is zeroed below, since FlyIn grows the card back to it.
    m_cardOriginalScales[i] = card.Scale();
    card.SetAnchoredPosition(starts[i]);
    card.SetScale(0);
    card.SetRotation({0, 0, 180});
  }
  Object& title = *m_rtTitle;
  title.SetActive(false);
  // Read before the title is parked at the top, because ShowTitle slides it back to this place.
  m_titleOriginalPisition = title.AnchoredPosition();
  title.SetAnchoredPosition({m_titleOriginalPisition.x, h / 2 + kTitleNarrow.y / 2});
  title.SetSizeDelta(kTitleNarrow);
  for (Object* hidden : {&m_closeButton->object(), &m_claimButton->object(), m_textClickHint.Get(),
                         &m_buttonRemoveAds->object()}) {
    hidden->SetActive(false);
    hidden->SetScale(0);
  }
  m_closeButton->onClick.Add(this, &UIFlipCardDialog::OnClose);
  m_claimButton->onClick.Add(this, &UIFlipCardDialog::OnClaim);
  m_imageClaimMask->object().SetActive(false);
  m_imageClaimMask->SetColor(Color{0, 0, 0, 0});
}

// Brings in something that Prepare has hidden. The object is active at once but stays at zero
// scale until the delay is over.
void UIFlipCardDialog::Grow(Object& object, float delay) {
  object.SetActive(true);
  object.SetScale(0);
  tween::Scale(object, 1, kGrowSeconds).SetEase(Ease::InOutQuad).SetDelay(delay);
}

Routine UIFlipCardDialog::FlyIn() {
  co_await Seconds(0.1f);
  for (int i = 0; i < kCards; ++i) {
    Object& card = m_cards[i]->object();
    const Ref<UIAdRewardCard> rewardCard = m_cards[i];
    tween::Scale(card, m_cardOriginalScales[i], 0.5f)
        .SetEase(Ease::InOutSine)
        .SetDelay(kAppearDelay[i]);
    tween::MoveAnchored(card, m_cardOriginalPositions[i], 0.55f)
        .SetEase(Ease::InOutSine)
        .SetDelay(kAppearDelay[i]);
    // Each card turns face up on landing. The last lands at 0.1 + 0.5 + 0.5 = 1.1 s and is open by
    // 1.6 s, which leaves the prizes in view until Combine starts at 3 s.
    tween::Rotate(card, {}, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetDelay(kAppearDelay[i])
        .OnComplete([rewardCard] {
          if (rewardCard) rewardCard->Filp(0.5f, 0);
        });
  }
}

Routine UIFlipCardDialog::ShowTitle() {
  co_await Seconds(1.4f);
  Object& title = *m_rtTitle;
  title.SetActive(true);
  title.SetScale({0.5f, 1});
  tween::MoveAnchored(title, m_titleOriginalPisition, 0.5f).SetEase(Ease::OutBack);
  tween::Resize(title, kTitleWide, 0.35f).SetEase(Ease::InOutSine).SetDelay(0.9f);
  tween::Scale(title, 1, 0.45f).SetEase(Ease::OutBack).SetDelay(0.9f);
  Grow(m_closeButton->object(), 1);
}

Routine UIFlipCardDialog::Combine() {
  co_await Seconds(3);
  for (int i = 0; i < kCards; ++i) {
    const Ref<UIAdRewardCard> card = m_cards[i];
    tween::MoveAnchored(card->object(), {}, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetDelay(kCombineDelay[i])
        .OnStart([card, i] {
          if (card) card->Filp(kCombineFlip[i], 0);
        });
  }
}

Routine UIFlipCardDialog::Shuffle() {
  co_await Seconds(4.3f);
  for (int i = 0; i < kCards; ++i) {
    // Only the array changes here; the next loop sends each card to its new slot. The random
    // number indexes the array, so it must stay below kCards.
    std::swap(m_cards[i], m_cards[engine::Random::Shared().Range(0, kCards)]);
  }
  for (int j = 0; j < kCards; ++j) {
    const Ref<UIAdRewardCard> card = m_cards[j];
    tween::MoveAnchored(card->object(), m_cardOriginalPositions[j], 0.6f)
        .SetEase(Ease::InOutQuart)
        .SetDelay(kSeparateDelay[j])
        .OnComplete([card] {
          if (card) card->Drift();
        });
  }
  SFXMgr::S().Effect(EffectSound::DealADCards);
}

Routine UIFlipCardDialog::AllowPick() {
  // The last card reaches its slot at 4.3 + 0.4 + 0.6 = 5.3 s, so picking opens 0.1 s after all
  // are in place.
  co_await Seconds(kTappableAt);
  Grow(*m_textClickHint, 0);
  for (const Ref<UIAdRewardCard>& card : m_cards) card->ActiveClick(true);
}

void UIFlipCardDialog::OnClickedCard(UIAdRewardCard& picked) {
  tween::Scale(*m_textClickHint, 0, kGrowSeconds).SetEase(Ease::InOutQuad).OnComplete([this] {
    m_textClickHint->SetActive(false);
  });
  // One pick per game: the picked card is switched off along with the others.
  for (const Ref<UIAdRewardCard>& card : m_cards) card->ActiveClick(false);
  for (int slot = 0; slot < kCards; ++slot) {
    if (m_cards[slot].Get() == &picked) continue;
    // The other cards turn up one after another in slot order, from 0.65 s for slot 0 to 1.25 s
    // for slot 4.
    m_cards[slot]->Filp(0.5f, 0.5f + 0.15f * static_cast<float>(slot + 1));
  }
  // Only remembered here; OnClaim pays it out.
  m_reward = m_adRewards[picked.index()];

  Image& mask = *m_imageClaimMask;
  mask.object().SetActive(true);
  tween::Tint(mask, Color{0, 0, 0, kMaskAlpha}, 0.3f);
  Object& card = picked.object();
  // Taken before the change of parent and put back after it, so the card does not jump. Its target
  // kPickedAt is then measured within the mask, where the rays are centred on the same point.
  const Vec2 at = card.WorldPosition();
  card.SetParent(mask.object());
  card.SetWorldPosition(at);
  tween::MoveAnchored(card, kPickedAt, 0.3f).SetEase(Ease::InOutSine).SetDelay(0.2f);
  tween::Scale(card, kPickedScale, 0.3f).SetEase(Ease::InOutSine).SetDelay(0.2f);
  picked.Filp(0.5f, 0);
  const Ref<UIAdRewardCard> pickedRef = picked;
  // The turn takes two halves of 0.25 s, so the glow comes on just after it. The card may be gone
  // by then or when the fade ends, hence both tests.
  After(0.51f, [pickedRef] {
    if (!pickedRef) return;
    Image& light = *pickedRef->m_imageLight;
    light.object().SetActive(true);
    light.SetColor(Color{1, 1, 1, 0});
    tween::Fade(light, 1, 1).OnComplete([pickedRef] {
      if (!pickedRef) return;
      tween::Fade(*pickedRef->m_imageLight, 0.5f, 1)
          .SetEase(Ease::Linear)
          .SetLoops(engine::kForever, engine::Loop::Yoyo)
          .SetId(pickedRef->LightId());
    });
  });

  Object& claim = m_claimButton->object();
  claim.SetActive(true);
  claim.SetScale(0);
  // The interstitial is tied to the start of this growth, 0.6 s after the pick, so it comes before
  // the claim. Grow returns no tween to hang that on.
  tween::Scale(claim, 1, kGrowSeconds).SetEase(Ease::InOutQuad).SetDelay(0.6f).OnStart([this] {
    ADMgr::S().ShowInterstitialAD(interstitialADID, 0.3f);
  });
  if (!KVJni::IsIAPNoAD() && DataMgr::S().s3Config().GetRemoveAdsButtonIsActive()) {
    Grow(m_buttonRemoveAds->object(), 1.1f);
  }
  m_imageClaimLight->object().SetActive(true);
  m_imageClaimLight->SetColor(Color{1, 1, 1, 0});
  tween::Fade(*m_imageClaimLight, 1, 0.5f).SetDelay(0.4f);
  // OnClose pays nothing, so its button goes once a prize has been picked.
  m_closeButton->object().SetActive(false);
}

void UIFlipCardDialog::OnClaim() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  // The count must rise before the dialog closes: the entry buttons ask IsOffered when the hide
  // message arrives and have to see this game included.
  adInfo().SetTodayFlipCardCount(Utils::NextCount(adInfo().todayFlipCardCount()));
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + m_reward);
  // Held in a local because it runs only after the dialog has been told to close.
  Action callback = std::move(closeCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::FlipCardDialog);
  UIMgr::S().AddCoins(m_reward, {}, {}, true);
  if (callback) callback();
}

void UIFlipCardDialog::OnClose() {
  // Leaving without a claim still runs the callback, but it neither counts the game nor pays
  // coins.
  engine::RunOnce(closeCallback);
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::FlipCardDialog);
}

// The entry button.

void ButtonFlipCard::Start() {
  m_originalSizeDelta = FullSize(position);
  m_adId = position == Position::Home ? AdId::HomeFlipCard : AdId::GameFlipCard;
  m_adFillCallbackId = ADMgr::S().AddAdFillChangedListener(this, &ButtonFlipCard::OnAdFillChanged);
  // Without ads the games need no interstitial, so a fresh button would show.
  IAPMgr::S().eventPurchaseSuccessed.Add(this, [this](const IAPData& data) {
    if (IsNoADBundle(data)) ReDecide();
  });
  DataMgr::S().eventNewDay.Add(this, &ButtonFlipCard::ReDecide);
  Korva::EventSystem::S().Register(UIPageMessage::UIDialogDidHide, this,
                                   &ButtonFlipCard::OnDialogDidHide);
  m_buttonContent->onClick.Add(this, &ButtonFlipCard::OnClick);
  // Folding first gives TryToShow a zero width, so it cannot mistake the button for one already
  // shown. ReDecide ignores events until m_isActive is set.
  Resize(false, false);
  m_isActive = true;
  TryToShow(false);
}

void ButtonFlipCard::OnDestroy() {
  ADMgr::S().RemoveAdFillChangedListener(m_adFillCallbackId);
  IAPMgr::S().eventPurchaseSuccessed.RemoveAll(this);
  Korva::EventSystem::S().UnRegister(UIPageMessage::UIDialogDidHide, this,
                                     &ButtonFlipCard::OnDialogDidHide);
  CancelCalls();
}

void ButtonFlipCard::Update() {
  // The width changes from frame to frame during the animation, and the neighbours in the parent's
  // layout have to follow it.
  if (m_isDoingAppearAnimation) engine::ArrangeNow(*object().Parent());
}

void ButtonFlipCard::OnApplicationPause(bool paused) {
  if (!paused && object().Parent()) engine::ArrangeNow(*object().Parent());
}

// Asked whenever a button may show or open, and again when a game is claimed through either
// button, when an interstitial comes or its cool-down ends, when the ads are bought away and
// when the day turns, so that each counts at once.
bool ButtonFlipCard::IsOffered() const {
  ADMgr& ads = ADMgr::S();
  // The daily limit is exclusive: with a maximum of 3, counts 0 to 2 are offered. Once the ads are
  // bought away, no interstitial is asked for.
  return ads.HasReachedOpenLevel(m_adId) &&
         adInfo().todayFlipCardCount() < DataMgr::S().s3Config().GetOneDayMaxFlipCardCount() &&
         (KVJni::IsIAPNoAD() || ads.AskForAnInterstitial(m_adId, false));
}

void ButtonFlipCard::TryToShow(bool animated) {
  if (!IsOffered()) return Resize(false, animated);
  // Already unfolded, so a repeated event neither replays the growth nor starts a second attention
  // cycle.
  if (m_buttonContent->object().IsActive() && object().SizeDelta().x > 0) return;
  Resize(true, animated);
  if (position == Position::Home) PlayAttention();
}

void ButtonFlipCard::PlayAttention() {
  if (!m_animator) return;
  m_animator->Play(kAttentionState);
  // The method schedules itself again: a clip of 1 s and a rest of 6 s make 7 s between starts.
  // CancelCalls breaks the chain.
  After(m_animator->ClipLength(kAttentionState) + kAttentionRest, [this] { PlayAttention(); });
}

void ButtonFlipCard::Resize(bool show, bool animated) {
  // Both directions are stopped, so a reversal halfway does not leave two tweens setting the same
  // size.
  tween::Kill(TweenIdOf(position, true));
  tween::Kill(TweenIdOf(position, false));
  Object& content = m_buttonContent->object();
  // Freeze is public and may come before Start has stored the size; the placement's full size is
  // used then.
  const Vec2 full = m_originalSizeDelta == Vec2{} ? FullSize(position) : m_originalSizeDelta;
  // Only the width folds away: the home button goes between 200 by 260 and 0 by 260.
  const Vec2 collapsed{0, full.y};
  if (!animated) {
    content.SetActive(show);
    m_buttonContent->SetInteractable(show);
    object().SetSizeDelta(show ? full : collapsed);
    content.SetScale(show ? 1 : 0);
    if (object().Parent()) engine::ArrangeNow(*object().Parent());
    return;
  }
  if (object().SizeDelta() == (show ? full : collapsed)) return;
  m_isDoingAppearAnimation = true;
  m_buttonContent->SetInteractable(false);
  content.SetActive(true);
  object().SetSizeDelta(show ? collapsed : full);
  tween::Resize(object(), show ? full : collapsed, kSizeSeconds).SetId(TweenIdOf(position, show));
  content.SetScale(show ? 0 : 1);
  tween::Scale(content, show ? 1 : 0, kSizeSeconds)
      .SetId(TweenIdOf(position, show))
      .SetOwner(*this)
      .OnComplete([this, show] {
        // Ends the layout pass in Update. Taps return only if the button has unfolded; a folded
        // one is switched off entirely.
        m_isDoingAppearAnimation = false;
        m_buttonContent->SetInteractable(show);
        if (!show) m_buttonContent->object().SetActive(false);
      });
}

// A button folded by its own tap stays so until its screen is built again.
void ButtonFlipCard::ReDecide() {
  if (m_isActive) TryToShow(true);
}

// A fill, or the end of the interstitials' cool-down.
void ButtonFlipCard::OnAdFillChanged(AdType adType) {
  if (adType == AdType::Interstitial) ReDecide();
}

// A claimed game counts against every button, not only the one that opened it.
void ButtonFlipCard::OnDialogDidHide(int, const Korva::EventArgs& param) {
  if (param.Get<UIDialogName>(0) == UIDialogName::FlipCardDialog) ReDecide();
}

void ButtonFlipCard::OnClick() {
  // The offer can lapse between showing and tapping. TryToShow then asks again and folds the
  // button.
  if (!IsOffered()) return TryToShow(true);
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  // Cleared before the dialog opens, so its hide message cannot unfold this button again. The
  // attention cycle goes on until the dialog runs the callback below.
  m_isActive = false;
  Resize(false, true);
  UIFlipCardDialog::Show(m_adId, Guard([this] {
                           CancelCalls();
                           if (m_animator) m_animator->Stop();
                         }));
}

// Folds the button for the rest of its life: m_isActive is set only in Start, so later fills,
// purchases or new days do not bring it back.
void ButtonFlipCard::Freeze(bool animated) {
  CancelCalls();
  m_isActive = false;
  Resize(false, animated);
}
