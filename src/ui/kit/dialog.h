#pragma once

#include "engine/ui/canvas.h"
#include "ui/kit/boxes.h"

namespace kit {

using engine::SortingLayer;

struct OverlayOptions {
  SortingLayer layer = SortingLayer::PopupLayer;
  int order = 0;
  Color scrim = color::Scrim;  // engine::kClear for none.
  bool blocksTouches = true;
  // An overlay that blocks touches makes the dialogs beneath it background, unless it plays over
  // them, as rewards flying out of one do.
  bool showsBeneath = false;
};
// A root that covers the screen, for whatever has no frame: a reward, a notice, an effect.
Object& Overlay(Object& parent, const OverlayOptions& options = {});
// The part of an overlay's screen that the banner leaves free. An overlay whose controls reach
// down towards the foot of the screen lays them out on it, so that the banner never covers them;
// its scrim and its guard against touches still cover the whole screen.
Object& Stage(Object& overlay);

struct DialogOptions {
  std::string title;   // A term.
  float height = 900;  // Up to 1560, which still leaves the coin bar in sight.
  float width = 940;
  bool close = true;
  SortingLayer layer = SortingLayer::PopupLayer;
  int order = 0;
};
struct DialogParts {
  Object& root;
  Object& panel;    // The frame and all on it.
  Object& body;     // On the paper: 116 narrower and 176 lower than the frame.
  Object& actions;  // A row of buttons over the bottom 112 of the body.
  Text& title;
  Ref<engine::Button> close;
};
// The framed dialog over a dimmed screen. It eases in whenever it becomes active.
DialogParts Dialog(Object& parent, const DialogOptions& options);

// The red title band alone. Returns its text, named "textTitle"; the band is that text's parent.
Text& Ribbon(Object& parent, const std::string& term, const Place& place);
// The band of a title that Ribbon or Dialog made.
Object& RibbonOf(const Text& title);

}  // namespace kit
