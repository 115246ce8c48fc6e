#pragma once

#include "ads/ad_types.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"

// Offers the in-game lucky spin while a video for it is ready. It collapses its slot when it
// hides, so that the watch-video button beside it can take the room.
class ButtonSpin : public Component {
 public:
  enum class Position { Home = 0, Game = 1 };
  static constexpr float kAppearAnimDuration = 0.3f;
  static constexpr char kAttentionState[] = "attention";
  static constexpr Vec2 FullSize(Position position) {
    return position == Position::Home ? Vec2{200, 260} : Vec2{180, 180};
  }

  bool IsAvailable();
  void ShowSpinButton();
  void Appear(bool animated);
  void Disappear(bool animated);
  void Freeze(bool animated);
  void Reactive();
  void TryToShow();
  void PlayAnimation();
  void StopAnimation();
  void Relayout();
  void OnClickButton();
  void OnAdFillChanged(AdType adType);

  Position position = Position::Home;
  Ref<Button> m_buttonContent;
  Ref<engine::Animator> m_animator;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  Routine Active();
  std::string kAppearId() const;
  std::string kDisappearId() const;
  void Announce(bool appear);
  void StopTweens();

  AdId m_adId = AdId::HomeSpinVideo;
  int m_adFillCallbackId = 0;
  Vec2 m_contentPosition;
  Vec2 m_originalSizeDelta;
  bool m_isDoingAppearAnimation = false;
  bool m_isActive = false;
  // Once the button has been offered on this screen it stays offered, whatever the counter of
  // showings says: showing it zeroes that counter.
  bool m_offered = false;
  Job m_activation;
};

Object& BuildButtonSpin(Object& parent, ButtonSpin::Position position);
