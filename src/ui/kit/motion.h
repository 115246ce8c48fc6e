#pragma once

#include "engine/prelude.h"

// Small motions for templates. They run on real time, since some screens stop the game's.
namespace kit {

// These two play each time the object becomes active.
void PopIn(Object& object, float delay = 0);
void FadeIn(Object& object, float delay = 0);

// These two never rest, and neither does the drawing while they show: keep them off the table.
void Bob(Object& object, float height = 10);
void Pulse(Object& object, float scale = 1.06f);

}  // namespace kit
