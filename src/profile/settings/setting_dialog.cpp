/*
 * Runs the settings screen in both its forms, the framed dialog and the in-game sheet. Start binds
 * the controls, hides the doors that do not apply and fills in the stored values, and then takes
 * the path of its form. The two forms part again in CloseDialog: the dialog is dismissed at once,
 * the sheet slides out first. The option handlers that Start binds are in
 * setting_dialog_options.cpp.
 */
#include "profile/settings/setting_dialog.h"

#include "engine/ui/layout.h"
#include "features/language/task_language_setting.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"
#include "framework/sound/haptic_mgr.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/s3_config.h"
#include "platform/records/ta_data.h"
#include "platform/sdk/zv_facebook.h"
#include "platform/share/ny_share.h"
#include "profile/game_info.h"
#include "profile/player.h"
#include "profile/scroll_roll.h"
#include "profile/settings/change_name_dialog.h"
#include "profile/settings/language_font.h"
#include "profile/settings/languages_dialog.h"
#include "profile/settings/player_name.h"
#include "profile/statistics/statistics_dialog.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr Vec2 kSheetShown{0, 40};
constexpr float kRollDelay = 1;
constexpr int kPlaysBeforeRating = 3;

// The sheet is placed by its bottom edge, so one that is 1000 high goes to -1500 and its top edge
// ends 500 below the anchor.
Vec2 HiddenPlaceOf(const Object& sheet) { return {0, -1.5f * sheet.Size().y}; }

}  // namespace

void SettingDialog::Show(SettingType type) {
  ShowDialog(type == SettingType::GAME ? UIDialogName::InGameSettingDialog
                                       : UIDialogName::SettingDialog);
}

void SettingDialog::Start() {
  m_buttonClose->onClick.Add(this, &SettingDialog::CloseDialog);
  BindDoors();
  BindSwitches();
  HideUnavailableDoors();
  // Brings the switches up to date when a setting is changed elsewhere. The messages that this
  // dialog sends itself arrive here too, which only repeats the refresh.
  Korva::EventSystem::S().Register(DatasChangedMessage::RefreshSettings, this,
                                   &SettingDialog::RefreshSwitches);

  RefreshSwitches();
  RefreshLanguages();
  m_goNotification->RefreshNotification();
  BindCardSize();
  BindSuitCount();
  BindAnimationSpeed();

  if (IsHome()) {
    StartAsDialog();
  } else {
    StartAsSheet();
  }
}

// The name row is built for this form alone, so its button and text must not be touched on the
// sheet's path.
void SettingDialog::StartAsDialog() {
  m_buttonName->onClick.Add(&ChangeNameDialog::Show);
  Korva::EventSystem::S().Register(DatasChangedMessage::RefreshName, this,
                                   &SettingDialog::RefreshName);
  RefreshName();

  GameInfo& gameInfo = DataMgr::S().gameInfo();
  if (!gameInfo.bSettingRoll()) return;
  // Cleared before the roll, so the list rolls once for each time the flag is set.
  gameInfo.SetBSettingRoll(false);
  // Where the list ends is known only once the hidden rows have left it.
  engine::ArrangeNow(m_ScrollPane->object());
  RollToTop(*m_ScrollPane, kRollDelay);
}

void SettingDialog::StartAsSheet() {
  m_buttonCloseMask->onClick.Add(this, &SettingDialog::CloseDialog);
  // The sheet has to be out of sight before the slide begins, or it would start from where it was
  // built.
  m_rtContainer->SetAnchoredPosition(HiddenPlaceOf(*m_rtContainer));
  tween::MoveAnchored(*m_rtContainer, kSheetShown, kSlideSeconds);
}

void SettingDialog::CloseDialog() {
  if (IsHome()) {
    TAData::Event::Send(TAData::Event::button(TAButtonId::settings_close));
    return DismissDialog(UIDialogName::SettingDialog);
  }
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  // From here on neither the mask nor the sheet takes a tap, so the closing cannot be started
  // twice.
  m_buttonCloseMask->SetInteractable(false);
  m_rtContainer->SetIgnoresTouches(true);
  // The opening slide may still be running, and two tweens would pull the sheet in opposite
  // directions.
  tween::Kill(*m_rtContainer);
  tween::MoveAnchored(*m_rtContainer, HiddenPlaceOf(*m_rtContainer), kSlideSeconds).OnComplete([] {
    UIMgr::S().CloseUIDialog(UIDialogName::InGameSettingDialog);
  });
}

