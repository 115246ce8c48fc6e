#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// A handle to a picture; cheap to copy. Its pixels are decoded only when it is first drawn.
class Sprite {
 public:
  struct Data;

  Sprite() = default;
  explicit Sprite(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

  explicit operator bool() const { return m_data != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Both are empty for an empty sprite. The size is in canvas units.
  const std::string& Name() const;
  Vec2 NativeSize() const;

  const std::shared_ptr<Data>& data() const { return m_data; }

 private:
  std::shared_ptr<Data> m_data;
};

// "kit/coin" is drawn in assets/art/kit/coin.svg. A missing picture is logged and gives an empty
// sprite; FindSprite does the same without the log.
Sprite LoadSprite(std::string_view name);
Sprite FindSprite(std::string_view name);

// From the bytes of a PNG or JPEG file; empty when they are neither.
Sprite DecodeSprite(std::string_view bytes);
// The same for a download, except that a PNG is decoded only when it is first drawn, and no more
// than one in a frame: a download comes when it comes, so it may as well come a frame later.
Sprite DownloadedSprite(std::string bytes);

enum class PictureFormat { Png, Jpeg };
std::string EncodeSprite(const Sprite& sprite, PictureFormat format);

}  // namespace engine
