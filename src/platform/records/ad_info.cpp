/*
 * Fills the spin and result box counts from the remote config on first use and resets the stored
 * daily values.
 */
#include "platform/records/ad_info.h"

#include "platform/records/s3_config.h"

namespace {

int CountFrom(std::optional<int>& count, int (S3Config::*interval)() const) {
  // An empty optional differs from 0: with an interval of 3 the first read gives 3, but after a
  // set to 0 it stays 0.
  if (!count) count = (DataMgr::S().s3Config().*interval)();
  return *count;
}

}  // namespace

int AdInfo::countTimesOfHomeSpinButton() {
  return CountFrom(m_countTimesOfHomeSpinButton, &S3Config::GetHomeSpinButtonAppearInterval);
}

int AdInfo::countTimesOfGameSpinButton() {
  return CountFrom(m_countTimesOfGameSpinButton, &S3Config::GetGameSpinButtonAppearInterval);
}

int AdInfo::countTimesOfResultBox() {
  return CountFrom(m_countTimesOfResultBox, &S3Config::GetResultBoxAppearInterval);
}

void AdInfo::OnNewDay() {
  SetTodayWatchVideoCount(0);
  SetTodayLuckySpinCount(0);
  SetTodayFirstInGameSpin(true);
  SetTodayFlipCardCount(0);
  SetTodayOpenedMoreGame(false);
}
