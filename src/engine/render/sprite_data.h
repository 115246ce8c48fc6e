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
  // The pixels of bytes that were decoded when the sprite was made.
  std::shared_ptr<const Bitmap> decoded;
  Bitmap kept;
  // The same drawing at about half the size, when there is one.
  std::filesystem::path halfFile;
  Vec2 halfSize;

  // Made by DownloadedSprite and not drawn yet.
  bool WaitsToBeDecoded() const { return file.empty() && !bytes.empty() && !decoded; }

  std::string Encoded() const;
  // A damaged file is logged and gives one transparent pixel.
  Bitmap Decode() const;
  Bitmap DecodeHalf() const;
  // The same in two steps, the first of which any thread may take: it gives nothing for a
  // damaged file, which the second logs.
  Bitmap TryDecode(bool half) const;
  Bitmap Checked(Bitmap decoded, bool half) const;
  // The same, kept for good: for the few pictures that are drawn into ever-changing texts.
  const Bitmap& DecodeOnce();
};

}  // namespace engine
