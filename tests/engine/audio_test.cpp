/*
 * Plays clips through AudioSource with no audio device, then on SDL's dummy driver, and checks
 * what the source and the mixer report. SDL reads the driver's name from the environment when the
 * device opens, so a test that depends on the device calls OpenDriver before it plays. Given -1,
 * Mix_Paused and Mix_Playing count over all channels, which shows one source's effect beside
 * another's.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  // The variable belongs to the process, so it would otherwise still choose the driver for later
  // tests.
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  static bool OpenDriver(const char* name) {
    setenv("SDL_AUDIODRIVER", name, 1);
    return Audio::OpenDevice();
  }

  AudioSource& m_source = Scene::Root().AddChild("source").Add<AudioSource>();
  const AudioClip m_clip = LoadClip("game/win_animation");
};

TEST_F(AudioTest, WithoutADeviceAClipStillLastsItsLengthLessItsPauses) {
  ASSERT_FALSE(OpenDriver("no-such-driver"));
  m_source.PlayOneShot(m_clip);
  // This leaves 0.1 s of the clip. The pause of 1 s must not use it up, while the 0.2 s after
  // Resume does.
  Wait(m_clip.length() - 0.1f);
  m_source.Pause();
  EXPECT_FALSE(m_source.IsPlaying());
  Wait(1);
  m_source.Resume();
  EXPECT_TRUE(m_source.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapOnTheDeviceAndEachSourceControlsItsOwn) {
  ASSERT_TRUE(OpenDriver("dummy"));
  auto& other = Scene::Root().AddChild("other").Add<AudioSource>();
  m_source.PlayOneShot(m_clip);
  m_source.PlayOneShot(m_clip);
  m_source.Pause();
  other.PlayOneShot(m_clip);
  // Only the two clips of m_source count, as the third started after its pause.
  EXPECT_EQ(Mix_Paused(-1), 2);
  other.Pause();
  // This must end both paused clips. Mix_Playing counts paused channels too, so the 1 below is the
  // clip of the other source.
  m_source.object().Destroy();
  EXPECT_EQ(Mix_Playing(-1), 1);
  other.Resume();
  EXPECT_EQ(Mix_Paused(-1), 0);
}

// SDL's clock starts again from 0 here, and a short clip decodes well within its first
// millisecond, which is when the mixer alone would take no pause.
TEST_F(AudioTest, APauseRightAfterTheDeviceOpensHoldsAndResumes) {
  SDL_Quit();
  ASSERT_TRUE(OpenDriver("dummy"));
  m_source.PlayOneShot(LoadClip("game/move"));
  m_source.Pause();
  EXPECT_EQ(Mix_Paused(-1), 1);
  m_source.Resume();
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(AudioTest, AMissingClipIsNamedOnceAndPlaysNothing) {
  m_source.PlayOneShot(LoadClip("basic/nothing"));
  EXPECT_FALSE(m_source.IsPlaying());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("basic/nothing.wav")));
}

}  // namespace
}  // namespace engine
