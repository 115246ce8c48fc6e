#include "engine/render/renderer.h"

#include <SDL.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/render/bitmap_cache.h"
#include "engine/render/decoded_pictures.h"
#include "engine/render/device.h"
#include "engine/render/missing_bitmaps.h"
#include "engine/render/painter.h"
#include "engine/render/picture_file.h"
#include "engine/scene/changes.h"
#include "engine/scene/screen.h"
#include "engine/text/fonts_ahead.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_label.h"

namespace engine {
namespace {

constexpr size_t kLeastCacheBytes = 32 << 20;
constexpr size_t kScreenfulsCached = 8;
// Enough for the widget kit's pictures and those of a few dialogs, in a window of 540x960.
constexpr size_t kDecodedBytes = 12 << 20;
// Work ahead takes little at a time, and never the end of a frame's time, which is the margin
// against a late frame.
constexpr std::chrono::milliseconds kWorkAheadSlice{4};
constexpr int kWorkAheadShare = 70;  // Percent of a frame's time.

// The largest rectangle of the screen's shape, in the middle of `area`.
PixelRect Letterbox(const PixelRect& area) {
  const Vec2 screen = Screen::Size();
  const float scale = std::min(area.Width() / screen.x, area.Height() / screen.y);
  const int width = static_cast<int>(std::lround(screen.x * scale));
  const int height = static_cast<int>(std::lround(screen.y * scale));
  const int left = (area.Width() - width) / 2;
  const int top = (area.Height() - height) / 2;
  return {left, top, left + width, top + height};
}

void PaintScene(Painter& painter, std::span<const DrawItem> items) {
  for (const DrawItem& item : items) {
    for (const auto& component : item.object->Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (graphic && graphic->IsRunning()) CatchAndLog([&] { painter.Paint(*graphic, item); });
    }
  }
  PaintScreenLabels(painter);
}

}  // namespace

struct Renderer::State {
  SDL_Window* window = nullptr;
  std::unique_ptr<Device> device;
  BitmapCache cache;  // Holds the device's textures, so it goes first.
  DecodedPictures decoded{kDecodedBytes};
  std::unique_ptr<Workers> workers = std::make_unique<Workers>(Workers::ThreadsForThisMachine());
  int64_t madeAside = 0;

  PixelRect drawnArea;
  uint64_t drawnLooks = 0;
  bool unsettled = false;

  void Compose() {
    device->BeginFrame();
    drawnArea = device->Area();
    unsettled = false;
    DropOldScreenLabels();
    const PixelRect viewport = Letterbox(drawnArea);
    if (!viewport.Empty()) Paint(viewport);
    drawnLooks = Changes::Looks();
    const size_t screenful = sizeof(Pixel) * viewport.Width() * viewport.Height();
    cache.EndFrame(std::max(kLeastCacheBytes, kScreenfulsCached * screenful));
  }

  // What the frame lacks stops the drawing, and is made side by side before the rest of the frame
  // is painted, rather than one by one as the painting comes to each.
  void Paint(const PixelRect& viewport) {
    const Vec2 pixelSize{Screen::Size().x / viewport.Width(), Screen::Size().y / viewport.Height()};
    const std::vector<DrawItem> items = DrawOrder(pixelSize);
    MissingBitmaps missing;
    Painter first(*device, cache, decoded, viewport, workers->Threads() > 0 ? &missing : nullptr);
    PaintScene(first, items);
    unsettled = first.IsUnsettled();
    if (missing.Empty()) return;
    missing.Make(*workers, cache, decoded);
    madeAside += static_cast<int64_t>(missing.Count());
    missing.TakeBackPaintedScales();
    Painter rest(*device, cache, decoded, viewport);
    rest.CarryOn(first);
    PaintScene(rest, items);
    unsettled = rest.IsUnsettled();
  }

  Bitmap Capture() {
    Compose();
    if (unsettled) Compose();
    Bitmap frame = device->ReadBack();
    device->Present();
    return frame;
  }
};

Renderer::Renderer(SDL_Window& window)
    : m_state(std::make_unique<State>(&window, MakeGpuDevice(window))) {
  if (!m_state->device) m_state->device = MakeSoftwareDevice(window);
}

Renderer::Renderer(int width, int height)
    : m_state(std::make_unique<State>(nullptr, MakeSoftwareDevice(width, height))) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  m_state->Compose();
  m_state->device->Present();
}

bool Renderer::DrawIfChanged() {
  DropOldScreenLabels();
  const bool changed = m_state->unsettled || m_state->drawnLooks != Changes::Looks() ||
                       m_state->drawnArea != m_state->device->Area();
  if (changed) Draw();
  return changed;
}

bool Renderer::WorkAhead(std::chrono::steady_clock::time_point frameStart,
                         std::chrono::steady_clock::duration period) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until =
      std::min(Clock::now() + kWorkAheadSlice, frameStart + period * kWorkAheadShare / 100);
  const float scale = Letterbox(m_state->device->Area()).Height() / Screen::Size().y;
  const auto hasTime = [until] { return Clock::now() < until; };
  // Pictures first: they cost a first frame more.
  return m_state->decoded.WorkAhead(scale, hasTime) || PrepareFontsAhead(hasTime);
}

Bitmap Renderer::Capture() { return m_state->Capture(); }

bool Renderer::SavePng(const std::filesystem::path& path) {
  const std::string bytes = EncodeOpaquePng(Capture());
  return !bytes.empty() && WriteFile(path, bytes);
}

Color Renderer::PixelAt(int x, int y) {
  const Bitmap frame = Capture();
  if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) return kClear;
  return Color::Hex(frame.Row(y)[x]);
}

Vec2 Renderer::WindowToScreen(Vec2 windowPoint) const {
  const PixelRect area = m_state->device->Area();
  const PixelRect viewport = Letterbox(area);
  if (viewport.Empty()) return {};
  if (m_state->window) {
    // On a dense display the mouse moves in points that are larger than pixels.
    int points = 0;
    SDL_GetWindowSize(m_state->window, &points, nullptr);
    windowPoint = windowPoint * (float(area.Width()) / std::max(points, 1));
  }
  return Screen::Size() * Vec2{(windowPoint.x - viewport.left) / viewport.Width(),
                               (viewport.bottom - windowPoint.y) / viewport.Height()};
}

void Renderer::SetWorkerThreads(int threads) {
  m_state->workers = std::make_unique<Workers>(threads);
}

Renderer::CacheUse Renderer::Cache() const {
  return {m_state->cache.Bytes(), m_state->cache.Misses(), m_state->decoded.Bytes(),
          m_state->decoded.Decodes(), m_state->madeAside};
}

}  // namespace engine
