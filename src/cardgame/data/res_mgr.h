#pragma once

#include "framework/resources/res_mgr.h"

namespace CardGame {

// The card game's bundles are folders like all others, so one loader serves both.
using ::ResMgr;

}  // namespace CardGame
