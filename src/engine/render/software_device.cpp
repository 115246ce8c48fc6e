/*
 * Draws a frame on the processor into a Bitmap and, when there is a window, shows it through SDL.
 * BeginFrame must come first: it fits the bitmap to the current area and clears it. Fill, Copy and
 * DrawPolygon then paint in call order, and Present copies the result out; without a window
 * Present does nothing and ReadBack hands over the frame. For a polygon, Outline picks the pixels,
 * Ramp gives uv and colour at a pixel, and RowSampler writes the row.
 */
#include <SDL.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/device.h"
#include "engine/render/pixel_rows.h"

namespace engine {
namespace {

constexpr Pixel kOpaqueBlack = 0xff000000;

// A value that changes evenly across a polygon.
template <class T>
class Ramp {
 public:
  Ramp(std::span<const Vertex> corners, T Vertex::*field, const Transform& toShares)
      : m_origin(corners[0].position), m_start(corners[0].*field) {
    const T first = corners[1].*field - m_start;
    const T second = corners[2].*field - m_start;
    // toShares turns a step in pixels into shares of the sides from corner 0 to corners 1 and 2.
    // If one pixel to the right covers 0.1 of the first side and none of the second, a value that
    // grows by 5 along the first side grows by 0.5 per pixel.
    m_perX = first * toShares.xAxis.x + second * toShares.xAxis.y;
    m_perY = first * toShares.yAxis.x + second * toShares.yAxis.y;
  }

  T AtPixel(int x, int y) const {
    // The half moves to the pixel's centre, the point Outline tests too. Starting from the corner
    // each time keeps rounding errors from adding up along a row.
    return m_start + m_perX * (x + 0.5f - m_origin.x) + m_perY * (y + 0.5f - m_origin.y);
  }
  const T& PerX() const { return m_perX; }

 private:
  Vec2 m_origin;
  T m_start;
  T m_perX;
  T m_perY;
};

// Finds the pixels whose centres lie in a convex polygon. Two polygons that share an edge work it
// out in the same way, so they neither overlap nor leave a gap.
class Outline {
 public:
  Outline(std::span<const Vertex> corners, const PixelRect& clip) : m_clip(clip) {
    for (size_t i = 0; i < corners.size(); ++i) {
      Vec2 top = corners[i].position;
      Vec2 bottom = corners[(i + 1) % corners.size()].position;
      // Neighbours may list a shared edge in opposite directions; sorting its ends gives both the
      // same numbers and so the same rounding.
      if (top.y > bottom.y) std::swap(top, bottom);
      // A level edge would divide by zero in the slope. Its slot keeps a bottom of 0, so Columns
      // passes over it for rows from 0 on.
      if (top.y == bottom.y) continue;
      m_edges[i] = {top, bottom.y, (bottom.x - top.x) / (bottom.y - top.y)};
      m_top = std::min(m_top, top.y);
      m_bottom = std::max(m_bottom, bottom.y);
    }
  }

  std::pair<int, int> Rows() const { return Between(m_top, m_bottom, m_clip.top, m_clip.bottom); }

  std::pair<int, int> Columns(int row) const {
    const float y = row + 0.5f;
    float left = INFINITY;
    float right = -INFINITY;
    for (const Edge& edge : m_edges) {
      if (y < edge.top.y || y >= edge.bottom) continue;
      const float x = edge.top.x + (y - edge.top.y) * edge.slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // When no edge crosses the row, left is still above right, and the range comes out reversed,
    // so the caller's loop doesn't run.
    return Between(left, right, m_clip.left, m_clip.right);
  }

 private:
  struct Edge {
    Vec2 top;
    float bottom = 0;
    float slope = 0;
  };

  static std::pair<int, int> Between(float from, float to, int low, int high) {
    const auto firstAfter = [&](float edge) {
      // Rounds edge - 0.5 up: high minus the clamped value is never negative, so cutting off its
      // fraction raises the result. With high 10, an edge at 2.5 gives 2 and one at 2.6 gives 3,
      // so a centre exactly on the first edge is in and one on the last edge is out. The clamp
      // also makes the infinities fit an int.
      return high - static_cast<int>(high - std::clamp<float>(edge - 0.5f, low, high));
    };
    return {firstAfter(from), firstAfter(to)};
  }

  PixelRect m_clip;
  // The constructor fills one slot per corner, so a polygon may have at most four.
  std::array<Edge, 4> m_edges;
  float m_top = INFINITY;
  float m_bottom = -INFINITY;
};

// How many pixels of a row can share one tint before the difference could be seen.
int EvenRun(Color perPixel) {
  const float steepest = std::max(
      {std::abs(perPixel.r), std::abs(perPixel.g), std::abs(perPixel.b), std::abs(perPixel.a)});
  // A change of 0.001 per pixel is 0.255 of a colour step, and 1 / 0.255 gives runs of 3 pixels.
  // The lower bound of 1 keeps the loop in DrawPolygon moving.
  return static_cast<int>(std::clamp<float>(1 / (255 * steepest + 1e-6f), 1, Bitmap::kMaxSide));
}

// SDL's own software renderer neither filters nor draws triangles fast, so this does the drawing
// and leaves only the window to SDL.
class SoftwareDevice : public Device {
 public:
  SoftwareDevice(int width, int height) : m_frame(width, height) {}

