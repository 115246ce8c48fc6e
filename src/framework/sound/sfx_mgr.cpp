/*
 * A named sound is looked up in GameDefines and its clip goes to PlaySound, which checks the
 * switch and plays it on a source found on demand. Stop, Pause and Resume do not look at the
 * switch.
 */
#include "framework/sound/sfx_mgr.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/defines/common_data_mgr.h"
#include "framework/defines/game_defines.h"

namespace {

template <class Sound>
void PlayFromTable(const SoundGroup<Sound>* (GameDefines::*lookUp)(Sound) const, Sound type) {
  const GameDefines* defines = GameDefines::S().Get();
  const auto* group = defines ? (defines->*lookUp)(type) : nullptr;
  // No defines, no group or no clip means silence, not an error.
  if (group && group->audioClip) SFXMgr::S().PlaySound(group->audioClip);
}

}  // namespace

void SFXMgr::Basic(BasicSound type) { PlayFromTable(&GameDefines::GetBasicSounds, type); }
void SFXMgr::Game(GameSound type) { PlayFromTable(&GameDefines::GetGameSounds, type); }
void SFXMgr::Effect(EffectSound type) { PlayFromTable(&GameDefines::GetEffectSounds, type); }

void SFXMgr::PlaySound(const engine::AudioClip& audioClip) {
  if (!CommonDataMgr::S().isOpenSound()) return;
  if (auto* source = FindSource()) source->PlayOneShot(audioClip);
}

void SFXMgr::Stop() {
  if (auto* source = FindSource(); source && source->IsPlaying()) source->Stop();
}

void SFXMgr::Pause() {
  if (auto* source = FindSource()) source->Pause();
}

void SFXMgr::Resume() {
  // Does not search: without a source found before, nothing was paused here.
  if (m_audioSource) m_audioSource->Resume();
}

// Null between scenes. A canvas that was built without a source is given one.
engine::AudioSource* SFXMgr::FindSource() {
  // The Ref turns null when its source is destroyed, so a new scene's canvas is searched afresh.
  if (m_audioSource) return m_audioSource.Get();
  const auto canvas = engine::Scene::Find("Canvas");
  if (!canvas) return nullptr;
  m_audioSource = canvas->Get<engine::AudioSource>();
  if (!m_audioSource) m_audioSource = canvas->Add<engine::AudioSource>();
  return m_audioSource.Get();
}
