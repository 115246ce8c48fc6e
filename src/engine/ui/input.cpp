#include "engine/ui/input.h"

#include <deque>
#include <ranges>

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/input_field.h"

namespace engine::Input {
namespace {

// Of the screen's shorter side: about a millimetre and a half on a phone.
constexpr float kDragThresholdShare = 0.02f;

// The components of one object that a touch is delivered to.
template <class Handler>
class Receivers {
 public:
  // Those of `hit` or of its nearest ancestor that has any.
  static Receivers From(Object* hit) {
    Receivers found;
    for (Object* object = hit; object && !found.m_object; object = object->Parent()) {
      for (const auto& component : object->Components()) {
        if (!component->IsRunning() || !component->HasStarted()) continue;
        if (!dynamic_cast<Handler*>(component.get())) continue;
        found.m_object = object;
        found.m_components.push_back(component.get());
      }
    }
    return found;
  }

  const Ref<Object>& object() const { return m_object; }
  bool AreRunning() const {
    return std::ranges::any_of(m_components, [](const auto& c) { return c && c->IsRunning(); });
  }

  template <class Method, class... Args>
  void Send(Method method, Args... args) const {
    // A copy, because a handler may end the touch that holds this.
    for (const Ref<Component>& component : std::vector(m_components)) {
      if (component) CatchAndLog([&] { (dynamic_cast<Handler&>(*component).*method)(args...); });
    }
  }

