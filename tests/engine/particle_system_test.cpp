/*
 * Checks how many particles live while a system emits and after it stops, and that a finished
 * system causes no more looks for changes.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/scene/changes.h"
#include "support/engine_test.h"

namespace {

using engine::ParticleSystem;
using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsUntilStoppedAndThenLetsTheScreenRest) {
  // This copy of the shared generator must still be in step at the end, which shows that particles
  // draw nothing from it.
  engine::Random untouched = engine::Random::Shared();
  auto& particles = Scene::Root().AddChild("snow").Add<ParticleSystem>(ParticleSystem::Options{
      .burst = 5, .rate = 20, .playOnEnable = true, .prewarm = true, .lifetime = {2, 2}});
  // At 20 a second for 2 s, 40 particles live at once, and the burst adds 5. After 3 s the burst
  // is gone.
  EXPECT_NEAR(particles.ParticleCount(), 45, 2);
  Wait(3);
  EXPECT_NEAR(particles.ParticleCount(), 40, 2);

  particles.Stop();
  Wait(2.1f);
  EXPECT_EQ(particles.ParticleCount(), 0);
  const uint64_t looks = engine::Changes::Looks();
  RunFrames();
  EXPECT_EQ(engine::Changes::Looks(), looks);
  EXPECT_EQ(engine::Random::Shared().Next(), untouched.Next());
}

}  // namespace
