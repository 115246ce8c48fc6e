#pragma once

#include "engine/scene/object.h"

// One kind of table row. The table needs the height long before it builds such a row.
struct CellTemplate {
  engine::Template build;
  float height = 0;
};
