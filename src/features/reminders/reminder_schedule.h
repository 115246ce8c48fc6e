#pragma once

#include <chrono>
#include <string>

#include "engine/core/clock.h"
#include "platform/sdk/zv_sta.h"

class BaseTask;

// What the three reminder tasks share: the clock, the texts and how one reminder is set and
// cancelled through the bridge, with its record kept by the push switches.
namespace reminders {

using namespace std::chrono_literals;

double NowUnix();
engine::LocalTime LocalNow();
// That day of `time` at hh:mm:00.
engine::LocalTime At(engine::LocalTime time, std::chrono::minutes timeOfDay);
// The term in the player's language, with the game's name in place.
std::string TextOf(const std::string& term);
// Records it as armed, then asks the system to show it at `time`.
void Schedule(int id, engine::LocalTime time, const std::string& text);
void Cancel(int id);
// A stored rotation index outside [0, count) reads as 0.
int RotationIndex(int stored, int count);

// Reminders at a fixed spacing whose texts take turns, "<textPrefix>1" to "<textPrefix><count>",
// starting where the stored index says, so that a player who saw some hears the next ones.
struct RotatingSeries {
  int firstId;
  int count;
  std::chrono::days spacing;
  std::string textPrefix;
  std::string indexKey;
  ZVSta::NoticeType noticeType;

  int IdOf(int n) const { return firstId + n; }
  void CancelAll() const;
  // The stored index is one of `owner`'s settings.
  void ScheduleFrom(engine::LocalTime start, const BaseTask& owner) const;
  // Records each one that has been shown, and moves the stored index past them.
  void CheckRetain(double now, const BaseTask& owner) const;
};

}  // namespace reminders
