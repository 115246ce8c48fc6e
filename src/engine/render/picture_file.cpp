/*
 * Turns the bytes of PNG and JPEG files into premultiplied bitmaps, and encodes pictures back into
 * such bytes in memory. Decoding first asks PngSize, which sends a PNG to libpng and leaves the
 * rest to LoadAsIs and SDL. Converting goes through Load and Save instead, without premultiplying.
 * A failed load travels on as a null surface, which ends as an empty bitmap or string.
 */
#include "engine/render/picture_file.h"

#include <SDL_image.h>
#include <png.h>

#include <vector>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr uint32_t kMaxPngSide = 8192;
constexpr int kJpegQuality = 85;

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// As the file has it, or in a format that DecodePicture reads.
Surface LoadAsIs(std::string_view bytes) {
  // SDL_image recognises other formats too, so the first bytes are checked here to keep those out.
  if (!PngSize(bytes) && !bytes.starts_with(kJpegSignature)) return nullptr;
  // The `true` hands the stream over to be closed, even when loading fails.
  Surface loaded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true));
  if (!loaded || loaded->format->format == SDL_PIXELFORMAT_ARGB8888 ||
      loaded->format->format == SDL_PIXELFORMAT_ABGR8888) {
    return loaded;
  }
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Surface Load(std::string_view bytes) {
  Surface loaded = LoadAsIs(bytes);
  if (!loaded || loaded->format->format == SDL_PIXELFORMAT_ARGB8888) return loaded;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

std::string Save(const Surface& surface, PictureFormat format) {
  if (!surface) return {};
  std::string bytes;
  SDL_RWops stream{};
  // The stream lives on the stack and appends to `bytes`, so both savers are told not to close it.
  stream.hidden.unknown.data1 = &bytes;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects, not bytes; fewer than `count` would mean a failed write.
    return count;
  };
  const int failure = format == PictureFormat::Png
                          ? IMG_SavePNG_RW(surface.get(), &stream, false)
                          : IMG_SaveJPG_RW(surface.get(), &stream, false, kJpegQuality);
  return failure ? std::string() : bytes;
}

}  // namespace

std::optional<Vec2> PngSize(std::string_view header) {
  if (header.size() < kPngHeaderBytes || !header.starts_with(kPngSignature)) return std::nullopt;
  const auto numberAt = [header](size_t offset) {
    uint32_t number = 0;
    // Big-endian: 00 00 02 1c gives 2 * 256 + 28 = 540. Without the cast, a byte from 0x80 up
    // could be sign-extended and overwrite the higher bits.
    for (const char byte : header.substr(offset, 4)) number = number << 8 | uint8_t(byte);
    return number;
  };
  const uint32_t width = numberAt(16);
  const uint32_t height = numberAt(20);
  // A side of 8192 still passes. A PNG refused here is not decoded another way, as LoadAsIs asks
  // the same question.
  if (std::min(width, height) == 0 || std::max(width, height) > kMaxPngSide) return std::nullopt;
  return Vec2(width, height);
}

namespace {

// libpng's own reader takes half the time SDL's does, and gives the byte order wanted.
Bitmap DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  image.format = PNG_FORMAT_BGRA;
  // With both sides limited by PngSize beforehand, this takes at most 8192 * 8192 * 4 bytes, or
  // 256 MiB.
  std::vector<uint32_t> pixels(size_t(image.width) * image.height);
  // A row stride of 0 means rows without padding, which is why the width serves as the stride
  // below.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  const int width = static_cast<int>(image.width);
  return Premultiply(pixels.data(), width, static_cast<int>(image.height), width);
}

}  // namespace

Bitmap DecodePicture(std::string_view bytes) {
  if (PngSize(bytes)) return DecodePng(bytes);
  // A PNG with alpha comes in the other byte order, which premultiplying can turn round in passing.
  const Surface surface = LoadAsIs(bytes);
  if (!surface) return {};
  const ChannelOrder order =
      surface->format->format == SDL_PIXELFORMAT_ABGR8888 ? ChannelOrder::Abgr : ChannelOrder::Argb;
  // SDL's pitch is in bytes, the stride in pixels.
  return Premultiply(static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h,
                     surface->pitch / sizeof(uint32_t), order);
}

std::string ConvertPicture(std::string_view bytes, PictureFormat format) {
  return Save(Load(bytes), format);
}

std::string EncodeOpaquePng(const Bitmap& bitmap) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 24,
                                                       SDL_PIXELFORMAT_RGB24));
  if (!surface) return {};
  // Reading the pixels as XRGB skips their alpha byte and leaves the colours as stored. The pitch
  // is passed because SDL pads rows to four bytes: three pixels take 9 bytes, but a row 12.
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_XRGB8888, bitmap.Row(0),
                    bitmap.Stride() * sizeof(Pixel), SDL_PIXELFORMAT_RGB24, surface->pixels,
                    surface->pitch);
  return Save(surface, PictureFormat::Png);
}

}  // namespace engine
