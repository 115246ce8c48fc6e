#pragma once

#include "ads/ad_types.h"
#include "engine/prelude.h"

// The cover over a frozen game when the player comes back to it (Pause) or presses back (Quit):
// a video for coins, the sound switch, continue and, for the back key, quit. Built once and
// shown again each time; game time stands still while it shows.
class PausePanel : public Component {
 public:
  enum class PanelType { Pause, Quit };

  static void Show(PanelType panelType);
  static void ForceClose();

  Ref<Image> m_imageBG;
  Ref<Button> m_buttonSound;  // With children "buttonOn" and "buttonOff".
  Ref<Button> m_buttonStart;
  Ref<Button> m_buttonWatchVideo;
  Ref<Button> m_buttonDone;
  Ref<Button> m_buttonQuit;       // May be left out.
  Ref<Button> m_buttonQuitStart;  // May be left out.
  Ref<Object> m_goAD;             // May be left out.
  Template m_goIAPTemplate;       // The sale banner, in the ad holder's place.
  Ref<Object> m_goWatchResultDialog;
  Ref<Text> m_textTitle;
  Ref<Text> m_textContent;
  Ref<Object> m_imageRewardIcon;
  Ref<Text> m_textRewardCount;
  Ref<Text> m_textWatchReward;
  Ref<Text> m_textWatchRewardDisable;  // May be left out.
  Ref<Object> m_goPauseTitle;
  Ref<Object> m_goQuitTitle;
  Ref<Object> m_goBottomBarEnable;
  Ref<Object> m_goBottomBarDisable;

  PanelType panelType = PanelType::Pause;

 private:
  void Start() override;
  void Prepare();
  void ShowSaleBanner();
  void ShowBottomBars();
  void ShowSound();
  void ShowButtonsOf(PanelType type);
  void OnClickSound();
  void OnClickStart();
  void OnClickWatch();
  void OnVideoResult(bool result, AdType adType);
  void ShowResult(bool success);

  Ref<Object> m_goIAP;
  bool m_isWatchedVideo = false;
  int m_adFillCallbackId = 0;
};

Object& BuildPausePanel(Object& parent);
