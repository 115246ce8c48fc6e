#pragma once

#include "engine/prelude.h"

// The calendar of the daily challenge.
class DailyChallengeDialog : public Component {
 public:
  static void Show(int lastChallengeType, Action callBack);

  int m_lastChallengeType = 0;
  Action m_callBack;
};
