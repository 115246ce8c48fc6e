#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

// The bytes of PNG and JPEG files. Whatever fails gives an empty result.
namespace engine {

inline constexpr size_t kPngHeaderBytes = 24;
std::optional<Vec2> PngSize(std::string_view header);

Bitmap DecodePicture(std::string_view bytes);
std::string ConvertPicture(std::string_view bytes, PictureFormat format);
// Leaves out the alpha.
std::string EncodeOpaquePng(const Bitmap& bitmap);

}  // namespace engine
