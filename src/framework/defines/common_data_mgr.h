#pragma once

#include "framework/singleton/singleton.h"

class CommonDataMgrDelegate {
 public:
  virtual ~CommonDataMgrDelegate() = default;

  virtual bool GetIsOpenSound() = 0;
  virtual void SetAverageFps(float fps) = 0;
  virtual int GetTotalPlayCount() = 0;
  virtual int GetTotalWinCount() = 0;
  virtual int GetTodayWatchVideoCount() = 0;
  virtual void SetTodayWatchVideoCount(int count) = 0;
};

// Lets lower code ask for a few of the player's values without knowing who keeps them. Every
// accessor throws until the delegate is set.
class CommonDataMgr : public Korva::TSingleton<CommonDataMgr> {
 public:
  bool isOpenSound() const { return theDelegate->GetIsOpenSound(); }
  void SetAverageFps(float fps) { theDelegate->SetAverageFps(fps); }
  int totalPlayCount() const { return theDelegate->GetTotalPlayCount(); }
  int totalWinCount() const { return theDelegate->GetTotalWinCount(); }
  int todayWatchVideoCount() const { return theDelegate->GetTodayWatchVideoCount(); }
  void SetTodayWatchVideoCount(int count) { theDelegate->SetTodayWatchVideoCount(count); }

  // Takes a delegate that is also an Owner: CommonDataMgr::S().theDelegate = this.
  engine::Ref<CommonDataMgrDelegate> theDelegate;
};
