/*
 * Turns the state of a running game into plain strings and compares two such states. `Take` fills
 * a `Moment` from the driver and the store, and `Differences` turns two of them into sentences.
 * `ButtonsWithin` lists what there is to tap, and the `face` it gives each control can be passed
 * to `Differences` to leave out the control's own redraw.
 */
#include "ui/tap_checks.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/prefs.h"
#include "engine/ui/toggle.h"

namespace taps {

namespace {

std::string Describe(const engine::BridgeValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return "none";
        } else if constexpr (std::is_same_v<Held, std::string>) {
          // Quoted, so that the text "5" and the number 5 read differently, as do the text "none"
          // and an empty value.
          return '"' + held + '"';
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

std::string Describe(const engine::Prefs::Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// Positions and sizes are rounded to whole units, so a drift from 10.2 to 10.4 is no change.
// Becoming tappable, or ceasing to be, is one.
std::string Describe(const drive::VisibleObject& object) {
  const engine::Rect& rect = object.rect;
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f} {}{}", rect.min.x, rect.min.y, rect.size.x,
                     rect.size.y, object.text.value_or(""), object.tappable ? " tappable" : "");
}

// Keys whose value differs between the two maps, or that only one of them holds.
template <class Map>
std::vector<std::string> ChangedKeys(const Map& before, const Map& after) {
  // With a=1, b=2 before and b=3, c=4 after, this gives b, c, then a: changed and new keys first,
  // lost ones last.
  std::vector<std::string> keys;
  for (const auto& [key, value] : after) {
    const auto found = before.find(key);
    if (found == before.end() || found->second != value) keys.push_back(key);
  }
  for (const auto& [key, value] : before) {
    if (!after.contains(key)) keys.push_back(key);
  }
  return keys;
}

// What `after` holds more often than `before`.
std::vector<std::string> Added(std::vector<std::string> before, std::vector<std::string> after) {
  // `set_difference` needs both sides sorted; they are copies, so the caller's order stays.
  // Repeats count: two "click" against one leaves one "click".
  std::ranges::sort(before);
  std::ranges::sort(after);
  std::vector<std::string> added;
  std::ranges::set_difference(after, before, std::back_inserter(added));
  return added;
}

bool IsOrWithin(std::string_view path, const std::vector<std::string>& roots) {
  return std::ranges::any_of(roots, [path](const std::string& root) {
    // The slash keeps siblings apart: the root "A/b" takes in "A/b/c" but not "A/bc".
    return path == root || (path.starts_with(root) && path.substr(root.size()).starts_with('/'));
  });
}

bool IsWithin(const engine::Object& object, const engine::Object& root) {
  // Starts at the object itself, so a root counts as within itself.
  for (const engine::Object* at = &object; at; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

}  // namespace

Moment Take(const drive::Driver& game) {
  // `quit` stays false here, as `sounds` and `calls` stay empty.
  Moment moment{.open = game.OpenElements()};
  for (const drive::VisibleObject& object : game.Tree()) {
    moment.drawn[object.path] = Describe(object);
  }
  for (const std::string& key : engine::Prefs::Keys()) {
    // Dereferenced without a check because the key has just come from the store's own list.
    moment.stored[key] = Describe(*engine::Prefs::Get(key));
  }
  return moment;
}

std::string Describe(const engine::BridgeCall& call) {
  std::vector<std::string> args;
  for (const engine::BridgeValue& arg : call.args) args.push_back(Describe(arg));
  return fmt::format("{}.{}({})", call.className, call.method, fmt::join(args, ", "));
}

std::vector<std::string> Differences(const Moment& untouched, const Moment& tapped,
                                     const std::set<std::string>& noise,
                                     const std::vector<std::string>& face) {
  std::vector<std::string> found;
  // `noise` is matched against the whole sentence, so an entry has to read "stored Player_coins",
  // not just the key.
  const auto note = [&](std::string difference) {
    if (!noise.contains(difference)) found.push_back(std::move(difference));
  };
  if (tapped.quit != untouched.quit) note("quit the game");
  for (const std::string& name : Added(untouched.open, tapped.open)) note("opened " + name);
  // The same helper with its sides swapped: what only the untouched copy still has open was closed
  // by the tap.
  for (const std::string& name : Added(tapped.open, untouched.open)) note("closed " + name);
  for (const std::string& key : ChangedKeys(untouched.stored, tapped.stored)) {
    note("stored " + key);
  }
  // Compared one way only: a sound or call that just the untouched copy made is not reported.
  for (const std::string& sound : Added(untouched.sounds, tapped.sounds)) note("played " + sound);
  for (const std::string& call : Added(untouched.calls, tapped.calls)) note("called " + call);
  for (const std::string& path : ChangedKeys(untouched.drawn, tapped.drawn)) {
    if (!IsOrWithin(path, face)) note("drew " + path);
  }
  return found;
}

std::vector<Control> ButtonsWithin(const drive::Driver& game, std::string_view root) {
  const engine::Ref<engine::Object> screen = game.Find(root);
  if (!screen) return {};
  std::vector<std::pair<std::string, engine::Ref<engine::Toggle>>> toggles;
  std::vector<Control> controls;
  for (const drive::VisibleObject& object : game.Tree()) {
    const engine::Ref<engine::Object> found = game.Find(object.path);
    // Toggles are gathered before the filters below and from the whole tree, so a group's member
    // that cannot be tapped, or lies outside `root`, still counts towards a face.
    if (const engine::Ref<engine::Toggle> toggle = found ? found->Get<engine::Toggle>() : nullptr) {
      toggles.emplace_back(object.path, toggle);
    }
    if (!object.tappable) continue;
    const engine::Ref<engine::Button> button = found ? found->Get<engine::Button>() : nullptr;
    if (!button || !button->IsInteractable() || !IsWithin(*found, *screen)) continue;
    const engine::Ref<engine::Toggle> toggle = found->Get<engine::Toggle>();
    // A toggle without a group is never `chosen`, even when on, since a tap can turn it off.
    controls.push_back({object.path, toggle && toggle->Group() && toggle->IsOn()});
  }
  // A second pass, because members of a control's group may come later in the tree than the
  // control.
  for (Control& control : controls) {
    const auto own =
        std::ranges::find(toggles, control.path, [](const auto& t) { return t.first; });
    if (own == toggles.end()) continue;
    for (const auto& [path, toggle] : toggles) {
      // Toggles without a group all have a null one; without the first test they would pass for
      // one another's group.
      const bool grouped = own->second->Group() && toggle->Group() == own->second->Group();
      if (path == control.path || grouped) control.face.push_back(path);
    }
  }
  return controls;
}

}  // namespace taps
