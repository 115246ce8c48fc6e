#pragma once

#include <string>

#include "framework/prefs/stored_property.h"
#include "profile/data_mgr.h"

// The player's choices. A setter announces nothing: the screen that calls it sends RefreshSettings.
class Settings : public DataMgr::GameData {
 public:
  // True lays the table out for the right hand.
  bool handMode() const { return m_handMode.Get(); }
  void SetHandMode(bool right) { m_handMode.Set(right); }
  bool autoHint() const { return m_autoHint.Get(); }
  void SetAutoHint(bool on) { m_autoHint.Set(on); }
  // True is large cards, false medium ones.
  bool fontSize() const { return m_fontSize.Get(); }
  void SetFontSize(bool large) { m_fontSize.Set(large); }
  // The number of the next deal's GameMode; always a valid one.
  int suit() const;
  void SetSuit(int suit) { m_suit.Set(suit); }
  // The number of an AnimationSpeed; always a valid one.
  int animationSpeed() const;
  void SetAnimationSpeed(int speed) { m_animationSpeed.Set(speed); }
  bool sound() const { return m_sound.Get(); }
  void SetSound(bool on) { m_sound.Set(on); }
  bool hapticFeedback() const { return m_hapticFeedback.Get(); }
  void SetHapticFeedback(bool on) { m_hapticFeedback.Set(on); }
  bool settingNewTag() const { return m_settingNewTag.Get(); }
  void SetSettingNewTag(bool shown) { m_settingNewTag.Set(shown); }

 private:
  static constexpr int kDefaultSuit = 0;
  static constexpr int kDefaultSpeed = 1;

  static std::string Key(const char* name) { return std::string("Setting_") + name; }

  const StoredProperty<bool> m_handMode{Key("handMode"), true};
  const StoredProperty<bool> m_autoHint{Key("autoHint"), true};
  const StoredProperty<bool> m_fontSize{Key("fontSize"), true};
  const StoredProperty<int> m_suit{Key("suit"), kDefaultSuit};
  const StoredProperty<int> m_animationSpeed{Key("animationSpeed"), kDefaultSpeed};
  const StoredProperty<bool> m_sound{Key("sound"), true};
  const StoredProperty<bool> m_hapticFeedback{Key("hapticFeedback"), false};
  const StoredProperty<bool> m_settingNewTag{Key("settingNewTag"), true};
};
