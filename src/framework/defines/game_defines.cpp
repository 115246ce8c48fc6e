/*
 * Stores the configured templates and sounds in plain vectors and finds them by enum value. Awake
 * publishes the object as the one that S returns; the Add overloads append to the vectors, and the
 * getters search them through FindFirst. The header only declares DefaultResources, so its full
 * type has to come from the includes here.
 */
#include "framework/defines/game_defines.h"

#include "cardgame/data/data_mgr.h"
#include "engine/core/per_run.h"

namespace {

engine::PerRun<engine::Ref<GameDefines>> s_instance;

// A linear search that compares the member named by `field` with the key. The first match wins:
// after two entries of the same name, the second is never returned. The pointer leads into the
// vector itself, so it is valid only until that vector grows or is otherwise changed.
template <class Group, class Key>
const Group* FindFirst(const std::vector<Group>& groups, Key Group::*field, Key key) {
  const auto found = std::ranges::find(groups, key, field);
  return found == groups.end() ? nullptr : &*found;
}

}  // namespace

engine::Ref<GameDefines> GameDefines::S() { return *s_instance; }

// The object that woke last is the one S returns.
void GameDefines::Awake() {
  *s_instance = this;
  // The resources are handed over only here, so setting m_defaultResources after Awake doesn't
  // reach the card game's DataMgr. When it is null, what DataMgr holds is left alone.
  if (m_defaultResources) CardGame::DataMgr::S().defaultResources = *m_defaultResources;
}

// The type of the enum picks the overload and so the vector. Nothing checks for a name that is
// already there; a repeated one is stored but stays hidden behind the first.
void GameDefines::Add(UIGlobalControlName name, engine::Template build) {
  m_allUIGlobalControls.push_back({name, std::move(build)});
}

void GameDefines::Add(UIDialogName name, engine::Template build) {
  m_allUIDialogs.push_back({name, std::move(build)});
}

void GameDefines::Add(UINotificationName name, engine::Template build) {
  m_allUINotifications.push_back({name, std::move(build)});
}

void GameDefines::Add(UIPageName name, engine::Template build) {
  m_allUIPages.push_back({name, std::move(build)});
}

void GameDefines::Add(UIEffectName name, engine::Template build) {
  m_allUIEffects.push_back({name, std::move(build)});
}

void GameDefines::Add(UIComponentName name, engine::Template build) {
  m_allUIComponents.push_back({name, std::move(build)});
}

// Sounds have no Add overload: the three sound vectors are public and are filled directly. Null
// means that no entry has this type.
const BasicSoundGroup* GameDefines::GetBasicSounds(BasicSound sound) const {
  return FindFirst(m_basicSounds, &BasicSoundGroup::type, sound);
}

const GameSoundGroup* GameDefines::GetGameSounds(GameSound sound) const {
  return FindFirst(m_gameSounds, &GameSoundGroup::type, sound);
}

const EffectSoundGroup* GameDefines::GetEffectSounds(EffectSound sound) const {
  return FindFirst(m_effectSounds, &EffectSoundGroup::type, sound);
}

const UIGlobalControlNameGroup* GameDefines::GetUIGlobalControl(UIGlobalControlName name) const {
  return FindFirst(m_allUIGlobalControls, &UIGlobalControlNameGroup::name, name);
}

const UIDialogNameGroup* GameDefines::GetUIDialog(UIDialogName name) const {
  return FindFirst(m_allUIDialogs, &UIDialogNameGroup::name, name);
}

const UINotificationNameGroup* GameDefines::GetUINotification(UINotificationName name) const {
  return FindFirst(m_allUINotifications, &UINotificationNameGroup::name, name);
}

const UIPageNameGroup* GameDefines::GetUIPage(UIPageName name) const {
  return FindFirst(m_allUIPages, &UIPageNameGroup::name, name);
}

const UIEffectNameGroup* GameDefines::GetUIEffect(UIEffectName name) const {
  return FindFirst(m_allUIEffects, &UIEffectNameGroup::name, name);
}

const UIComponentNameGroup* GameDefines::GetUIComponent(UIComponentName name) const {
  return FindFirst(m_allUIComponents, &UIComponentNameGroup::name, name);
}
