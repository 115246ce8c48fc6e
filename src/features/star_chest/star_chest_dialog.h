#pragma once

#include <array>

#include "engine/prelude.h"

// The chest with its three reward slots. Its opening clip ends in OnShowRewardOver.
class StarChestComponent : public Component {
 public:
  struct RewardInfo {
    std::string title;
    Sprite sprite;
  };
  static constexpr float kOpeningSeconds = 1.6f;

  void ShowUI();
  void OnShowRewardOver();
  // Plays the opening: the lid shakes and flies, the rewards rise out of it.
  void PlayOpening();

  std::array<Ref<Text>, 3> m_textRewardName;
  std::array<Ref<Image>, 3> m_imageRewardIcon;
  std::array<Ref<Object>, 3> goRewards;
  Ref<Object> m_goClosed;
  Ref<Object> m_goOpen;
  Ref<Object> m_goShine;
  std::vector<RewardInfo> rewardInfos;
  Action showRewardOverCallBack;
};

// Opens a full chest and shows what it held; Claim sends the rewards on their way.
class StarChestDialog : public Component {
 public:
  // A zero start shows the chest in place; any other flies it in from there.
  static void Show(Vec2 startPos, Action closeCallback);

  Ref<Button> m_buttonClaim;
  Ref<Button> m_buttonNotNow;
  Ref<Button> m_buttonUseit;
  Ref<Object> m_pos;
  Ref<StarChestComponent> m_goChestComponent;
  Vec2 m_startPos;

 private:
  void Start() override;
  void ShowBox();
  void OnClickClaim();
  void OnClickUseIt();

  Action m_closeCallback;
};

// Flies the chest's rewards away: coins to the coin bar, themes to the bag button.
class StarChestClaimingDialog : public Component {
 public:
  static constexpr float kCloseAfter = 1.1f;

  static void Show(std::array<Ref<Object>, 3> rewards);

 private:
  void Claim(std::array<Ref<Object>, 3> rewards);
};

// For a chest that is not full yet: how many stars it takes.
class StarChestWarningDialog : public Component {
 public:
  static void Show();

  Ref<Text> m_textHint;
  Ref<Button> m_buttonPlay;
  Ref<Button> m_buttonClose;

 private:
  void Start() override;
};

// What the stars over the table are for; a tap anywhere closes it.
class StarChestDirectionDialog : public Component {
 public:
  static void Show();

  Ref<Button> m_btnTap;
  std::vector<Ref<Object>> m_goAni;

 private:
  void Start() override;
};

Object& BuildStarChestDialog(Object& parent);
Object& BuildStarChestComponent(Object& parent);
Object& BuildStarChestClaimingDialog(Object& parent);
Object& BuildStarChestWarningDialog(Object& parent);
Object& BuildStarChestDirectionDialog(Object& parent);
