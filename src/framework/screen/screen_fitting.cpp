/*
 * Fits elements, backgrounds, canvases and the camera to the shape of the screen. The fitting is
 * done once, in Start or Awake, so these components do not follow a later change of size.
 * CameraFollow's LateUpdate goes on working, but just copies a position.
 */
#include "framework/screen/screen_fitting.h"

#include "engine/core/per_run.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"

using engine::Vec2;

namespace {

engine::PerRun<engine::Ref<engine::Canvas>> s_currentCanvas;

void MoveEdgesInwards(engine::Object& element, float top, float bottom) {
  engine::Insets margins = element.Margins();
  margins.top += top;
  margins.bottom += bottom;
  element.SetMargins(margins);
}

}  // namespace

void FixIphoneX::Start() {
  if (!KVJni::IsIphoneX()) return;
  // Its y is measured down from the top.
  const engine::Rect safeArea = KVJni::GetSafetyArea(true);
  const float top = std::trunc(safeArea.min.y);
  // On a canvas 812 high, a safe area from y 44 to 778 gives top 44 and bottom 34.
  const float bottom = std::trunc(Utils::GetCanvasSize().y - safeArea.Max().y);

  engine::Object& element = object();
  switch (m_fixType) {
    case FixType::Bottom:
      return element.SetAnchoredPosition(element.AnchoredPosition() + Vec2{0, bottom});
    case FixType::Top:
      return element.SetAnchoredPosition(element.AnchoredPosition() - Vec2{0, top});
    case FixType::Full:
      return MoveEdgesInwards(element, top, bottom);
    case FixType::TopFill:
      return MoveEdgesInwards(element, -top, 0);
  }
}

void ScaleBg::Start() {
  const Vec2 canvas = Utils::GetCanvasSize();
  const Vec2 size = object().Size();
  // A zero size would be divided by below, so the background is left as it is.
  if (canvas == Vec2{} || size.x <= 0 || size.y <= 0) return;
  // The braces make std::minmax return values; with two plain temporaries it would return dangling
  // references.
  const auto [smaller, larger] = std::minmax({canvas.x / size.x, canvas.y / size.y});
  const bool overhangs = smaller < 1 && !engine::Approximately(smaller, 1);
  object().SetSize(overhangs ? size / smaller : size * larger);
}

engine::Ref<engine::Canvas> ScaleCanvas::currentCanvas() { return *s_currentCanvas; }

void ScaleCanvas::Awake() {
  if (const auto canvas = object().Get<engine::Canvas>()) *s_currentCanvas = canvas;
  const auto scaler = object().Get<engine::CanvasScaler>();
  scaler->SetMatch(scaler->MatchThatFits());
}

void CameraFollow::Awake() {
  const Vec2 screen = engine::Screen::Size();
  if (screen.x < screen.y) {
    // With 1080 x 1920 and a world height of 9, the new height is 16, and 16 * 1080 / 1920 = 9
    // units wide.
    engine::Screen::SetWorldHeight(engine::Screen::WorldHeight() * screen.y / screen.x);
  }
}

void CameraFollow::LateUpdate() {
  if (follow && player) object().SetWorldPosition(player->WorldPosition());
}