void SettingDialog::BindDoors() {
  for (const auto& [button, dialog] : DoorsToDialogs()) {
    // The name is captured by value because the list of doors lives no longer than this loop.
    button->onClick.Add(this, [dialog] { ShowDialog(dialog); });
  }
  m_buttonStat->onClick.Add(&StatisticsDialog::Show);

  const auto leavesFor = [this](Button& button, void (*open)()) {
    button.onClick.Add(this, [open] {
      SFXMgr::S().Basic(BasicSound::Tap);
      open();
    });
  };
  leavesFor(*m_buttonShowContact, NyShare::Feedback2Mail);
  leavesFor(*m_buttonPrivacyPolicy, KVJni::ShowPrivacyPolicy);
}

void SettingDialog::HideUnavailableDoors() {
  DataMgr& data = DataMgr::S();
  // With the rating allowed by the config, a player with 2 plays sees neither the rating nor the
  // contact door. From 3 plays on both show, and once the player has been asked to rate only the
  // contact door is left. With the rating not allowed, the contact door shows from the start.
  const bool hasPlayed = data.player().totalPlayCount() >= kPlaysBeforeRating;
  const bool wasAskedToRate = data.gameInfo().showRatePanelCount() > 0;
  const bool mayAskToRate = data.s3Config().GetAutoShowRate();
  m_buttonShowRate->object().SetActive(mayAskToRate && hasPlayed && !wasAskedToRate);
  m_buttonShowContact->object().SetActive(!mayAskToRate || hasPlayed);

  m_buttonDataMigration->object().SetActive(ZVFacebook::ISFacebookSupported());
  m_buttonHapticFeedback->object().SetActive(HapticMgr::S().isSupported());

  // A door to a screen that the game does not have yet stays hidden.
  const auto defines = GameDefines::S();
  // This loop hides but never shows, so it must come after the calls above; before them,
  // SetActive(true) could bring back a door that has no screen. Without any defines, each door in
  // the list is hidden.
  for (const auto& [button, dialog] : DoorsToDialogs()) {
    if (!defines || !defines->GetUIDialog(dialog)) button->object().SetActive(false);
  }
}

// Used both for binding and for hiding, so a door added here gets its tap handler and its check
// for a screen together.
std::vector<std::pair<Ref<Button>, UIDialogName>> SettingDialog::DoorsToDialogs() const {
  return {{m_buttonShowRate, UIDialogName::RateDialog},
          {m_buttonRule, UIDialogName::GameRuleDialog},
          {m_buttonScoreRule, UIDialogName::ScoreRuleDialog},
          {m_buttonLanguage, UIDialogName::LanguagesDialog},
          {m_buttonDataMigration, UIDialogName::FBRecoverSelectDialog}};
}

// A restored name has not been through the name dialog.
void SettingDialog::RefreshName() { m_textName->SetText(FitName(DataMgr::S().player().name())); }

// The title is in the device's language, so that a player who cannot read the game's finds it;
// the value is the game's language in its own name.
void SettingDialog::RefreshLanguages() {
  TaskLanguageSetting* languages = TaskLanguageSetting::S();
  if (!languages) return;
  m_textLanguageTitle->SetText(languages->GetTranslationOfSystemLanguage("Language"));
  // An empty font name is taken as a sign that the title is not in the device's language, and
  // UseFontOf then gets an empty name in place of that language.
  const bool inDeviceLanguage = !languages->GetSystemLanguageDefaultFontName().empty();
  UseFontOf(inDeviceLanguage ? engine::Localization::SystemLanguage().name : "",
            *m_textLanguageTitle);
  const auto current = languages->GetCurrentLanguageInfo();
  m_textLanguageName->SetText(current ? current->languageRealName : "");
  UseFontOf(current ? current->languageEnName : "", *m_textLanguageName);
}
