#include "app/game_defines.h"

#include "framework/defines/game_defines.h"
#include "framework/sound/sound_tables.h"
#include "ui/ui_templates.h"

engine::Object& BuildGameDefines(engine::Object& parent) {
  engine::Object& root = parent.AddChild("GameDefines");
  auto& defines = root.Add<GameDefines>();
  RegisterSounds(defines);
  RegisterUITemplates(defines);
  return root;
}
