#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

// Names a sound file, which is decoded when it is first played. Cheap to copy; may be empty.
class AudioClip {
 public:
  AudioClip() = default;

  const std::string& name() const { return m_name; }
  // In seconds.
  float length() const { return m_length; }
  explicit operator bool() const { return !m_name.empty(); }

 private:
  friend AudioClip LoadClip(std::string_view name);

  std::string m_name;
  float m_length = 0;
};

// "basic/tap" is assets/sounds/basic/tap.wav. A missing file logs an error and gives an empty clip.
AudioClip LoadClip(std::string_view name);

class Audio {
 public:
  // Sound is heard from now to the end of the run. False, and a silent game, without a device.
  static bool OpenDevice();

  // Raised for every clip that starts, whether or not there is a device.
  static Event<const AudioClip&>& OnPlay();
};

}  // namespace engine
