/*
 * Draws through SDL's accelerated renderer, blending colours as already multiplied by their alpha.
 * MakeGpuDevice gives null when the machine or the driver will not do, and otherwise a device that
 * owns the renderer. Copy and DrawPolygon both end in one textured polygon, whose texture is
 * uploaded on a bitmap's first use and kept with that bitmap.
 */
#include <SDL.h>

#include <array>
#include <filesystem>
#include <string_view>

#include "engine/render/device.h"

namespace engine {
namespace {

using RendererHandle = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// The source is added as it stands and the target is scaled by one minus the source alpha, for
// colour and alpha alike. A pixel of 128 in all four channels over opaque black gives a grey of
// 128, still opaque.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Color color) {
  const Pixel pixel = ToPixel(color);
  return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
}

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

// Asking OpenGL itself would load its emulation, which costs half a second and 70 MB.
bool HasGraphicsHardware() {
  if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
  std::error_code ignored;
  return std::ranges::any_of(
      std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
      [&](const char* path) { return std::filesystem::exists(path, ignored); });
}

// OpenGL that runs on the processor calls itself accelerated, but is far slower than our own loops.
bool IsEmulated() {
  // Needs the context that creating an OpenGL renderer makes current, so it has to be called after
  // that; where there is none, the answer is no.
  if (!SDL_GL_GetCurrentContext()) return false;
  constexpr unsigned kGlRenderer = 0x1f01;
  const auto getString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  return std::ranges::any_of(
      std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
      [name](const char* emulator) { return SDL_strstr(name, emulator) != nullptr; });
}

class GpuDevice : public Device {
 public:
  explicit GpuDevice(RendererHandle renderer) : m_renderer(std::move(renderer)) {}

  PixelRect Area() const override {
    PixelRect area;
    SDL_GetRendererOutputSize(m_renderer.get(), &area.right, &area.bottom);
    return area;
  }

  void BeginFrame() override {
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_renderer.get());
  }

  void Present() override { SDL_RenderPresent(m_renderer.get()); }

  Bitmap ReadBack() override {
    const PixelRect area = Area();
    Bitmap frame(area.Width(), area.Height());
    SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.Row(0),
                         frame.Stride() * sizeof(Pixel));
    return frame;
  }

  void Fill(const PixelRect& area, Color color) override {
    const SDL_Color paint = ToSdl(color);
    // The clip of the last DrawPolygon is still set on the renderer and would cut this fill.
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(m_renderer.get(), paint.r, paint.g, paint.b, paint.a);
    const SDL_Rect rect = ToSdl(area);
    SDL_RenderFillRect(m_renderer.get(), &rect);
  }

  // The corners must run round the edge, as DrawPolygon splits them into the triangles 0, 1, 2 and
  // 0, 2, 3. Whole positions with matching uv put pixel centres on texel centres, so the linear
  // filter changes nothing.
  void Copy(const Bitmap& bitmap, int left, int top, Color tint, const PixelRect& clip) override {
    const auto corner = [&](int x, int y) {
      return Vertex{Vec2(left + x, top + y), Vec2(x, y), tint};
    };
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    DrawPolygon(
        bitmap,
        std::array{corner(0, 0), corner(width, 0), corner(width, height), corner(0, height)}, clip);
  }

  void DrawPolygon(const Bitmap& bitmap, std::span<const Vertex> corners,
                   const PixelRect& clip) override {
    SDL_Texture* texture = TextureOf(bitmap);
    if (!texture) return;
    // Room for four corners: a caller may pass three, which use 3 indices, or four, which use 6.
    std::array<SDL_Vertex, 4> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](const Vertex& corner) {
      // The texture carries a border of one pixel all round. In a bitmap 6 wide, uv 0 becomes 1/8
      // and uv 6 becomes 7/8.
      return SDL_Vertex{
          {corner.position.x, corner.position.y},
          ToSdl(corner.color),
          {(corner.uv.x + 1) / (bitmap.Width() + 2), (corner.uv.y + 1) / (bitmap.Height() + 2)}};
    });
    static constexpr std::array kFan{0, 1, 2, 0, 2, 3};
    const int count = static_cast<int>(corners.size());
    const SDL_Rect clipRect = ToSdl(clip);
    SDL_RenderSetClipRect(m_renderer.get(), &clipRect);
    SDL_RenderGeometry(m_renderer.get(), texture, vertices.data(), count, kFan.data(),
                       3 * (count - 2));
  }

 private:
  SDL_Texture* TextureOf(const Bitmap& bitmap) {
    // This refers to the slot in the bitmap, so filling it spares later draws the upload. Pixels
    // changed after the upload do not reach the texture. When creation fails the slot stays empty,
    // and the next draw tries again.
    std::shared_ptr<void>& copy = bitmap.DeviceCopy();
    if (!copy) {
      SDL_Texture* texture =
          SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                            bitmap.Width() + 2, bitmap.Height() + 2);
      if (!texture) return nullptr;
      copy = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
      // Starts one pixel above and to the left of the first, to take the border along.
      SDL_UpdateTexture(texture, nullptr, bitmap.Row(-1) - 1, bitmap.Stride() * sizeof(Pixel));
      SDL_SetTextureBlendMode(texture, PremultipliedBlend());
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return static_cast<SDL_Texture*>(copy.get());
  }

  RendererHandle m_renderer;
};

}  // namespace

// SDL_RENDER_DRIVER in the environment overrules the choice: "software", "opengl" and so on.
std::unique_ptr<Device> MakeGpuDevice(SDL_Window& window) {
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A driver named by the hint skips both the hardware test here and the emulation test below,
  // which has to wait until the renderer exists.
  if (wanted ? std::string_view(wanted) == "software" : !HasGraphicsHardware()) return nullptr;

  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  RendererHandle renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
      SDL_DestroyRenderer);
  if (!renderer || (!wanted && IsEmulated())) return nullptr;
  // A backend that cannot do this custom blending fails here, and the caller gets null.
  if (SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) return nullptr;
  return std::make_unique<GpuDevice>(std::move(renderer));
}

}  // namespace engine
