#pragma once

#include <array>
#include <vector>

#include <optional>
#include "ads/ad_types.h"

#include "engine/prelude.h"
#include "platform/services/ny_reward_mgr.h"
#include "ui/ui_names.h"

// A wheel of five coin prizes. The menu spin stops when the player taps Stop; the in-game spin
// stops by itself once a day, and otherwise for a rewarded video. The welcome-back spin stops
// like the menu's and pays from a wheel that the game server granted.
class LuckySpinDialog : public Component {
 public:
  enum class LuckySpinType { InMenuToGetCoins = 0, InGameToGetCoins = 1, RetainBonus = 2 };
  enum class WheelStatus { Prepare = 0, SpeedUp = 1, LoopRoating = 2, SpeedDown = 3, Stop = 4 };
  using CloseCallback = std::function<void()>;
  static constexpr int kSlots = 5;
  static constexpr float kSlotDegrees = 360.0f / kSlots;
  static constexpr char kClaimCountKey[] = "VideoLuckySpinClaimCount";
  // The single-time guide of the first in-game spin, whose video is free.
  static constexpr char kGuideTag[] = "LuckySpin";
  // While it works, the in-game wheel's video is free and its button shows without one.
  static bool IsGuideWorking();

  static bool IsLuckySpinOn();
  static int claimCount();
  static void SetClaimCount(int count);
  // The weight of slot i is the number of its entries; one entry is drawn.
  static int DrawSlot(const std::array<int, kSlots>& weights);
  // Degrees still to turn, clockwise (negative), from the rotation `from` to the slot's.
  static float NeededAngle(float from, int slot);

  LuckySpinType luckySpinType = LuckySpinType::InMenuToGetCoins;
  CloseCallback closeCallback;
  bool isWatchedVideo = false;
  AdId videoADID = AdId::GameSpinVideo;
  // The welcome-back wheel: read from the server's reward holder when the dialog starts, unless
  // given before.
  std::optional<NyReward> m_reward;

  Ref<Button> m_mainButton;
  Ref<Text> m_buttonText;
  Ref<Button> m_videoButton;
  Ref<Button> m_closeButton;
  std::array<Ref<Text>, kSlots> m_allBonusTexts;
  Ref<Text> m_remainTimesText;
  Ref<Object> m_wheelObject;
  std::vector<Ref<Image>> m_allLampImages;
  std::array<Sprite, 4> m_allLampSprites;
  Ref<Image> m_imageClaimMask;
  Ref<Object> m_imageBonusContainer;
  Ref<Image> m_imageLight;
  Ref<Object> m_goVideoIcon;        // On the stop button, while a stop costs a video.
  Ref<Object> m_goDoubleVideoIcon;  // On the free spin's doubling, while it costs a video.
  Sprite m_sprShuzi2;               // Before the prize in the label of a doubled one.
  Ref<Image> m_background;
  WheelStatus wheelStatus() const { return m_wheelStatus; }
  int bonusIndex() const { return m_bonusIndex; }
  const std::array<int, kSlots>& bonusNum() const { return m_bonusNum; }

  void OnMainButtonClicked();
  void OnVideoButtonClicked();
  void OnCloseButtonClicked();
  void videoDismiss(bool result, AdType adType);
  void AutoCloseSelf();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool isInGame() const { return luckySpinType == LuckySpinType::InGameToGetCoins; }
  bool isFreeSpin() const { return isInGame() && m_bDailyFirst; }
  bool isRetain() const { return luckySpinType == LuckySpinType::RetainBonus; }
  bool TakeGrantedWheel();
  void StartLamps();
  void LightLamps(bool lit);
  void ShowLamps(int status);
  void SpeedUp();
  void OnFullSpeed();
  void StartSlowDown();
  Routine SpinLoop();
  void StopSpinSounds();
  void OnStopped();
  void PresentBonus();
  void Claim();
  void ShowInContainer(Object& button, float delay, Action then = {});
  void Hide(Button& button, Action then = {});
  void CloseAnimated();
  UIDialogName dialogName() const;

  float wheelMaxSpeed = 180;
  float speedUpDuration = 0.8f;
  std::array<int, kSlots> m_bonusNum{};
  std::array<int, kSlots> m_weights{};
  WheelStatus m_wheelStatus = WheelStatus::Prepare;
  float m_wheelCurrentSpeed = 0;
  float m_wheelStopBeganRotation = 0;
  float m_wheelStopNeededRotationAngle = 0;
  float m_wheelStopPassedTime = 0;
  int m_bonusIndex = -1;
  bool m_bAdGuide = false;
  bool m_bDailyFirst = false;
  bool m_isTriggerBlock = false;
  int m_lampStatus = -1;
  bool m_claimed = false;
  Job m_spinSound;
};

Object& BuildFullScreenLuckySpinDialog(Object& parent);
Object& BuildInGameSpinDialog(Object& parent);
Object& BuildRetainLuckySpinDialog(Object& parent);
