/*
 * Declares the settings screen, one class for two forms told apart by m_settingType. A builder
 * adds the component and fills in the public references, and Start then binds them and loads the
 * stored values. Which references are set depends on the form, so code for one form must stay
 * behind IsHome.
 */
#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "profile/settings/notification_switches.h"
#include "profile/settings/switch_row.h"
#include "ui/ui_names.h"

// The settings, each stored as soon as it is changed, and the doors to the lesser screens.
class SettingDialog : public Component {
 public:
  // HOME is the framed dialog. GAME is a sheet that slides over the table and has no name row.
  enum class SettingType { HOME, GAME };

  static void Show(SettingType type);

  // Decides which rows the builder makes as well as how the screen opens and closes, so it must be
  // right before the list is built.
  SettingType m_settingType = SettingType::HOME;
  // Set only for the sheet, as is m_buttonCloseMask.
  Ref<Object> m_rtContainer;
  Ref<engine::ScrollView> m_ScrollPane;
  Ref<Button> m_buttonClose;
  Ref<Button> m_buttonCloseMask;
  // Set only for HOME, as is m_textName.
  Ref<Button> m_buttonName;
  Ref<Text> m_textName;

  // Holds the toggles for the suit count. Their order is the stored value, as it is for the other
  // two groups of choices.
  Ref<Object> m_goCardOption;
  Ref<Object> m_goFontSize;
  Ref<Object> m_goAnimationSpeed;
  Ref<SwitchRow> m_buttonHandMode;
  Ref<SwitchRow> m_buttonHint;
  Ref<SwitchRow> m_buttonSound;
  Ref<SwitchRow> m_buttonHapticFeedback;
  Ref<NotificationSwitches> m_goNotification;

  Ref<Button> m_buttonLanguage;
  Ref<Text> m_textLanguageTitle;
  Ref<Text> m_textLanguageName;
  Ref<Button> m_buttonStat;
  Ref<Button> m_buttonRule;
  Ref<Button> m_buttonScoreRule;
  Ref<Button> m_buttonDataMigration;
  Ref<Button> m_buttonShowRate;
  Ref<Button> m_buttonShowContact;
  Ref<Button> m_buttonPrivacyPolicy;

 private:
  void Start() override;

  bool IsHome() const { return m_settingType == SettingType::HOME; }
  void StartAsDialog();
  void StartAsSheet();
  void CloseDialog();
  void BindDoors();
  std::vector<std::pair<Ref<Button>, UIDialogName>> DoorsToDialogs() const;
  void HideUnavailableDoors();
  void RefreshName();
  void RefreshLanguages();

  // In setting_dialog_options.cpp.
  void BindSwitches();
  // Also the handler for RefreshSettings messages, so it may run at any time while the dialog is
  // open and must only read.
  void RefreshSwitches();
  void BindCardSize();
  void BindSuitCount();
  void BindAnimationSpeed();
  void OnSuitPicked(int suit);
  void RefreshSuitCount();
};

class InGameSettingDialog : public SettingDialog {
 public:
  // Set in the constructor because the builder reads the mode right after adding the component.
  InGameSettingDialog() { m_settingType = SettingType::GAME; }

  static void Show() { SettingDialog::Show(SettingType::GAME); }
  SettingType currMode() const { return m_settingType; }
};

Object& BuildSettingDialog(Object& parent);
Object& BuildInGameSettingDialog(Object& parent);
