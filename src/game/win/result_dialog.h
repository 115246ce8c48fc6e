#pragma once

#include <vector>

#include "ads/ad_types.h"
#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"
#include "game/win/brain_progress.h"

// The last screen of a win: the deal's score, time and moves, the coins, and one offer to
// multiply them for a video. Leaving it flies every coin of the win flow into the top bar.
class ResultDialog : public Component {
 public:
  enum class VideoButtonType { None, GuideVideo, Normal, High };
  // True after Done, false after Home.
  using CloseCallback = std::function<void(bool done)>;

  static void Show(CloseCallback closeCallback);
  static int MultipleOf(VideoButtonType type);

  Ref<Object> m_goEffect;
  Ref<Text> m_textScore;
  Ref<Object> m_goScoreNew;
  Ref<Text> m_textTime;
  Ref<Object> m_goTimeNew;
  Ref<Text> m_textMoves;
  Ref<Object> m_goMovesNew;
  Ref<Text> m_textReward;  // Its first child is where the coins take off.
  Ref<Object> m_goDefeatGroup;
  Ref<Object> m_goBrainGroup;
  Ref<BrainProgress> m_brainProgress;
  Ref<Button> m_shareButton;
  Ref<Button> m_homeButton;  // May be left out.
  Ref<Button> m_recordButton;
  Ref<Button> m_buttonDone;
  Ref<Text> m_textDone;
  Ref<Object> m_goSingleDoneMask;
  Ref<Object> m_goMoreGameGroup;
  Ref<engine::ScrollView> m_scrollMoreGames;
  Ref<Button> m_buttonFree;  // Its first child pulses.
  Ref<Object> m_goFreeIcon;
  Ref<Text> m_textFreeMultiple;
  Ref<Button> m_buttonRemoveAds;
  std::vector<Ref<Object>> m_animatedSubUI;
  Ref<Object> m_rtPanel;
  float m_groupSpacing = 0;

 private:
  void Start() override;
  void OnDestroy() override;

  void WatchDialogs();
  void ShowRecord();
  void ShowBrain();
  void ShowMoreGames();
  void ShowButtons();
  void FitPanel();
  void ChooseVideoButton();
  void PlayAppear();
  void OnAppeared();

  void OnClickVideo();
  void OnVideoResult(bool result, AdType adType);
  void CountUpReward(int multiple);
  AdId VideoAdId() const;
  void ReconsiderVideo();
  bool HandsOverToChest(bool done);
  void OnClickDone();
  void FlyCoinsAndClose();
  void OnClickHome();
  void Finish(bool done);

  VideoButtonType m_videoButtonType = VideoButtonType::None;
  bool m_multipleVideoIsWatched = false;
  CloseCallback m_closeCallback;
  Tween m_pulse;
};

Object& BuildResultDialog(Object& parent);
