/*
 * Simulates and draws a cloud of short-lived sprites. Update picks the clock and passes its
 * seconds to Simulate, which ages and moves the living, removes the dead and, while emitting, has
 * Emit add new ones. Paint works out growth, fading and sway from each particle's age and changes
 * no state. What alters the picture calls Changes::MarkLooks.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/per_run.h"
#include "engine/render/painter.h"
#include "engine/scene/changes.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayRadiansPerSecond = 1.7f;

PerRun<Random> s_seeds;

}  // namespace

ParticleSystem::ParticleSystem(Options options)
    : m_options(std::move(options)), m_random(s_seeds->Next()) {}

void ParticleSystem::SetSprite(Sprite sprite) {
  m_options.sprite = std::move(sprite);
  Changes::MarkLooks();
}

void ParticleSystem::Play() {
  m_emitting = true;
  // Emitting must already be on, as Simulate gives birth to nothing otherwise. A system that still
  // has particles is not warmed up again. The burst comes afterwards, so its particles start at
  // age zero.
  if (m_options.prewarm && m_particles.empty()) {
    for (float time = 0; time < m_options.lifetime.max; time += kPrewarmStep)
      Simulate(kPrewarmStep);
  }
  for (int i = 0; i < m_options.burst; ++i) Emit();
  Changes::MarkLooks();
}

void ParticleSystem::Stop() { m_emitting = false; }

void ParticleSystem::Clear() {
  m_particles.clear();
  Changes::MarkLooks();
}

int ParticleSystem::ParticleCount() const { return static_cast<int>(m_particles.size()); }

void ParticleSystem::OnEnable() {
  if (m_options.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  const float seconds = m_options.realTime ? Time::RealDelta() : Time::Delta();
  // No time has passed, so the picture stays as it is.
  if (seconds == 0) return;
  if (!m_particles.empty()) Changes::MarkLooks();
  // After a stall, what would already have died need not be born.
  Simulate(std::min(seconds, m_options.lifetime.max));
}

void ParticleSystem::Simulate(float seconds) {
  // A power of the time makes drag independent of the frame rate: with a drag of 0.5, one step of
  // a second and two of half a second both keep half the speed.
  const float keptSpeed = std::pow(1 - Clamp01(m_options.drag), seconds);
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + m_options.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(m_particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!m_emitting) return;
  // The remainder carries over: at a rate of 15, a step of 0.1 s adds 1.5, so one is born and 0.5
  // waits; the next step reaches 2 and two are born.
  for (m_due += m_options.rate * seconds; m_due >= 1; --m_due) Emit();
}

void ParticleSystem::Emit() {
  const Rect area = object().LocalRect();
  const float direction = Radians(Pick(m_options.direction));
  const auto& colors = m_options.colors;
  const bool spins = m_options.spin.min != 0 || m_options.spin.max != 0;
  // The floor under the lifetime keeps the divisions by it in AlphaOf and Paint from dividing by
  // zero.
  m_particles.push_back({
      .position = area.min + area.size * Vec2{m_random.Value(), m_random.Value()},
      .velocity = Vec2{std::cos(direction), std::sin(direction)} * Pick(m_options.speed),
      .color = colors.empty() ? kWhite : colors[m_random.Range(0, static_cast<int>(colors.size()))],
      .lifetime = std::max(Pick(m_options.lifetime), 1e-3f),
      .size = Pick(m_options.size),
      .angle = spins ? Pick({0, 360}) : 0,
      .spin = Pick(m_options.spin),
      .swayPhase = Pick({0, 2 * kPi}),
  });
}

// With a fadeOut of 0.3, a particle at 85% of its life has 0.15 / 0.3, or half, of its alpha left.
// A span of zero means no fade.
float ParticleSystem::AlphaOf(const Particle& particle) const {
  const float lived = particle.age / particle.lifetime;
  const auto ramp = [](float share, float span) { return span > 0 ? Clamp01(share / span) : 1; };
  return particle.color.a * ramp(lived, m_options.fadeIn) * ramp(1 - lived, m_options.fadeOut);
}

void ParticleSystem::Paint(Painter& painter, const Rect& /*rect*/) {
  const Vec2 native = m_options.sprite.NativeSize();
  // A sprite of 100x50 gives {1, 0.5}, so a particle of size 24 is drawn 24x12; without a native
  // width it is square.
  const Vec2 shape{1, native.x > 0 ? native.y / native.x : 1};
  for (const Particle& particle : m_particles) {
    const float growth = Lerp(1.0f, m_options.endScale, particle.age / particle.lifetime);
    const Vec2 size = shape * particle.size * growth;
    // Sway only shifts the drawing; the simulated position never includes it.
    const float sway =
        m_options.sway * std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond);
    painter.DrawParticle(m_options.sprite, {particle.position + Vec2{sway, 0} - size / 2, size},
                         particle.color.WithAlpha(AlphaOf(particle)) * GetColor(), particle.angle);
  }
}

}  // namespace engine
