#pragma once

#include "engine/prelude.h"

// After every win: the new star slides into the bar, and a full bar opens the chest.
class WinRewardDialog : public Component {
 public:
  static constexpr char kSequenceId[] = "WinReward";

  static void Show(Action callback);

  Ref<Image> m_imageSliderBar;
  Ref<Image> m_imageSliderBar2;
  Ref<Object> m_imageSliderStar;
  Ref<Object> m_trSliderStar;
  Ref<Text> m_textCount;
  Ref<Object> m_goStarBoxIcon;
  Ref<Object> m_goDialog;

 private:
  void Start() override;
  void OnDestroy() override;
  void AddStar();
  void FillStep(float endFill, float width);
  void CountStep();
  void OnStarChestClose();
  void Close();
  void ShowCount(int stars);

  Action m_pCloseCallBack;
  bool m_bThemeItem = false;
  bool m_closing = false;
};

Object& BuildWinRewardDialog(Object& parent);
