#pragma once

// Everything that a template is built from.

#include "ui/kit/boxes.h"
#include "ui/kit/buttons.h"
#include "ui/kit/controls.h"
#include "ui/kit/dialog.h"
#include "ui/kit/labels.h"
#include "ui/kit/motion.h"
#include "ui/kit/pictures.h"
#include "ui/kit/style.h"
