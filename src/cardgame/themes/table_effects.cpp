/*
 * Builds the drifting particle effects of the table, one function per effect. Each passes its own
 * rate, speed, direction and sway to a shared helper, which adds the sprite, tints and start-up
 * flags and puts the particle system on an object that fills the parent and overhangs it. The
 * object is returned to the caller and nothing is kept here.
 */
#include "cardgame/themes/table_effects.h"

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "ui/kit/boxes.h"

namespace CardGame {
namespace {

using engine::ParticleSystem;

// Particles also come in from beyond the screen's edges.
constexpr Insets kOverhang{.left = -80, .top = -240, .right = -80, .bottom = -160};

// The helper overwrites sprite, colors, playOnEnable, prewarm and fadeIn, so values set for them
// by a caller are lost. The id names both the object and the asset folder.
Object& AddDrift(Object& parent, const std::string& id, float alpha,
                 ParticleSystem::Options options) {
  options.sprite = LoadSprite("effects/" + id + "/particle");
  // The second tint has 65 percent of the first one's opacity: snow gets 0.9 and 0.585.
  options.colors = {engine::kWhite.WithAlpha(alpha), engine::kWhite.WithAlpha(alpha * 0.65f)};
  options.playOnEnable = options.prewarm = true;
  // Fading in mirrors fading out, so callers set fadeOut alone.
  options.fadeIn = options.fadeOut;
  Object& root = kit::Fill(parent, id, kOverhang);
  root.Add<ParticleSystem>(std::move(options));
  return root;
}

}  // namespace

// The directions spread 10 degrees to either side of 270, so snow has no lean.
Object& BuildSnow(Object& parent) {
  return AddDrift(parent, "snow", 0.9f,
                  {.rate = 12,
                   .lifetime = {6, 9},
                   .size = {14, 38},
                   .speed = {45, 95},
                   .direction = {260, 280},
                   .spin = {-25, 25},
                   .sway = 16,
                   .fadeOut = 0.2f});
}

// Leans to one side of 270, by 15 to 35 degrees.
Object& BuildPetals(Object& parent) {
  return AddDrift(parent, "petals", 0.95f,
                  {.rate = 6,
                   .lifetime = {6, 9},
                   .size = {26, 44},
                   .speed = {60, 110},
                   .direction = {235, 255},
                   .spin = {-70, 70},
                   .sway = 28,
                   .fadeOut = 0.15f});
}

// The one effect without a direction or spin, which leaves both at the particle system's defaults.
Object& BuildFireflies(Object& parent) {
  return AddDrift(parent, "fireflies", 1,
                  {.rate = 12,
                   .lifetime = {2.5f, 5},
                   .size = {32, 64},
                   .speed = {12, 42},
                   .sway = 22,
                   .fadeOut = 0.45f});
}

// Centred on 90, opposite to snow. The end scale lets a bubble of 52 grow to about 68.
Object& BuildBubbles(Object& parent) {
  return AddDrift(parent, "bubbles", 0.8f,
                  {.rate = 6,
                   .lifetime = {5, 9},
                   .size = {18, 52},
                   .endScale = 1.3f,
                   .speed = {50, 110},
                   .direction = {85, 95},
                   .sway = 14,
                   .fadeOut = 0.12f});
}

// Leans the other way from the petals, by 10 to 35 degrees, with the widest sway and spin of the
// set.
Object& BuildLeaves(Object& parent) {
  return AddDrift(parent, "leaves", 0.95f,
                  {.rate = 4,
                   .lifetime = {6, 9},
                   .size = {36, 58},
                   .speed = {70, 125},
                   .direction = {280, 305},
                   .spin = {-90, 90},
                   .sway = 44,
                   .fadeOut = 0.15f});
}

}  // namespace CardGame
