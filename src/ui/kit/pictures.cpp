/*
 * Builds the images, panels and decorations that screens are put together from, as children of a
 * given parent. Picture names are turned into sprites in one place, and the rounded pieces all go
 * through Panel, which stretches a sliced sprite to size. Card and Badge nest panels to get a lip
 * or a rim. Shine and Confetti add particle systems that run on real time, as the turning rays do.
 */
#include "ui/kit/pictures.h"

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/decoded_pictures.h"
#include "ui/kit/labels.h"

namespace kit {
namespace {

using engine::ParticleSystem;

constexpr float kRoundedCorner = 64;  // As drawn in the three rounded pictures.
constexpr float kCardLip = 6;
constexpr float kRaysTurnSeconds = 24;

// The enum's value is the index into the names, so the two must keep the same order and length.
Sprite SurfaceSprite(Surface surface) {
  constexpr const char* kPictures[] = {"rounded", "rounded_shaded", "rounded_outline"};
  return PictureSprite(kPictures[static_cast<int>(surface)]);
}

}  // namespace

// A slash decides: "coin" loads "kit/coin", while "spin/wheel" is used as it stands.
Sprite PictureSprite(std::string_view picture) {
  const bool hasFolder = picture.find('/') != picture.npos;
  return LoadSprite(hasFolder ? std::string(picture) : "kit/" + std::string(picture));
}

void PreparePictures() {
  std::vector<std::string> names;
  for (const std::string folder : {"kit", "icons"}) {
    std::error_code noSuchFolder;
    // With the error code, a missing folder yields an empty iteration instead of an exception, so
    // the other folder is still read.
    for (const auto& file : std::filesystem::directory_iterator(
             engine::AssetsFolder() / "art" / folder, noSuchFolder)) {
      // Names are gathered with their folder and without the extension, the same form that
      // PictureSprite passes to LoadSprite.
      if (file.path().extension() == ".png")
        names.push_back(folder + "/" + file.path().stem().string());
    }
  }
  engine::PrepareToDraw(std::move(names));
}

Image& Picture(Object& parent, std::string_view picture, const PictureOptions& options) {
  const Sprite sprite = PictureSprite(picture);
  Place place = PlaceOf(options);
  if (place.size == Vec2{}) place.size = sprite.NativeSize();
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept;
  // "spin/wheel" gives "wheel".
  const std::string fileName(picture.substr(picture.rfind('/') + 1));

  auto& image =
      Box(parent, options.name.empty() ? fileName : options.name, place).Add<Image>(sprite);
  image.SetPreserveAspect(true);
  image.SetColor(options.color);
  return image;
}

Image& Icon(Object& parent, std::string_view icon, const PictureOptions& options) {
  // The prefix brings a slash, so the kit folder is not added; Picture drops it again when naming
  // the object.
  return Picture(parent, "icons/" + std::string(icon), options);
}

Image& Panel(Object& parent, std::string name, const PanelOptions& options) {
  // Without a size the panel fills its parent, and the position and anchor in the options go
  // unused.
  Object& panel = options.size == Vec2{} ? Fill(parent, std::move(name))
                                         : Box(parent, std::move(name), PlaceOf(options));
  auto& image = panel.Add<Image>(SurfaceSprite(options.surface));
  // The slices are cut where the corner is drawn and then scaled to the wanted radius: 28 gives 28
  // / 64 = 0.4375.
  image.SetSlices(Insets::All(kRoundedCorner), options.radius / kRoundedCorner);
  image.SetColor(options.color);
  return image;
}

Object& Card(Object& parent, std::string name, const PanelOptions& options) {
  // The outer panel is the lip. It takes the caller's place and surface but not the colour, which
  // goes to the face.
  PanelOptions lip = options;
  lip.color = color::Edge;
  Object& card = Panel(parent, std::move(name), lip).object();
  // The face has no size of its own, so it follows the card, and its bottom margin leaves a strip
  // of 6 units where the lip shows.
  Panel(card, "face", {.color = options.color, .radius = options.radius})
      .object()
      .SetMargins({.bottom = kCardLip});
  return card;
}

Object& Badge(Object& parent, std::string name, std::string term, Vec2 offset) {
  constexpr Vec2 kRim{8, 8};
  constexpr float kTextMargin = 8;
  constexpr float kWidestTag = 160;
  // No term gives a dot of 38, a term of one byte a circle of 46, a longer one a pill of 92 by 46.
  // The length is that of the term, not of its translation.
  const Vec2 size = term.empty() ? Vec2{38, 38} : Vec2{term.size() > 1 ? 92.0f : 46.0f, 46};
  Object& badge = Panel(parent, std::move(name),
                        {.at = offset + Vec2{6, 6},
                         .size = size,
                         .anchor = anchor::TopRight,
                         .radius = size.y / 2})
                      .object();
  // The badge behind is white and the fill is centred on it, so a rim of 4 shows on each side.
  const Vec2 inner = size - kRim;
  Object& fill =
      Panel(badge, "fill", {.size = inner, .color = color::Alert, .radius = inner.y / 2}).object();
  if (!term.empty()) {
    Text& text = Label(badge, "text",
                       {.size = inner - Vec2{kTextMargin, 0},
                        .term = term,
                        .fontSize = font::Tiny,
                        .color = color::White});
    // A longer translation widens the tag rather than shrinking its letters.
    const float wide = std::clamp(text.PreferredWidth() + kTextMargin + kRim.x, size.x, kWidestTag);
    // Badge, fill and text widen together to keep their insets. A preferred width of 120 gives a
    // badge of 136, a fill of 128 and a text of 120; past 144 the badge stays at 160 and the text
    // shrinks. The height, and with it the radius, does not change.
    badge.SetSize({wide, size.y});
    fill.SetSize({wide - kRim.x, inner.y});
    text.object().SetSize({wide - kRim.x - kTextMargin, inner.y});
  }
  return badge;
}

Object& Shine(Object& parent, const Place& place, Color color) {
  Object& shine = Box(parent, "shine", place);
  Object& rays = Picture(shine, "rays", {.size = place.size, .color = color}).object();
  // A whole turn at constant speed ends where it began, so the loop has no visible joint.
  tween::Rotate(rays, {.z = -360}, kRaysTurnSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(engine::kForever)
      .SetRealTime();
  Box(shine, "sparkles", {.size = place.size * 0.65f})
      .Add<ParticleSystem>(ParticleSystem::Options{.sprite = PictureSprite("sparkle"),
                                                   .colors = {color::White, color::Sun},
                                                   .rate = 5,
                                                   .playOnEnable = true,
                                                   .prewarm = true,
                                                   .lifetime = {0.8f, 1.4f},
                                                   .size = {26, 58},
                                                   .speed = {5, 25},
                                                   .fadeIn = 0.4f,
                                                   .fadeOut = 0.5f,
                                                   .realTime = true});
  return shine;
}

Object& Confetti(Object& parent) {
  Object& source =
      Box(parent, "confetti", {.at = {0, 420}, .size = {1080, 700}, .anchor = anchor::Top});
  // A burst with no rate: 70 pieces on activation and no stream after them. The directions spread
  // 35 degrees to either side of 270, straight down.
  source.Add<ParticleSystem>(ParticleSystem::Options{
      .sprite = PictureSprite("confetti"),
      .colors = {color::Gold, color::Ribbon, color::Sky, color::Lime, color::White},
      .burst = 70,
      .playOnEnable = true,
      .lifetime = {2.2f, 3.4f},
      .size = {20, 34},
      .speed = {150, 500},
      .direction = {235, 305},
      .spin = {-320, 320},
      .gravity = {0, -420},
      .drag = 0.6f,
      .sway = 26,
      .realTime = true});
  return source;
}

}  // namespace kit
