#include "framework/sound/sound_tables.h"

#include <cctype>

#include "engine/core/strings.h"
#include "framework/defines/game_defines.h"

namespace {

// A word begins at a capital that has a small letter on either side, which keeps "AD" whole.
std::string SnakeCase(const std::string& name) {
  std::string snake;
  for (size_t i = 0; i < name.size(); ++i) {
    const bool beginsWord =
        i > 0 && std::isupper(name[i]) && (std::islower(name[i - 1]) || std::islower(name[i + 1]));
    if (beginsWord) snake += '_';
    snake += name[i];
  }
  return engine::ToLower(snake);
}

template <class Sound>
void Fill(std::vector<SoundGroup<Sound>>& table, const std::string& folder) {
  for (const Sound sound : engine::ValuesOf<Sound>()) {
    const std::string name = NameOf(sound);
    if (name != "None") table.push_back({sound, engine::LoadClip(folder + "/" + SnakeCase(name))});
  }
}

}  // namespace

void RegisterSounds(GameDefines& defines) {
  Fill(defines.m_basicSounds, "basic");
  Fill(defines.m_gameSounds, "game");
  Fill(defines.m_effectSounds, "effect");
}
