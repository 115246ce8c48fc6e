/*
 * Keeps an entry for each clip it starts and passes starts, stops and pauses on to the mixer by
 * voice id. Update counts the entries down in real time and drops those that have run out.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/time.h"

namespace engine {

void AudioSource::PlayOneShot(const AudioClip& clip) {
  if (!clip) return;
  m_voices.push_back({mixer::Play(clip), clip.length()});
  Audio::OnPlay()(clip);
}

void AudioSource::Stop() {
  for (const Voice& voice : std::exchange(m_voices, {})) mixer::Stop(voice.id);
}

void AudioSource::Pause() { SetPaused(true); }
void AudioSource::Resume() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
  for (Voice& voice : m_voices) {
    voice.paused = paused;
    mixer::SetPaused(voice.id, paused);
  }
}

// With no voices all_of is true, so this gives false; one voice that is not paused is enough for
// true.
bool AudioSource::IsPlaying() const { return !std::ranges::all_of(m_voices, &Voice::paused); }

void AudioSource::Update() {
  for (Voice& voice : m_voices) {
    if (!voice.paused) voice.secondsLeft -= Time::RealDelta();
  }
  std::erase_if(m_voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

}  // namespace engine
