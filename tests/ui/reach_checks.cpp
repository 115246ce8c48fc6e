#include "ui/reach_checks.h"

#include <map>

#include "drive/scene_view.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace reach {
namespace {

using engine::DrawItem, engine::Object, engine::Rect, engine::Vec2;

// How far in from each edge a corner is tried, as a share of the control's size: a fingertip's
// way in, clear of the rounded corners that every face has.
constexpr float kCornerInset = 0.15f;
// A control that covers this much of the screen is the backdrop behind a dialog.
constexpr float kBackdropShare = 0.75f;

struct Probe {
  const char* where;
  Vec2 point;  // In screen pixels, y up.
};

std::vector<Probe> ProbesOf(const Rect& area) {
  const Vec2 inset = area.size * kCornerInset;
  const Vec2 low = area.min + inset;
  const Vec2 high = area.Max() - inset;
  return {{"at its centre", area.Center()},
          {"near its bottom left", low},
          {"near its bottom right", {high.x, low.y}},
          {"near its top left", {low.x, high.y}},
          {"near its top right", high}};
}

Rect AreaOf(const DrawItem& item) { return item.toScreen.Bounds(item.rect); }

bool IsBackdrop(const Rect& area) {
  const Vec2 screen = engine::Screen::Size();
  return area.size.x * area.size.y >= kBackdropShare * screen.x * screen.y;
}

// Clipped by something narrower than the screen: a scrolling list.
bool IsInList(const DrawItem& item) {
  constexpr float kRounding = 1;  // Pixels.
  const Vec2 screen = engine::Screen::Size();
  return item.clip.size.x < screen.x - kRounding || item.clip.size.y < screen.y - kRounding;
}

// Active, interactable, showing and within reach of touches at all.
bool MustBePressed(const DrawItem& item, const Object& root) {
  const Ref<engine::Button> button = item.object->Get<engine::Button>();
  if (!button || !button->IsRunning() || !button->IsInteractable()) return false;
  if (!item.object->IsWithin(root) || !item.object->TakesTouches() || item.ignoresTouches) {
    return false;
  }
  const Rect area = AreaOf(item);
  return item.opacity > 0 && !area.Empty() && !IsBackdrop(area) &&
         !area.Intersection(item.clip).Empty();
}

// What a touch at the probe finds wrong, or nothing.
std::optional<std::string> ProblemAt(const DrawItem& control, const Probe& probe,
                                     const drive::SceneView& view) {
  if (!control.clip.Contains(probe.point)) {
    if (IsInList(control)) return std::nullopt;  // Scrolled out of view, as lists do.
    return fmt::format("is off the screen {}", probe.where);
  }
  const Ref<Object> hit = engine::Input::HitTest(probe.point, view.Items());
  if (!hit) return fmt::format("takes no touch {}", probe.where);
  if (hit->IsWithin(*control.object)) return std::nullopt;
  return fmt::format("is covered {} by {}", probe.where, view.PathOf(*hit));
}

// The control whose face a picture is part of.
const Object* ControlOf(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    if (at->Get<engine::Button>()) return at;
  }
  return nullptr;
}

// A picture, not the sliced surface of a face or a panel, and in sight.
bool ShowsPicture(const DrawItem& item, const engine::Image& image) {
  return image.IsEnabled() && image.GetSprite() && !image.IsSliced() && image.Alpha() > 0 &&
         item.opacity > 0 && !AreaOf(item).Intersection(item.clip).Empty();
}

}  // namespace

std::vector<std::string> CoveredControls(const Object& root) {
  const drive::SceneView view;
  std::vector<std::string> findings;
  for (const DrawItem& item : view.Items()) {
    if (!MustBePressed(item, root)) continue;
    for (const Probe& probe : ProbesOf(AreaOf(item))) {
      if (const auto problem = ProblemAt(item, probe, view)) {
        findings.push_back(view.PathOf(*item.object) + " " + *problem);
        break;  // One point tells what is wrong; the rest would only repeat it.
      }
    }
  }
  return findings;
}

std::vector<std::string> DoublePictures(const Object& root) {
  const drive::SceneView view;
  std::map<std::pair<const Object*, std::string>, int> shown;
  for (const DrawItem& item : view.Items()) {
    const Ref<engine::Image> image = item.object->Get<engine::Image>();
    if (!image || !ShowsPicture(item, *image)) continue;
    const Object* control = ControlOf(*item.object);
    if (control && control->IsWithin(root)) ++shown[{control, image->GetSprite().Name()}];
  }
  std::vector<std::string> findings;
  for (const auto& [picture, count] : shown) {
    if (count < 2) continue;
    findings.push_back(
        fmt::format("{} shows {} {} times", view.PathOf(*picture.first), picture.second, count));
  }
  return findings;
}

}  // namespace reach
