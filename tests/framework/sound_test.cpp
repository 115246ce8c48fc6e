/*
 * Plays sounds through SFXMgr and checks which clips reach the audio engine, then checks that the
 * haptics switch outlives a restart. The fixture registers the sounds before a test body runs and
 * collects the names of the played clips in m_heard. A sound asked for while the scene has no
 * canvas goes unheard, so the sound tests put up a canvas with an audio source first.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "framework/defines/game_defines.h"
#include "framework/framework_test.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/sound/haptic_mgr.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/sound/sound_tables.h"

namespace {

using testing::ElementsAre;

class SoundTest : public FrameworkTest {
 protected:
  SoundTest() {
    Object& defines = Scene::Root().AddChild("GameDefines");
    // LoadEmptyScene would otherwise take the registered sounds away with the old scene.
    Scene::KeepAcrossLoads(defines);
    RegisterSounds(defines.Add<GameDefines>());
    engine::Audio::OnPlay().Add(&m_owner,
                                [this](const auto& clip) { m_heard.push_back(clip.name()); });
  }
  static engine::AudioSource& AddCanvas() {
    return engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer)
        .Add<engine::AudioSource>();
  }

  std::vector<std::string> m_heard;
};

TEST_F(SoundTest, EveryNameButNoneHasAFileOfItsOwn) {
  AddCanvas();
  for (const auto sound : engine::ValuesOf<BasicSound>()) SFXMgr::S().Basic(sound);
  for (const auto sound : engine::ValuesOf<GameSound>()) SFXMgr::S().Game(sound);
  for (const auto sound : engine::ValuesOf<EffectSound>()) SFXMgr::S().Effect(sound);
  // The set drops repeats, so two sounds sharing one clip would bring the count below 41.
  EXPECT_EQ(std::set(m_heard.begin(), m_heard.end()).size(), 3u + 17 + 21);
}

TEST_F(SoundTest, SoundsNeedTheSwitchAndFindTheNextScenesCanvas) {
  AddCanvas();
  m_player.soundOn = false;
  SFXMgr::S().Effect(EffectSound::AddCoin);
  m_player.soundOn = true;
  SFXMgr::S().Basic(BasicSound::Tap);
  LoadEmptyScene();
  SFXMgr::S().Game(GameSound::Move);
  const auto& source = AddCanvas();
  SFXMgr::S().Effect(EffectSound::SpinLoop);
  // AddCoin fell to the switch, and Move came after the load had removed the canvas.
  EXPECT_THAT(m_heard, ElementsAre("basic/tap", "effect/spin_loop"));

  SFXMgr::S().Pause();
  EXPECT_FALSE(source.IsPlaying());
  SFXMgr::S().Resume();
  EXPECT_TRUE(source.IsPlaying());
  SFXMgr::S().Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundTest, TheHapticsSwitchStartsOnAndIsRemembered) {
  EXPECT_TRUE(HapticMgr::S().optionEnable());
  HapticMgr::S().SetOptionEnable(false);
  Restart();
  EXPECT_FALSE(HapticMgr::S().optionEnable());
  EXPECT_EQ(PlayerPrefsMgr::GetString(PlayerPrefsMgr::kCachedKeysKey), "HapticMgrEnable,1,");
}

}  // namespace
