#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <map>

#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/file_descriptor.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 512;
constexpr int kVoices = 32;
// Cutting a wave short would click.
constexpr int kStopFadeMilliseconds = 30;

struct Device {
  bool open = false;
  int lastVoice = 0;
  std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
};
PerRun<Device> s_device;
Event<const AudioClip&> s_onPlay;

std::filesystem::path FileOf(std::string_view name) {
  return AssetsFolder() / "sounds" / std::string(name).append(".wav");
}

// From the plain header that our sound files have, so that nothing need be decoded.
std::optional<float> LengthOf(const std::filesystem::path& path) {
  constexpr size_t kHeaderSize = 44;
  constexpr size_t kByteRateOffset = 28;
  char header[kHeaderSize];
  if (!std::ifstream(path, std::ios::binary).read(header, kHeaderSize)) return std::nullopt;
  uint32_t byteRate = 0;
  std::memcpy(&byteRate, header + kByteRateOffset, sizeof byteRate);
  if (std::string_view(header, 4) != "RIFF" || byteRate == 0) return std::nullopt;
  return static_cast<float>(std::filesystem::file_size(path) - kHeaderSize) /
         SDL_SwapLE32(byteRate);
}

Mix_Chunk* Decoded(const AudioClip& clip) {
  const auto [place, added] = s_device->chunks.try_emplace(clip.name());
  if (added) {
    place->second.reset(Mix_LoadWAV(FileOf(clip.name()).c_str()), Mix_FreeChunk);
    if (!place->second) LogError("Cannot decode the sound " + clip.name() + ": " + Mix_GetError());
  }
  return place->second.get();
}

// A channel carries the id of its latest voice as its group tag.
std::optional<int> ChannelOf(int voice) {
  const int channel = s_device->open ? Mix_GroupOldest(voice) : -1;
  return channel < 0 ? std::nullopt : std::optional(channel);
}

// The sound libraries below SDL write their failed probes straight to standard error, a dozen
// lines that would bury the messages that matter. SDL still reports why in SDL_GetError.
class QuietStandardError {
 public:
  QuietStandardError() : m_saved(dup(STDERR_FILENO)) {
    const FileDescriptor nowhere("/dev/null", O_WRONLY);
    if (m_saved >= 0 && nowhere) dup2(nowhere.number(), STDERR_FILENO);
  }
  ~QuietStandardError() {
    if (m_saved < 0) return;
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int m_saved;
};

bool StartMixer() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

void CloseDevice() {
  s_device->open = false;
  s_device->chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mixer marks a paused channel with SDL's clock, so it takes no pause while that reads 0: in
// the first millisecond after SDL starts, and again each time the count wraps.
void Pause(int channel) {
  Mix_Pause(channel);
  while (Mix_Playing(channel) && !Mix_Paused(channel)) {
    SDL_Delay(1);
    Mix_Pause(channel);
  }
}

}  // namespace

AudioClip LoadClip(std::string_view name) {
  AudioClip clip;
  if (const auto length = LengthOf(FileOf(name))) {
    clip.m_name = name;
    clip.m_length = *length;
  } else {
    LogError("Cannot load the sound " + FileOf(name).string());
  }
  return clip;
}

bool Audio::OpenDevice() {
  if (s_device->open) return true;
  if (!StartMixer()) {
    LogInfo(fmt::format("No sound device ({}); the game runs silent", SDL_GetError()));
    return false;
  }
  Mix_AllocateChannels(kVoices);
  s_device->open = true;
  AtEndOfRun(CloseDevice);
  return true;
}

Event<const AudioClip&>& Audio::OnPlay() { return s_onPlay; }

int mixer::Play(const AudioClip& clip) {
  const int voice = ++s_device->lastVoice;
  if (Mix_Chunk* chunk = s_device->open ? Decoded(clip) : nullptr) {
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_GroupChannel(channel, voice);
  }
  return voice;
}

void mixer::Stop(int voice) {
  const auto channel = ChannelOf(voice);
  if (!channel) return;
  Mix_Paused(*channel) ? Mix_HaltChannel(*channel)
                       : Mix_FadeOutChannel(*channel, kStopFadeMilliseconds);
}

void mixer::SetPaused(int voice, bool paused) {
  if (const auto channel = ChannelOf(voice)) paused ? Pause(*channel) : Mix_Resume(*channel);
}

}  // namespace engine
