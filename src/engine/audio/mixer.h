#pragma once

#include "engine/audio/audio.h"

// The sound device. Without one, and for a voice that has ended, these do nothing.
namespace engine::mixer {

// Returns the id of the new voice.
int Play(const AudioClip& clip);
void Stop(int voice);
void SetPaused(int voice, bool paused);

}  // namespace engine::mixer
