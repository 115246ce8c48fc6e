/*
 * Plays the game without a window by posting input and running frames, on a clock worked out from
 * the number of frames run. An input command checks that the game still runs, turns its targets
 * into points through a SceneView of the current frame, posts the input and steps, so that its
 * effect is there when it returns. Points and rectangles are exchanged with y counted down from
 * the top, while the engine counts it up from the bottom, so ParsePoint and Tree turn it over.
 * Bridge calls and errors pile up through subscriptions until they are taken.
 */
#include "drive/driver.h"

#include "app/start_game.h"
#include "drive/scene_view.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/input_field.h"
#include "sandbox/sandbox.h"
#include "ui/ui_mgr.h"

namespace drive {

namespace Input = engine::Input;
namespace chrono = std::chrono;

namespace {

using Frames = chrono::duration<int64_t, std::ratio<1, Driver::kFramesPerSecond>>;

constexpr char kMessageReceiver[] = "OlmoMessenger";
// The moves of one drag. With the frames of the press and the release it lasts 12 frames, a fifth
// of a second.
constexpr int kDragFrames = 10;
// The system clock's nanoseconds run out in 2262.
constexpr chrono::sys_days kEndOfTime = chrono::year{2250} / 1 / 1;

// Nothing when the target is a path.
std::optional<Vec2> ParsePoint(std::string_view target) {
  // Only two numbers make a point, so "a,b" is still a path. An object named "1,2" would be read
  // as a point, but its path from PathOf has "%2C" for the comma.
  const std::vector<std::string> numbers = engine::Split(target, ',');
  if (numbers.size() != 2) return std::nullopt;
  const std::optional<float> x = engine::ParseFloat(numbers[0]);
  const std::optional<float> y = engine::ParseFloat(numbers[1]);
  if (!x || !y) return std::nullopt;

  const Vec2 screen = engine::Screen::Size();
  // The far edges are accepted and then pulled in by half a pixel. On a 1080x1920 screen "0,0"
  // becomes (0, 1919.5) and "1080,1920" becomes (1079.5, 0).
  if (*x < 0 || *y < 0 || *x > screen.x || *y > screen.y) {
    throw DriverError(fmt::format("{} is outside the {}x{} screen", target, screen.x, screen.y));
  }
  // Rectangles exclude their upper and right edges.
  return Vec2{std::min(*x, screen.x - 0.5f), std::min(screen.y - *y, screen.y - 0.5f)};
}

// Keeps the order of `found`, which is bottom first, so the lowest reachable object wins.
std::optional<Vec2> FirstReachablePoint(const SceneView& view, const std::vector<Object*>& found) {
  for (const Object* object : found) {
    if (const std::optional<Vec2> point = view.ReachablePoint(*object)) return point;
  }
  return std::nullopt;
}

enum class Use { Press, Release };

// A press must land on its target, but a release may happen over something that takes no touches,
// so it falls back to the centre of the topmost match. The view is built anew for each path
// because it holds for one frame only.
Vec2 Locate(std::string_view target, Use use) {
  if (const std::optional<Vec2> point = ParsePoint(target)) return *point;
  const SceneView view;
  const std::vector<Object*> found = view.Find(target);
  if (found.empty()) throw DriverError(fmt::format("no active object is called {}", target));
  if (const std::optional<Vec2> point = FirstReachablePoint(view, found)) return *point;
  if (use == Use::Release) return found.back()->ScreenRect().Center();
  throw DriverError(fmt::format("{} {}", target, view.WhyUnreachable(*found.back())));
}

// Each line as drawn, without the space at which it wraps.
std::vector<std::string> LettersOfLines(const Text& text, const Rect& rect) {
  std::vector<std::string> letters;
  for (const Text::DrawnLine& line : text.DrawnLines(rect))
    letters.push_back(engine::Trim(line.text));
  return letters;
}

}  // namespace

// The log is listened to before the engine exists, so that errors during its start are kept, and
// the bridge before the game starts. The callbacks hold `this`, which stays valid because a Driver
// can be neither copied nor moved.
Driver::Driver(const DriverOptions& options)
    : m_clockOrigin(options.now), m_windowSize(options.window) {
  engine::OnLog().Add(&m_subscriptions, [this](const engine::LogMessage& message) {
    if (message.type >= engine::LogType::Error) m_errors.push_back(message);
  });
  engine::EngineOptions engineOptions = options.engine;
  engineOptions.now = [this] { return Now(); };
  m_engine.emplace(engineOptions);
  engine::OnBridgeCall().Add(&m_subscriptions,
                             [this](const engine::BridgeCall& call) { m_calls.push_back(call); });
  options.start ? options.start() : StartGame();
  // As a window's first frame comes before its first event, so that a first tap can be heard.
  Step();
}

// Defined here because the header only declares engine::Renderer, and its unique_ptr needs the
// whole type to delete it.
Driver::~Driver() { Quit(); }

void Driver::Quit() {
  // Torn down in the reverse of the order of creation. Resetting twice does nothing, so the
  // destructor may follow an explicit Quit.
  m_renderer.reset();
  m_engine.reset();
}

bool Driver::HasQuit() const { return !m_engine || engine::App::WantsToQuit(); }

// Called before any input is posted, so a refused command leaves nothing behind for a later frame.
void Driver::RequireRunning() const {
  if (HasQuit()) throw DriverError("the game has quit");
}

// Computed from the total, as a frame is no whole number of microseconds and adding up rounded
// ones would drift: 1 frame gives 16666, 3 give 50000 and 60 give exactly 1000000.
chrono::system_clock::time_point Driver::Now() const {
  return m_clockOrigin + chrono::duration_cast<chrono::microseconds>(Frames(m_frames));
}

// Each frame is counted before it runs, so the game sees the time at the frame's end. If the game
// quits on the way, the remaining frames are dropped without an error.
void Driver::Step(int64_t frames) {
  for (int64_t frame = 0; frame < frames && !HasQuit(); ++frame) {
    ++m_frames;
    m_engine->RunFrame(1.0f / kFramesPerSecond);
  }
}

void Driver::RunFrames(int64_t count) {
  RequireRunning();
  Step(count);
}

// Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 are one and 0.008 are none.
void Driver::Wait(double seconds) { RunFrames(std::llround(seconds * kFramesPerSecond)); }

void Driver::Tap(std::string_view target) {
  RequireRunning();
  // Located once: the release goes to the same point even if the object moves during the frame of
  // the press.
  const Vec2 point = Locate(target, Use::Press);
  Input::PostPress(point);
  Step();
  Input::PostRelease(point);
  Step();
}

void Driver::TapAtOnce(std::string_view target) {
  RequireRunning();
  const Vec2 point = Locate(target, Use::Press);
  Input::PostPress(point);
  Input::PostRelease(point);
  Step();
}

void Driver::Drag(std::string_view from, std::string_view to) {
  RequireRunning();
  // Both ends are found before the press, so an unknown `to` throws while nothing is held down.
  const Vec2 start = Locate(from, Use::Press);
  const Vec2 end = Locate(to, Use::Release);
  Input::PostPress(start);
  Step();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // The cast keeps the division from being one of integers. From x 100 to 200 the moves go to
    // 110, 120 and so on, and the last is at the end itself.
    Input::PostMove(engine::Lerp(start, end, static_cast<float>(frame) / kDragFrames));
    Step();
  }
  Input::PostRelease(end);
  Step();
}

