#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

// Where a sprite's pixels come from: a file, or else the bytes of one.
struct Sprite::Data {
  std::string name;
  Vec2 size;
  std::filesystem::path file;
  std::string bytes;
  Bitmap kept;

  std::string Encoded() const;
  // A damaged file is logged and gives one transparent pixel.
  Bitmap Decode() const;
  // The same, kept for good: for the few pictures that are drawn into ever-changing texts.
  const Bitmap& DecodeOnce();
};

}  // namespace engine
