#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

// Plays clips that may overlap, and controls them together. They end when it is disabled.
class AudioSource : public Component {
 public:
  void PlayOneShot(const AudioClip& clip);
  void Stop();
  // Holds the clips that are playing now; one started afterwards plays as usual.
  void Pause();
  void Resume();
  // Follows the clips' lengths, so it answers the same with and without a sound device.
  bool IsPlaying() const;

 private:
  struct Voice {
    int id = 0;
    float secondsLeft = 0;
    bool paused = false;
  };

  void Update() override;
  void OnDisable() override { Stop(); }
  void SetPaused(bool paused);

  std::vector<Voice> m_voices;
};

}  // namespace engine
