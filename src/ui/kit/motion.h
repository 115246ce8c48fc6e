#pragma once

#include "engine/prelude.h"

// Small motions for templates. They run on real time, since some screens stop the game's.
namespace kit {

// These two play each time the object becomes active. An entrance that waits lets the object take
// touches only once it shows, halfway in, so that a tap at its still empty place misses it.
void PopIn(Object& object, float delay = 0);
void FadeIn(Object& object, float delay = 0);
// Grows the object from nothing to its full size after `delay`, from now, as tiles come in one
// after another.
void GrowIn(Object& object, float delay, float seconds);

// These two never rest, and neither does the drawing while they show: keep them off the table.
void Bob(Object& object, float height = 10);
void Pulse(Object& object, float scale = 1.06f);

}  // namespace kit
