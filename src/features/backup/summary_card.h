#pragma once

#include "engine/prelude.h"

// One side of a restore choice in a template: where the progress lives, its level and its coins.
struct SummaryCard {
  Object& card;
  Ref<Text> rank;
  Ref<Text> coins;
};

// `side` is "Cloud" or "Local": it picks the picture and the title.
SummaryCard AddSummaryCard(Object& parent, const char* name, bool isCloud, Vec2 size);
