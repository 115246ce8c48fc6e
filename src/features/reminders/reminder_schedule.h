#pragma once

#include <chrono>
#include <string>

#include "engine/core/clock.h"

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

}  // namespace reminders
