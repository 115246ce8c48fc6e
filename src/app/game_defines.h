#pragma once

#include "engine/scene/object.h"

// The game-defines object, filled in with every template, sound, product and catalog.
engine::Object& BuildGameDefines(engine::Object& parent);
// The same for the players of the A/B variant.
engine::Object& BuildVariantGameDefines(engine::Object& parent);