void Driver::Back() {
  RequireRunning();
  Input::PostBack();
  Step();
}

void Driver::Type(std::string text) {
  RequireRunning();
  if (!engine::InputField::Focused()) throw DriverError("no input field has the focus");
  Input::PostText(std::move(text));
  Step();
}

void Driver::Away(double seconds) {
  RequireRunning();
  const chrono::duration<double> jump(seconds);
  // In floating point, so that a huge jump is caught by the range check instead of overflowing the
  // clock's integers.
  const auto arrival = Now() + jump;
  if (arrival < chrono::sys_days{} || arrival > kEndOfTime) {
    throw DriverError("the clock cannot go that far");
  }
  // The clock jumps between the two calls, so the game leaves at the old time and returns at the
  // new one. The origin moves and the frame count stays, which keeps Now exact.
  m_engine->EnterBackground();
  m_clockOrigin += chrono::round<chrono::milliseconds>(jump);
  m_engine->LeaveBackground(seconds);
  Step();
}

void Driver::Send(std::string name, std::string payload) {
  RequireRunning();
  engine::SendBridgeMessage(kMessageReceiver, std::move(name), std::move(payload));
  Step();
}

std::vector<std::string> Driver::OpenElements() const {
  RequireRunning();
  std::vector<std::string> names = UIMgr::S().OpenElementNames();
  // The sandbox's sheet is asked for separately and comes last.
  if (sandbox::IsSheetShowing()) names.emplace_back("Sandbox");
  return names;
}

