/*
 * Finds pictures by name or takes them from bytes, and wraps each in a Sprite that shares one
 * Data. Named sprites are cached by FindSprite after reading just the file's header, which gives
 * the size; their pixels come later, through Decode or its variants. Sprites from bytes are not
 * cached and keep those bytes, so that EncodeSprite can convert them.
 */
#include "engine/render/sprite.h"

#include <fstream>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/picture_file.h"
#include "engine/render/sprite_data.h"

namespace engine {
namespace {

// The transparent comparison lets FindSprite search with a string_view, without building a string.
PerRun<std::map<std::string, Sprite, std::less<>>> s_sprites;

std::optional<Vec2> SizeOfPng(const std::filesystem::path& file) {
  std::string header(kPngHeaderBytes, '\0');
  // A file that is missing or too short leaves zero bytes in the header, and PngSize judges those.
  std::ifstream(file, std::ios::binary).read(header.data(), kPngHeaderBytes);
  return PngSize(header);
}

Sprite OpenSprite(const std::string& name) {
  std::filesystem::path file = AssetsFolder() / ("art/" + name + ".png");
  const std::optional<Vec2> size = SizeOfPng(file);
  if (!size) return {};
  auto data =
      std::make_shared<Sprite::Data>(Sprite::Data{.name = name, .size = *size, .file = file});
  std::filesystem::path half = AssetsFolder() / ("art-half/" + name + ".png");
  if (const std::optional<Vec2> halfSize = SizeOfPng(half)) {
    data->halfFile = std::move(half);
    data->halfSize = *halfSize;
  }
  return Sprite(std::move(data));
}

}  // namespace

std::string Sprite::Data::Encoded() const {
  return file.empty() ? bytes : ReadFile(file).value_or("");
}

// Without a half-size file, asking for half gives the full picture.
Bitmap Sprite::Data::TryDecode(bool half) const {
  if (half && !halfFile.empty()) return DecodePicture(ReadFile(halfFile).value_or(""));
  return DecodePicture(Encoded());
}

Bitmap Sprite::Data::Checked(Bitmap decoded, bool half) const {
  if (!decoded.Empty()) return decoded;
  LogError("Cannot read the picture " + (half && !halfFile.empty() ? halfFile : file).string());
  // One pixel rather than none: DecodeOnce takes an empty bitmap to mean "not decoded yet" and
  // would read and log a damaged file at every call.
  return {1, 1};
}

Bitmap Sprite::Data::Decode() const { return Checked(TryDecode(false), false); }

Bitmap Sprite::Data::DecodeHalf() const { return Checked(TryDecode(true), true); }

const Bitmap& Sprite::Data::DecodeOnce() {
  if (kept.Empty()) kept = Decode();
  return kept;
}

const std::string& Sprite::Name() const {
  // Static, because the caller gets a reference that must outlast the call.
  static const std::string kNone;
  return m_data ? m_data->name : kNone;
}

Vec2 Sprite::NativeSize() const { return m_data ? m_data->size : Vec2{}; }

Sprite FindSprite(std::string_view name) {
  if (const auto known = s_sprites->find(name); known != s_sprites->end()) return known->second;
  const std::string key(name);
  // A missing picture is stored too, as an empty sprite, so the disk is searched once per name;
  // LoadSprite still logs it at each call.
  return s_sprites->emplace(key, OpenSprite(key)).first->second;
}

Sprite LoadSprite(std::string_view name) {
  Sprite sprite = FindSprite(name);
  if (!sprite) LogError("Missing picture: " + std::string(name));
  return sprite;
}

Sprite DecodeSprite(std::string_view bytes) {
  auto bitmap = std::make_shared<const Bitmap>(DecodePicture(bytes));
  if (bitmap->Empty()) return {};
  // Braces initialise from left to right, so the size is read before the bitmap is moved away.
  return Sprite(
      std::make_shared<Sprite::Data>(Sprite::Data{.size = Vec2(bitmap->Width(), bitmap->Height()),
                                                  .bytes = std::string(bytes),
                                                  .decoded = std::move(bitmap)}));
}

Sprite DownloadedSprite(std::string bytes) {
  // Only the header is checked, so a PNG damaged further on still gives a sprite, and the damage
  // shows when it is decoded. Anything but a PNG has to be decoded now to learn its size.
  const std::optional<Vec2> size = PngSize(bytes);
  if (!size) return DecodeSprite(bytes);
  return Sprite(
      std::make_shared<Sprite::Data>(Sprite::Data{.size = *size, .bytes = std::move(bytes)}));
}

std::string EncodeSprite(const Sprite& sprite, PictureFormat format) {
  return sprite ? ConvertPicture(sprite.data()->Encoded(), format) : std::string();
}

}  // namespace engine
