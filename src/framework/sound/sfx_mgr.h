#pragma once

#include "framework/singleton/singleton.h"
#include "framework/sound/sound_names.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Plays sounds by name on the source of the scene's "Canvas", while the sound switch is on.
class SFXMgr : public Korva::TSingleton<SFXMgr> {
 public:
  void Basic(BasicSound type);
  void Game(GameSound type);
  void Effect(EffectSound type);
  void PlaySound(const engine::AudioClip& audioClip);

  void Stop();
  void Pause();
  void Resume();

 private:
  engine::AudioSource* FindSource();

  engine::Ref<engine::AudioSource> m_audioSource;
};
