#pragma once

#include "engine/scene/object.h"

// Quiet motion between the table's background and its cards.
namespace CardGame {

engine::Object& BuildSnow(engine::Object& parent);
engine::Object& BuildPetals(engine::Object& parent);
engine::Object& BuildFireflies(engine::Object& parent);
engine::Object& BuildBubbles(engine::Object& parent);
engine::Object& BuildLeaves(engine::Object& parent);

}  // namespace CardGame
