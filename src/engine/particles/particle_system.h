#pragma once

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Small pictures that are born anywhere in the object's rectangle and drift in its own space.
// It has its own random generator, so that decoration never changes a deal or a prize.
class ParticleSystem : public Graphic {
 public:
  struct Range {
    float min = 0;
    float max = 0;
  };
  struct Options {
    Sprite sprite;
    std::vector<Color> colors = {kWhite};  // Each particle takes one.
    int burst = 0;                         // Born at once on Play.
    float rate = 0;                        // Born each second until Stop.
    bool playOnEnable = false;
    bool prewarm = false;  // Starts as if it had been running for a lifetime.
    Range lifetime{1, 1};
    Range size{24, 24};  // The width; the height follows the picture.
    float endScale = 1;
    Range speed;
    Range direction{0, 360};  // Degrees anticlockwise from the right.
    Range spin;               // Degrees a second.
    Vec2 gravity;
    float drag = 0;    // The share of its speed that a particle loses each second.
    float sway = 0;    // How far it swings from side to side.
    float fadeIn = 0;  // Shares of the lifetime.
    float fadeOut = 0.3f;
    bool realTime = false;
  };

  explicit ParticleSystem(Options options);

  void SetSprite(Sprite sprite);
  void Play();
  // No more are born; those alive live on unless cleared.
  void Stop();
  void Clear();
  int ParticleCount() const;

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float swayPhase = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Simulate(float seconds);
  void Emit();
  float Pick(Range range) { return m_random.Range(range.min, range.max); }
  float AlphaOf(const Particle& particle) const;

  Options m_options;
  Random m_random;
  std::vector<Particle> m_particles;
  float m_due = 0;  // The fraction of a particle that the rate has built up.
  bool m_emitting = false;
};

}  // namespace engine