std::vector<VisibleObject> Driver::Tree() const {
  RequireRunning();
  const SceneView view;
  std::vector<VisibleObject> objects;
  for (const engine::DrawItem& item : view.Items()) {
    if (!SceneView::IsVisible(item)) continue;
    // The whole rectangle, even where a clip hides part of it. On a screen 1920 high, one from y
    // 100 to 300 is reported at 1620 from the top.
    const Rect rect = item.toScreen.Bounds(item.rect);
    const Ref<Text> text = item.object->Get<Text>();
    const bool shown = text && text->IsEnabled();
    objects.push_back(
        {.path = view.PathOf(*item.object),
         .rect = {{rect.min.x, engine::Screen::Size().y - rect.Max().y}, rect.size},
         .text = shown ? std::optional(text->GetText()) : std::nullopt,
         .lines = shown ? LettersOfLines(*text, item.rect) : std::vector<std::string>{},
         .scale = shown ? text->DrawnScale(item.rect) : 1,
         .tappable = view.ReachablePoint(*item.object).has_value()});
  }
  return objects;
}

// Prefers the lowest match that can be reached and otherwise gives the lowest of all, so a covered
// object can still be inspected.
Ref<Object> Driver::Find(std::string_view path) const {
  const SceneView view;
  const std::vector<Object*> found = view.Find(path);
  const auto reachable = std::ranges::find_if(
      found, [&](const Object* object) { return view.ReachablePoint(*object).has_value(); });
  if (reachable != found.end()) return *reachable;
  return found.empty() ? nullptr : found.front();
}

bool Driver::IsTappable(std::string_view path) const {
  const SceneView view;
  return FirstReachablePoint(view, view.Find(path)).has_value();
}

engine::Renderer& Driver::Renderer() {
  // Made on first use and kept until Quit, so a run that draws nothing never creates one.
  if (!m_renderer) {
    m_renderer = std::make_unique<engine::Renderer>(static_cast<int>(m_windowSize.x),
                                                    static_cast<int>(m_windowSize.y));
  }
  return *m_renderer;
}

void Driver::Shot(const std::filesystem::path& file) {
  RequireRunning();
  if (!Renderer().SavePng(file)) throw DriverError("cannot write " + file.string());
}

FrameTimes Driver::MeasureFrames(int count) {
  RequireRunning();
  // Fetched before the timing starts, so that creating it does not count towards the first frame.
  engine::Renderer& renderer = Renderer();
  std::vector<double> times;
  // Runs at least once, whatever the count, because the percentiles and the maximum need one time
  // to read.
  do {
    // The steady clock measures real time. Now would show the same step for every frame.
    const auto start = chrono::steady_clock::now();
    Step();
    renderer.Draw();
    // As the game does with what is left of a frame.
    renderer.WorkAhead(start, chrono::duration_cast<chrono::steady_clock::duration>(Frames(1)));
    times.push_back(
        chrono::duration<double, std::milli>(chrono::steady_clock::now() - start).count());
  } while (std::ssize(times) < count);

  std::ranges::sort(times);
  // The nearest rank, rounded up. Of 100 sorted times the median is at index 4999 / 100 = 49 and
  // the 99th percentile at 9899 / 100 = 98; a single time gives index 0 for both.
  const auto percentile = [&](size_t percent) { return times[(times.size() * percent - 1) / 100]; };
  return {.medianMs = percentile(50), .p99Ms = percentile(99), .maxMs = times.back()};
}

}  // namespace drive
