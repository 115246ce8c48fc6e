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

PerRun<std::map<std::string, Sprite, std::less<>>> s_sprites;

Sprite OpenSprite(const std::string& name) {
  std::filesystem::path file = AssetsFolder() / ("art/" + name + ".png");
  std::string header(kPngHeaderBytes, '\0');
  std::ifstream(file, std::ios::binary).read(header.data(), kPngHeaderBytes);
  const std::optional<Vec2> size = PngSize(header);
  if (!size) return {};
  return Sprite(std::make_shared<Sprite::Data>(name, *size, std::move(file)));
}

}  // namespace

std::string Sprite::Data::Encoded() const {
  return file.empty() ? bytes : ReadFile(file).value_or("");
}

Bitmap Sprite::Data::Decode() const {
  Bitmap bitmap = DecodePicture(Encoded());
  if (!bitmap.Empty()) return bitmap;
  LogError("Cannot read the picture " + file.string());
  return {1, 1};
}

const Bitmap& Sprite::Data::DecodeOnce() {
  if (kept.Empty()) kept = Decode();
  return kept;
}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return m_data ? m_data->name : kNone;
}

Vec2 Sprite::NativeSize() const { return m_data ? m_data->size : Vec2{}; }

Sprite FindSprite(std::string_view name) {
  if (const auto known = s_sprites->find(name); known != s_sprites->end()) return known->second;
  const std::string key(name);
  return s_sprites->emplace(key, OpenSprite(key)).first->second;
}

Sprite LoadSprite(std::string_view name) {
  Sprite sprite = FindSprite(name);
  if (!sprite) LogError("Missing picture: " + std::string(name));
  return sprite;
}

Sprite DecodeSprite(std::string_view bytes) {
  const Bitmap bitmap = DecodePicture(bytes);
  if (bitmap.Empty()) return {};
  return Sprite(std::make_shared<Sprite::Data>(
      Sprite::Data{.size = Vec2(bitmap.Width(), bitmap.Height()), .bytes = std::string(bytes)}));
}

std::string EncodeSprite(const Sprite& sprite, PictureFormat format) {
  return sprite ? ConvertPicture(sprite.data()->Encoded(), format) : std::string();
}

}  // namespace engine
