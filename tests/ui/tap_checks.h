#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"

// What a player could notice of a tap: the screens that are open, what is drawn, what is stored,
// the sounds that played and the calls to the phone's side. A tap that changes none of these
// against an untouched copy of its screen does nothing for the player.
namespace taps {

// One copy of a screen a moment after the tap, or after the same time untouched.
struct Moment {
  std::vector<std::string> open;
  std::map<std::string, std::string> drawn;   // Each visible object's rect and text, by path.
  std::map<std::string, std::string> stored;  // The store's values, by key.
  std::vector<std::string> sounds;            // Those that played since the tap.
  std::vector<std::string> calls;             // The bridge calls since the tap.
  bool quit = false;                          // The game has closed.
};

// Takes the store and the drawing of the copy now; `sounds` and `calls` are the caller's.
Moment Take(const drive::Driver& game);

// "class.method" with its arguments.
std::string Describe(const engine::BridgeCall& call);

// Each way in which `tapped` differs from `untouched`, as a sentence, such as "stored
// Player_coins" or "drew HomeDialog/rtMainButton"; those named in `noise` are left out, and so is
// a redraw of `face` or of what lies within it.
std::vector<std::string> Differences(const Moment& untouched, const Moment& tapped,
                                     const std::set<std::string>& noise = {},
                                     const std::vector<std::string>& face = {});

struct Control {
  std::string path;
  bool chosen = false;  // A choice of a group that is on already, which a tap leaves on.
  // What a tap redraws of the control itself, which is no answer on its own: a toggle flips its
  // own look and those of its group, whatever it does beyond them.
  std::vector<std::string> face;
};

// The buttons inside `root` that a tap would reach now and that take it.
std::vector<Control> ButtonsWithin(const drive::Driver& game, std::string_view root);

}  // namespace taps
