#pragma once

#include <array>

#include "ads/ad_types.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "framework/events/event_args.h"

// One card of the flip-card game: a prize on its face.
class UIAdRewardCard : public Component {
 public:
  using ClickCallback = std::function<void(UIAdRewardCard&)>;
  static constexpr float kFlipHalfSeconds = 0.25f;

  void SetData(int index, bool isOpen, int coins, Sprite rewardIcon, ClickCallback clickCallback);
  void Filp(float flipPosition, float delay);
  void Drift();
  void ActiveClick(bool active) { m_buttonMain->SetInteractable(active); }
  int index() const { return m_index; }
  int coins() const { return m_coins; }
  bool isOpen() const { return m_isOpen; }
  std::string DriftId() const { return "AdRewardCardAction1_" + std::to_string(m_index); }
  std::string LightId() const { return "AdRewardCardAction2_" + std::to_string(m_index); }

  Ref<Object> m_rtContent;
  Ref<Object> m_rtCardBack;
  Ref<Object> m_rtCardFront;
  Ref<Image> m_imageRewardIcon;
  Ref<Text> m_textRewardValue;
  Ref<Button> m_buttonMain;
  Ref<Image> m_imageLight;

 private:
  void Start() override;
  void ShowSide();

  bool m_isOpen = false;
  int m_coins = 0;
  int m_index = 0;
  ClickCallback m_clickCallback;
};

// Five prizes fly in, turn, are shuffled and spread; the player picks one and, after an
// interstitial, claims its coins.
class UIFlipCardDialog : public Component {
 public:
  static constexpr int kCards = 5;
  static constexpr std::array<int, 5> kAdRewardValueDefine{25, 50, 75, 100, 125};
  static constexpr std::array<std::array<int, 5>, 3> kAdRewardOrderDefine{
      {{4, 0, 2, 1, 3}, {2, 0, 1, 0, 1}, {2, 0, 0, 0, 1}}};
  static constexpr float kTappableAt = 5.4f;

  static void Show(AdId adId, Action closeCallback);
  // The prizes of cards 0 to 4 for a day with that many games claimed.
  static std::array<int, 5> PrizesFor(int claimedToday);

  Action closeCallback;
  AdId interstitialADID = AdId::HomeFlipCard;

  Ref<Object> m_rtCardsContent;
  std::array<Ref<UIAdRewardCard>, kCards> m_cards;
  std::array<Sprite, 5> m_spriteAdRewards;
  Ref<Object> m_rtTitle;
  Ref<Button> m_closeButton;
  Ref<Button> m_claimButton;
  Ref<Image> m_imageClaimMask;
  Ref<Image> m_imageClaimLight;
  Ref<Object> m_textClickHint;
  Ref<Button> m_buttonRemoveAds;
  int reward() const { return m_reward; }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ApplyOrientation(bool isPortrait);
  void Prepare();
  Routine FlyIn();
  Routine ShowTitle();
  Routine Combine();
  Routine Shuffle();
  Routine AllowPick();
  void OnClickedCard(UIAdRewardCard& card);
  void OnClaim();
  void OnClose();
  void Grow(Object& object, float delay);

  std::array<int, kCards> m_adRewards{};
  std::array<Sprite, kCards> m_usingSpriteAdRewards;
  std::array<Vec2, kCards> m_cardOriginalPositions{};
  std::array<Vec2, kCards> m_cardOriginalScales{};
  Vec2 m_titleOriginalPisition;
  int m_reward = 0;
};

// The entry to the flip-card game on the home menu and the game page, while the player has
// reached the placement's level, today's games are not used up and an interstitial is ready (or
// the ads are bought away).
class ButtonFlipCard : public Component {
 public:
  enum class Position { Home = 0, Game = 1 };
  static constexpr Vec2 FullSize(Position position) {
    return position == Position::Home ? Vec2{200, 260} : Vec2{180, 180};
  }
  static constexpr char kAttentionState[] = "attention";

  void Freeze(bool animated);

  Position position = Position::Home;
  Ref<Button> m_buttonContent;
  Ref<engine::Animator> m_animator;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  bool IsOffered() const;
  void TryToShow(bool animated);
  void Resize(bool show, bool animated);
  void ReDecide();
  void OnAdFillChanged(AdType adType);
  void OnDialogDidHide(int key, const Korva::EventArgs& param);
  void OnClick();
  void PlayAttention();

  AdId m_adId = AdId::HomeFlipCard;
  bool m_isActive = false;  // Until its tap; then folded till rebuilt.
  int m_adFillCallbackId = 0;
  Vec2 m_originalSizeDelta;
  bool m_isDoingAppearAnimation = false;
};

Object& BuildFlipCardDialog(Object& parent);
Object& BuildButtonFlipCard(Object& parent, ButtonFlipCard::Position position);
