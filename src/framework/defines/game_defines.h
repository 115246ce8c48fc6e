/*
 * Declares the component that holds the game's configuration: templates by name, sounds by type,
 * purchase data, theme data and a few numbers. Each kind of name has its own enum, and the two
 * group templates turn each enum into an entry type of its own, so a dialog's entry can't end up
 * among the pages. Code fills the object first and then reads it through S and the getters.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "framework/defines/iap_data.h"
#include "framework/defines/theme_infos.h"
#include "framework/sound/sound_names.h"
#include "ui/ui_names.h"

namespace CardGame {
// A declaration is enough because m_defaultResources is a shared_ptr, which takes its deleter when
// it is created. A unique_ptr would need the full type wherever GameDefines is destroyed.
struct DefaultResources;
}

// The template of the screen element of that name.
template <class Name>
struct UINameGroup {
  Name name;
  engine::Template build;
};
using UIGlobalControlNameGroup = UINameGroup<UIGlobalControlName>;
using UIDialogNameGroup = UINameGroup<UIDialogName>;
using UINotificationNameGroup = UINameGroup<UINotificationName>;
using UIPageNameGroup = UINameGroup<UIPageName>;
using UIEffectNameGroup = UINameGroup<UIEffectName>;
using UIComponentNameGroup = UINameGroup<UIComponentName>;

// Pairs one sound value with one clip. The getters return the first entry of a type, so further
// clips under the same type are not reached through them.
template <class Sound>
struct SoundGroup {
  Sound type;
  engine::AudioClip audioClip;
};
using BasicSoundGroup = SoundGroup<BasicSound>;
using GameSoundGroup = SoundGroup<GameSound>;
using EffectSoundGroup = SoundGroup<EffectSound>;

// Everything that is configured rather than coded. Fill it inside a template, so that it wakes
// with its default resources set.
class GameDefines : public engine::Component {
 public:
  // Null until start-up has placed it.
  static engine::Ref<GameDefines> S();

  // Add all templates before keeping a pointer from a getter: another Add to the same vector may
  // move its entries and leave the pointer dangling.
  void Add(UIGlobalControlName name, engine::Template build);
  void Add(UIDialogName name, engine::Template build);
  void Add(UINotificationName name, engine::Template build);
  void Add(UIPageName name, engine::Template build);
  void Add(UIEffectName name, engine::Template build);
  void Add(UIComponentName name, engine::Template build);

  // The first entry of that name, or null.
  const BasicSoundGroup* GetBasicSounds(BasicSound sound) const;
  // Callers must check for null, which is the result for a value that was never configured.
  const GameSoundGroup* GetGameSounds(GameSound sound) const;
  const EffectSoundGroup* GetEffectSounds(EffectSound sound) const;
  const UIGlobalControlNameGroup* GetUIGlobalControl(UIGlobalControlName name) const;
  const UIDialogNameGroup* GetUIDialog(UIDialogName name) const;
  const UINotificationNameGroup* GetUINotification(UINotificationName name) const;
  const UIPageNameGroup* GetUIPage(UIPageName name) const;
  const UIEffectNameGroup* GetUIEffect(UIEffectName name) const;
  const UIComponentNameGroup* GetUIComponent(UIComponentName name) const;

  // These two lists are handed out whole and read-only; they have no lookup by name.
  const std::vector<IAPDataNormal>& iapNormalDatas() const { return m_iapNormalDatas; }
  const std::vector<IAPNoADBundle>& iapNoADBundleDatas() const { return m_iapNoADBundleDatas; }

  // In spite of the k prefix these are ordinary members, not constants. The values are defaults
  // that can be changed on the object, so read them through the instance.
  int kWatchAdReward = 100;
  int kDailyGoalBaseReward = 50;
  int kWinExp = 10;
  int kWinCoins = 25;
  int kMessengerShareReward = 50;
  int kMaxLevel = 2520;
  int kShareLevelInResult = 4;

  // May stay null, in which case Awake skips the handover.
  std::shared_ptr<CardGame::DefaultResources> m_defaultResources;

  std::vector<BasicSoundGroup> m_basicSounds;
  std::vector<GameSoundGroup> m_gameSounds;
  std::vector<EffectSoundGroup> m_effectSounds;

  std::vector<IAPDataNormal> m_iapNormalDatas;
  std::vector<IAPNoADBundle> m_iapNoADBundleDatas;

  // One vector for each enum, in the order of the Add calls. That order decides only which of two
  // equal names is found.
  std::vector<UIGlobalControlNameGroup> m_allUIGlobalControls;
  std::vector<UIDialogNameGroup> m_allUIDialogs;
  std::vector<UINotificationNameGroup> m_allUINotifications;
  std::vector<UIPageNameGroup> m_allUIPages;
  std::vector<UIEffectNameGroup> m_allUIEffects;
  std::vector<UIComponentNameGroup> m_allUIComponents;

  ThemeItemBackgroundInfo themeBackgroundInfo;
  ThemeItemEffectInfo themeEffectInfo;
  ThemeItemWinAnimationInfo themeWinAnimationInfo;
  ThemeItemCardFaceInfo themeCardFaceInfo;
  ThemeItemCardBackInfo themeCardBackInfo;
  std::vector<UITheme::ThemeInfo> themeUiInfo;

 private:
  void Awake() override;
};
