#pragma once

#include "ads/ad_types.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"

struct IAPData;

// Coins for a rewarded video, with a countdown to the next one. It gives way to the spin button.
class ButtonWatchVideo : public Component {
 public:
  enum class Position { Home, Game };

  static constexpr char kAttentionState[] = "WatchVideo";

  static constexpr Vec2 FullSize(Position position) {
    return position == Position::Home ? Vec2{200, 260} : Vec2{180, 180};
  }

  void Active(bool animated);
  void Freeze(bool animated);
  void ShowButton(bool animated, bool forceShow);
  void RefreshButton();
  void Appear(bool animated);
  void Disappear(bool animated);
  void PlayAnimation();
  void StopAnimation();
  void Relayout();

  Position position = Position::Home;
  Ref<Button> m_buttonContent;
  Ref<Object> m_goWatchVideoEnable;
  Ref<Object> m_goWatchVideoDisable;
  Ref<Text> m_textCountdown;
  Ref<Text> m_textReward;
  Ref<Object> m_goRedHint;
  Ref<engine::Animator> m_animator;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  bool IsHome() const { return position == Position::Home; }
  AdId adId() const { return IsHome() ? AdId::HomeWatchVideo : AdId::GameWatchVideo; }
  Object& content() const { return m_buttonContent->object(); }
  void ShowCountdown(int seconds);
  void SetGrowth(float growth);
  void Grow(float from, float to, bool animated, Action done);

  void OnClick();
  void videoDismiss(bool result, AdType adType);
  void OnAdFillChanged(AdType adType);
  void OnLuckySpinButtonAppear();
  void OnLuckySpinButtonDisappear();
  void OnIapPurchaseSuccessed(const IAPData& iapData);

  bool m_isActive = false;
  bool m_isCoolDown = false;
  bool m_isShown = false;
  float m_timer = 1;
  Tween m_growth;
  Job m_attention;
};

// The root is named "ButtonWatchVideo". Its width shrinks to nothing while it has no video to
// offer, so put it in a kit::Row or give it an anchor and a position, never a size.
Object& BuildButtonWatchVideo(Object& parent, ButtonWatchVideo::Position position);
