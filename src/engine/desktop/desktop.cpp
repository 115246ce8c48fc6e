/*
 * Sets up the engine, window, renderer and audio, then runs the game's main loop until a signal or
 * the game ends it. Each pass of the loop first hands all waiting SDL events on as input or window
 * changes. It then runs one frame: update, draw, bring SDL's settings in line with the game, and
 * sleep until the next frame is due. In the background it only naps between looks at the events.
 */
#include "engine/desktop/desktop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/desktop/host.h"
#include "engine/desktop/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kDefaultFrameRate = 60;
constexpr std::chrono::milliseconds kBackgroundNap{100};

// Atomic, because any thread may be the one that takes the signal.
std::atomic<bool> s_signalled = false;

void QuitOnSignals() {
  // A signal from an earlier run in this process must not end this one.
  s_signalled = false;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // The handler only sets a flag, as little else is allowed inside one. The loop sees it after
    // the current frame or nap.
    std::signal(signal, [](int) { s_signalled = true; });
  }
}

// Turns the window's events into input, and runs and draws frames at the game's rate.
class Loop {
 public:
  Loop(Engine& engine, Renderer& renderer) : m_engine(engine), m_renderer(renderer) {}

  void Run() {
    while (!s_signalled && !App::WantsToQuit()) {
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      m_inBackground ? std::this_thread::sleep_for(kBackgroundNap) : RunFrame();
    }
  }

 private:
  void RunFrame() {
    m_engine.RunFrame(static_cast<float>(TakeElapsedSeconds()));
    // An exposed window may have lost its picture, so it is drawn even if nothing in the game has
    // changed.
    if (std::exchange(m_exposed, false)) {
      m_renderer.Draw();
    } else {
      m_renderer.DrawIfChanged();
    }
    FollowGame();
    // TakeElapsedSeconds has set m_lastFrame to the start of this frame, so the arguments tell
    // when it began and how long it may take.
    m_renderer.WorkAhead(m_lastFrame, FramePeriod());
    SleepUntilNextFrame();
  }

  static SteadyClock::duration FramePeriod() {
    // Read anew each time, so the game may change its rate while it runs. Zero or less means the
    // default, about 16.7 ms a frame.
    const int wanted = App::settings().targetFrameRate;
    return SteadyClock::duration(std::chrono::seconds(1)) /
           (wanted > 0 ? wanted : kDefaultFrameRate);
  }

  double TakeElapsedSeconds() {
    // Reads the clock once and stores the same moment as the new start, so no time is lost or
    // counted twice between calls.
    const SteadyClock::time_point now = SteadyClock::now();
    return Duration(now - std::exchange(m_lastFrame, now)).count();
  }

  // With a period of 16 ms and a frame due at 100, the next is due at 116; if it is already 150,
  // it is due at once and the count goes on from 150.
  void SleepUntilNextFrame() {
    // A late frame is not made up for with a burst of early ones.
    m_nextFrame = std::max(m_nextFrame + FramePeriod(), SteadyClock::now());
    std::this_thread::sleep_until(m_nextFrame);
  }

  static void FollowGame() {
    const bool typing = bool(InputField::Focused());
    // SDL is called only when its state differs from the wanted one, not on every frame.
    if (typing != bool(SDL_IsTextInputActive()))
      typing ? SDL_StartTextInput() : SDL_StopTextInput();

    const bool maySleep = App::settings().screenMaySleep;
    if (maySleep != bool(SDL_IsScreenSaverEnabled())) {
      maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return App::Quit();
      case SDL_WINDOWEVENT:
        return HandleWindow(event.window);
      // The contents of render targets are lost here, so the next frame must be drawn in full.
      case SDL_RENDER_TARGETS_RESET:
        m_exposed = true;
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
      case SDL_MOUSEMOTION:
        return Input::PostMove(ToScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL:
        return HandleWheel(event.wheel);
      case SDL_KEYDOWN:
        return HandleKey(event.key);
      case SDL_TEXTINPUT:
        return Input::PostText(event.text.text);
    }
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return SetInBackground(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return SetInBackground(false);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may be let go while another window has the focus, and its release may then
        // never arrive.
        return Input::CancelTouch();
      case SDL_WINDOWEVENT_EXPOSED:
        m_exposed = true;
        return;
    }
  }

  void SetInBackground(bool inBackground) {
    // Several events can report the same change, such as restored and shown; the engine hears of
    // it once.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    // Taking the elapsed time here gives the whole absence to LeaveBackground and keeps it out of
    // the next frame's step.
    inBackground ? m_engine.EnterBackground() : m_engine.LeaveBackground(TakeElapsedSeconds());
    m_exposed = true;
  }

  void HandleButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = ToScreen(event.x, event.y);
    event.state == SDL_PRESSED ? Input::PostPress(point) : Input::PostRelease(point);
  }

  void HandleWheel(const SDL_MouseWheelEvent& event) const {
    int x = 0;
    int y = 0;
    // The place of the wheel's turn is taken from the mouse's current position in the window.
    SDL_GetMouseState(&x, &y);
    Input::PostWheel(ToScreen(x, y), event.preciseY);
  }

  static void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Holding Escape goes back only once, while Backspace and Enter repeat with the key.
    if (key == SDLK_ESCAPE && !event.repeat) Input::PostBack();
    if (key == SDLK_BACKSPACE) Input::PostBackspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PostEnter();
  }

  Vec2 ToScreen(int x, int y) const {
    return m_renderer.WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
  }

  Engine& m_engine;
  Renderer& m_renderer;
  SteadyClock::time_point m_lastFrame = SteadyClock::now();
  // Copies m_lastFrame, so it must be declared after it.
  SteadyClock::time_point m_nextFrame = m_lastFrame;
  bool m_inBackground = false;
  bool m_exposed = true;
};

}  // namespace

void RunOnDesktop(const DesktopOptions& options) {
  QuitOnSignals();
  // Throws before anything is opened if the assets are not there.
  host::RequireAssets();
  // Destruction runs in reverse: the renderer goes before the window it draws to, and the display
  // goes last.
  const Display display;
  // Before the window, so that a second copy is refused without one flashing up.
  Engine engine(options.engine);
  const Window window(options.title, options.icon, display.Fit(options.engine.screenSize));
  Renderer renderer(window.Handle());
  Audio::OpenDevice();
  options.start();
  // The loop's clock starts here, so the time that `start` took is not part of the first frame.
  Loop(engine, renderer).Run();
}

}  // namespace engine