  PixelRect Area() const override { return {0, 0, m_frame.Width(), m_frame.Height()}; }

  void BeginFrame() override {
    const PixelRect area = Area();
    // The plain call reaches an override and gives the window's present size; the qualified one
    // gives the size of the frame as it stands.
    if (area != SoftwareDevice::Area()) m_frame = Bitmap(area.Width(), area.Height());
    for (int y = 0; y < area.bottom; ++y) std::fill_n(m_frame.Row(y), area.right, kOpaqueBlack);
  }

  void Present() override {}
  Bitmap ReadBack() override { return m_frame; }

  void Fill(const PixelRect& area, Color color) override {
    const Pixel pixel = ToPixel(color);
    for (int y = area.top; y < area.bottom; ++y) {
      // Nothing is clipped here: the area must already lie within the frame.
      FillRow(m_frame.Row(y) + area.left, area.Width(), pixel);
    }
  }

  void Copy(const Bitmap& bitmap, int left, int top, Color tint, const PixelRect& clip) override {
    const PixelRect area =
        clip.Intersection({left, top, left + bitmap.Width(), top + bitmap.Height()});
    if (area.Empty()) return;
    const Pixel pixel = ToPixel(tint);
    for (int y = area.top; y < area.bottom; ++y) {
      // A bitmap placed at left -3 and clipped at 0 starts with its own column 3.
      CopyRow(m_frame.Row(y) + area.left, area.Width(), bitmap.Row(y - top) + (area.left - left),
              pixel);
    }
  }

  void DrawPolygon(const Bitmap& bitmap, std::span<const Vertex> corners,
                   const PixelRect& clip) override {
    const Vec2 origin = corners[0].position;
    const Transform toShares =
        Transform{corners[1].position - origin, corners[2].position - origin}.Inverse();
    const Ramp uv(corners, &Vertex::uv, toShares);
    const Ramp color(corners, &Vertex::color, toShares);
    const int run = EvenRun(color.PerX());
    // Three corners settle an even change, so a fourth is not looked at.
    const bool oneColor =
        corners[0].color == corners[1].color && corners[0].color == corners[2].color;
    const Pixel firstTint = ToPixel(corners[0].color);

    const Outline outline(corners, clip);
    m_sampler.Start(bitmap);
    const auto [top, bottom] = outline.Rows();
    for (int y = top; y < bottom; ++y) {
      const auto [left, right] = outline.Columns(y);
      for (int x = left; x < right; x += run) {
        // The last run is cut at the polygon's edge. The sampler gets the uv of the run's first
        // and last pixels, hence the - 1.
        const int count = std::min(run, right - x);
        m_sampler.Sample(m_frame.Row(y) + x, count, uv.AtPixel(x, y), uv.AtPixel(x + count - 1, y),
                         oneColor ? firstTint : ToPixel(color.AtPixel(x, y)));
      }
    }
  }

 protected:
  const Bitmap& Frame() const { return m_frame; }

 private:
  Bitmap m_frame;
  RowSampler m_sampler;
};

class SoftwareWindowDevice : public SoftwareDevice {
 public:
  explicit SoftwareWindowDevice(SDL_Window& window) : SoftwareDevice(0, 0), m_window(window) {
    // Otherwise SDL would show the surface through an emulated GPU, if that is all there is.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
      // Has to be set before the surface is first asked for, as SDL reads it when it creates one.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!SDL_GetWindowSurface(&window)) {
      throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    }
  }

  PixelRect Area() const override {
    // Asked for each time, because resizing the window invalidates the old surface.
    const SDL_Surface* surface = SDL_GetWindowSurface(&m_window);
    return surface ? PixelRect{0, 0, surface->w, surface->h} : PixelRect{};
  }

  void Present() override {
    SDL_Surface* surface = SDL_GetWindowSurface(&m_window);
    if (!surface) return;
    // The window may have changed size since BeginFrame, so only the part that both share is
    // copied.
    SDL_ConvertPixels(std::min(surface->w, Frame().Width()), std::min(surface->h, Frame().Height()),
                      SDL_PIXELFORMAT_XRGB8888, Frame().Row(0), Frame().Stride() * sizeof(Pixel),
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(&m_window);
  }

 private:
  // Not owned: the window must outlive the device.
  SDL_Window& m_window;
};

}  // namespace

std::unique_ptr<Device> MakeSoftwareDevice(SDL_Window& window) {
  return std::make_unique<SoftwareWindowDevice>(window);
}

std::unique_ptr<Device> MakeSoftwareDevice(int width, int height) {
  return std::make_unique<SoftwareDevice>(width, height);
}

}  // namespace engine
