#pragma once

// The engine's everyday vocabulary, for game code. Rarer parts are included where they are used
// and named with engine::.

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace anchor = engine::anchor;
namespace tween = engine::tween;
namespace Time = engine::Time;

using engine::Action, engine::Event, engine::Owner, engine::PerRun, engine::Ref, engine::RunOnce;
using engine::Angles, engine::Color, engine::Insets, engine::Rect, engine::Vec2;
using engine::Button, engine::Image, engine::LoadSprite, engine::Sprite, engine::Text;
using engine::Component, engine::Instantiate, engine::Keep, engine::Object, engine::Scene,
    engine::Template;
using engine::Ease, engine::Sequence, engine::Tween;
using engine::Job, engine::NextFrame, engine::RealSeconds, engine::Routine, engine::Seconds;
