#pragma once

#include "engine/prelude.h"
#include "profile/trophies/trophy_item.h"

// The new level, with the trophy it brings beside the one before.
class LevelUpDialog : public Component {
 public:
  static void Show(int from, int to, Action finishedCallback);

  Ref<Button> m_buttonDone;
  Ref<Text> m_textLevels;
  Ref<TrophyItem> m_imageLastTrophy;
  Ref<TrophyItem> m_imageCurrentTrophy;

 private:
  void Start() override;
  void OnClickDone();

  int m_fromLevel = 0;
  int m_toLevel = 0;
  Action m_closeCallback;
};

Object& BuildLevelUpDialog(Object& parent);