 private:
  Ref<Object> m_object;
  std::vector<Ref<Component>> m_components;
};

struct Touch {
  bool down = false;
  bool strayed = false;  // Beyond the drag threshold.
  bool dragging = false;
  PointerEvent event;
  Ref<Object> hit;
  Receivers<TapHandler> tap;
  Receivers<DragHandler> drag;
};

enum class Kind { Press, Move, Release, Back, Other };

struct Posted {
  Kind kind;
  Action deliver;
};

struct State {
  std::deque<Posted> queue;
  Touch touch;
  Vec2 position;
  bool touchJustBegan = false;
  bool backJustPressed = false;
  Event<bool&> onBackPressed;
};
PerRun<State> s_input;

bool Stops(const DrawItem& item, Vec2 point) {
  return item.object->TakesTouches() && !item.ignoresTouches && item.Covers(point);
}

// Whether something has come over the pressed object. Where that object itself is by now does not
// matter: a button that shrinks under the finger is still tapped.
bool IsCoveredSincePress(const Touch& touch) {
  const std::vector<DrawItem> items = DrawOrder();
  for (const DrawItem& item : items | std::views::reverse) {
    if (item.object == touch.hit.Get()) return item.ignoresTouches;
    if (Stops(item, touch.event.pressPosition)) return true;
  }
  return true;
}

bool EndsInClick(const Touch& touch) {
  if (!touch.tap.AreRunning()) return false;
  if (!touch.strayed && !IsCoveredSincePress(touch)) return true;
  const Ref<Object> under = HitTest(touch.event.position);
  return Receivers<TapHandler>::From(under.Get()).object() == touch.tap.object();
}

void EndTouch(bool click) {
  Touch touch = std::exchange(s_input->touch, {});
  touch.event.delta = {};
  touch.tap.Send(&TapHandler::OnPointerUp, touch.event);
  if (click) touch.tap.Send(&TapHandler::OnPointerClick, touch.event);
  if (touch.dragging) touch.drag.Send(&DragHandler::OnEndDrag, touch.event);
}

void DropTap(Touch& touch) {
  std::exchange(touch.tap, {}).Send(&TapHandler::OnPointerUp, touch.event);
}

// Receivers that were hidden or destroyed in mid-touch hear that it is over, and no more.
void DropStoppedReceivers(Touch& touch) {
  if (!touch.tap.AreRunning()) DropTap(touch);
  if (touch.drag.AreRunning()) return;
  const auto stopped = std::exchange(touch.drag, {});
  if (std::exchange(touch.dragging, false)) stopped.Send(&DragHandler::OnEndDrag, touch.event);
}

void Press(Vec2 point) {
  EndTouch(false);
  s_input->position = point;
  s_input->touchJustBegan = true;

  const Ref<Object> hit = HitTest(point);
  const Ref<InputField> field = InputField::Focused();
  if (field && !(hit && hit->IsWithin(field->object()))) CatchAndLog([&] { field->Unfocus(); });

  Touch& touch = s_input->touch;
  touch = {.down = true,
           .event = {.position = point, .pressPosition = point},
           .hit = hit,
           .tap = Receivers<TapHandler>::From(hit.Get()),
           .drag = Receivers<DragHandler>::From(hit.Get())};
  touch.drag.Send(&DragHandler::OnDragPossible);
  touch.tap.Send(&TapHandler::OnPointerDown, touch.event);
}

void BeginDrag(Touch& touch) {
  if (touch.tap.object() != touch.drag.object()) DropTap(touch);
  touch.dragging = touch.drag.AreRunning();
  if (touch.dragging) touch.drag.Send(&DragHandler::OnBeginDrag, touch.event);
}

void Move(Vec2 point) {
  s_input->position = point;
  Touch& touch = s_input->touch;
  if (!touch.down || point == touch.event.position) return;

  touch.event.delta = point - (touch.strayed ? touch.event.position : touch.event.pressPosition);
  touch.event.position = point;
  DropStoppedReceivers(touch);
  if (!touch.strayed && touch.event.delta.Length() > DragThreshold()) {
    touch.strayed = true;
    if (touch.drag.AreRunning()) BeginDrag(touch);
  }
  if (touch.dragging) touch.drag.Send(&DragHandler::OnDrag, touch.event);
}

void Release(Vec2 point) {
  Move(point);
  EndTouch(EndsInClick(s_input->touch));
}

void Back() {
  bool kept = false;
  s_input->onBackPressed(kept);
  s_input->backJustPressed = !kept;
}

bool EndsTheFrame(Kind kind) {
  return kind == Kind::Press || kind == Kind::Release || kind == Kind::Back;
}

void Post(Kind kind, Action deliver) { s_input->queue.push_back({kind, std::move(deliver)}); }

void PostToField(std::function<void(InputField&)> edit) {
  Post(Kind::Other, [edit = std::move(edit)] {
    if (const Ref<InputField> field = InputField::Focused()) edit(*field);
  });
}

}  // namespace

bool TouchJustBegan() { return s_input->touchJustBegan; }
bool BackJustPressed() { return s_input->backJustPressed; }
bool IsTouching() { return s_input->touch.down; }
Vec2 TouchPosition() { return s_input->position; }
Event<bool&>& OnBackPressed() { return s_input->onBackPressed; }

Ref<Object> HitTest(Vec2 screenPoint) { return HitTest(screenPoint, DrawOrder()); }

Ref<Object> HitTest(Vec2 screenPoint, const std::vector<DrawItem>& drawOrder) {
  for (const DrawItem& item : drawOrder | std::views::reverse) {
    if (Stops(item, screenPoint)) return item.object;
  }
  return nullptr;
}

Ref<Object> TapReceiver(Object& hit) { return Receivers<TapHandler>::From(&hit).object(); }

float DragThreshold() { return std::min(Screen::Size().x, Screen::Size().y) * kDragThresholdShare; }

void PostPress(Vec2 screenPoint) {
  Post(Kind::Press, [=] { Press(screenPoint); });
}

void PostMove(Vec2 screenPoint) {
  Post(Kind::Move, [=] { Move(screenPoint); });
}

void PostRelease(Vec2 screenPoint) {
  Post(Kind::Release, [=] { Release(screenPoint); });
}

void PostWheel(Vec2 screenPoint, float notchesUp) {
  Post(Kind::Other, [=] {
    Receivers<WheelHandler>::From(HitTest(screenPoint).Get())
        .Send(&WheelHandler::OnWheel, notchesUp);
  });
}

void PostBack() { Post(Kind::Back, Back); }

void PostText(std::string text) {
  PostToField([text = std::move(text)](InputField& field) { field.Type(text); });
}

void PostBackspace() { PostToField(&InputField::Backspace); }
void PostEnter() { PostToField(&InputField::Unfocus); }

void CancelTouch() {
  std::erase_if(s_input->queue, [](const Posted& posted) { return posted.kind == Kind::Press; });
  EndTouch(false);
}

void Dispatch() {
  State& input = *s_input;
  input.touchJustBegan = input.backJustPressed = false;
  DropStoppedReceivers(input.touch);
  while (!input.queue.empty()) {
    const Posted posted = std::move(input.queue.front());
    input.queue.pop_front();
    CatchAndLog(posted.deliver);
    // What a click or the back key has opened must start before it meets the next one. And a
    // frame sees each press before its release, also when both came at once (a trackpad's tap),
    // so that what looks for a touch that has just begun does not take the tap for a second one.
    if (EndsTheFrame(posted.kind)) return;
  }
}

}  // namespace engine::Input
