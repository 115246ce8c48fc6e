#include "features/language/task_language_setting.h"

#include <map>

#include "engine/text/localization.h"
#include "support/game_test.h"

namespace {

using Group = TaskLanguageSetting::LanguagesGroup;

std::vector<std::string> EnNames(const std::vector<TaskLanguageSetting::LanguageInfo>& infos) {
  std::vector<std::string> names;
  for (const auto& info : infos) names.push_back(info.languageEnName);
  return names;
}

class TaskLanguageSettingTest : public GameTest {
 protected:
  void LaunchIn(const char* locale) {
    m_options.engine.locale = locale;
    Launch();
    WaitUntil([&] { return IsTappable("buttonUndo") || IsOpen("LanguagesDialog"); });
  }
  static TaskLanguageSetting& Task() { return *TaskLanguageSetting::S(); }

  // The row that shows this text, by the path the driver gives it.
  std::string PathOfText(std::string_view text) {
    for (const drive::VisibleObject& object : driver().Tree()) {
      if (object.text == text) return object.path;
    }
    ADD_FAILURE() << "nothing shows " << text;
    return {};
  }
};

TEST_F(TaskLanguageSettingTest, TheGroupsAreTheCurrentTheDevicesAndTheRestInTheirOrder) {
  PresetPref("Localization_Language", std::string("English"));
  LaunchIn("de_DE.UTF-8");
  const auto& groups = Task().GetLanguagesInfo();
  EXPECT_THAT(EnNames(groups.at(Group::Current)), testing::ElementsAre("English"));
  EXPECT_THAT(EnNames(groups.at(Group::System)), testing::ElementsAre("German"));
  EXPECT_THAT(
      EnNames(groups.at(Group::Other)),
      testing::ElementsAre("Spanish", "French", "Portuguese", "Russian", "Swedish", "Italian",
                           "Norwegian", "Finnish", "Dutch", "Vietnamese", "Korean", "Japanese",
                           "Chinese", "Chinese (Traditional)", "Turkish"));
  EXPECT_EQ(
      groups.at(Group::System).front(),
      (TaskLanguageSetting::LanguageInfo{"German", "Deutsch", "Helvetica", "Helvetica-Bold"}));
  EXPECT_EQ(Task().GetSystemLanguageDefaultFontName(), "Helvetica");
  EXPECT_EQ(Task().GetTranslationOfSystemLanguage("Language"),
            engine::Localization::Translate("Language", "German"));
}

// A player looks for their language by the name they write it with.
TEST_F(TaskLanguageSettingTest, EachLanguageIsNamedInItsOwnWords) {
  LaunchIn("en_GB.UTF-8");
  std::map<std::string, std::string> ownNames;
  for (const auto& [group, infos] : Task().GetLanguagesInfo()) {
    for (const auto& info : infos) ownNames[info.languageEnName] = info.languageRealName;
  }
  EXPECT_EQ(ownNames.at("Finnish"), "Suomi");
  EXPECT_EQ(ownNames.at("Russian"), "\u0420\u0443\u0441\u0441\u043a\u0438\u0439");  // Cyrillic.
  EXPECT_EQ(ownNames.at("German"), "Deutsch");
  EXPECT_EQ(ownNames.at("Japanese"), "日本語");
}

TEST_F(TaskLanguageSettingTest, TheFirstStartFollowsTheDesktopAndAChangeRebuildsTheGroups) {
  LaunchIn("ja_JP.UTF-8");
  EXPECT_EQ(engine::Localization::CurrentLanguage().name, "Japanese");
  const auto& groups = Task().GetLanguagesInfo();
  EXPECT_FALSE(groups.contains(Group::System));
  EXPECT_EQ(Task().GetSystemLanguageDefaultFontName(), "");
  EXPECT_EQ(Task().GetCurrentLanguageInfo()->languageRealName, "日本語");

  Task().SetLanguage(*TaskLanguageSetting::GetLanguageInfoOfLanguageEnName("Korean", true));
  EXPECT_THAT(EnNames(Task().GetLanguagesInfo().at(Group::Current)),
              testing::ElementsAre("Korean"));
  EXPECT_THAT(EnNames(Task().GetLanguagesInfo().at(Group::System)),
              testing::ElementsAre("Japanese"));
  EXPECT_TRUE(Task().hasAppLaunchNotificationUI());
}

// The settings' language line: its title in the desktop's language, so that a player who cannot
// read the game's finds it, and the game's language by its own name.
TEST_F(TaskLanguageSettingTest, TheSettingsNameTheLanguageInTheDesktopsAndInItsOwn) {
  PresetPref("Localization_Language", std::string("Japanese"));
  LaunchIn("de_DE.UTF-8");
  Wait(0.5);
  TapWhenReady("buttonSetting");
  WaitUntilOpen("SettingDialog");
  EXPECT_EQ(TextOf("SettingDialog/textLanguageTitle"),
            engine::Localization::Translate("Language", "German"));
  EXPECT_EQ(TextOf("SettingDialog/textLanguageName"), "日本語");
}

// A desktop in a language the game does not offer starts in English, with nothing to suggest.
TEST_F(TaskLanguageSettingTest, AFirstStartInALanguageNotOfferedIsInEnglish) {
  LaunchIn("th_TH.UTF-8");
  EXPECT_EQ(engine::Localization::CurrentLanguage().name, "English");
  EXPECT_EQ(TextOf("buttonSetting/label"), engine::Localization::Translate("Settings", "English"));
  const auto& groups = Task().GetLanguagesInfo();
  EXPECT_THAT(EnNames(groups.at(Group::Current)), testing::ElementsAre("English"));
  EXPECT_FALSE(groups.contains(Group::System));
  EXPECT_EQ(groups.at(Group::Other).size(), 16u);
}

TEST_F(TaskLanguageSettingTest, LanguagesWithoutANameOrFontsAreNeverOffered) {
  LaunchIn("en_US.UTF-8");
  for (const char* name : {"Thai", "Malay", "Indonesian", "Klingon"}) {
    EXPECT_FALSE(TaskLanguageSetting::GetLanguageInfoOfLanguageEnName(name, false)) << name;
  }
}

// From the settings, as a player changes the language: the game starts over in it.
TEST_F(TaskLanguageSettingTest, ChoosingAnotherLanguageOnTheScreenRestartsTheGameInIt) {
  LaunchIn("en_US.UTF-8");
  Wait(0.5);
  TapWhenReady("buttonSetting");
  WaitUntilOpen("SettingDialog");
  TapWhenReady("SettingDialog/buttonLanguage");
  WaitUntilOpen("LanguagesDialog");
  Wait(0.6);
  // OK without a change only closes.
  TapWhenReady("LanguagesDialog/buttonOK");
  WaitUntilClosed("LanguagesDialog");
  EXPECT_EQ(engine::Localization::CurrentLanguage().name, "English");

  TapWhenReady("SettingDialog/buttonLanguage");
  WaitUntilOpen("LanguagesDialog");
  Wait(0.6);
  Tap(PathOfText("Deutsch"));
  Wait(0.3);
  TapWhenReady("LanguagesDialog/buttonOK");
  WaitUntil([&] { return IsTappable("buttonUndo"); });
  EXPECT_EQ(engine::Localization::CurrentLanguage().name, "German");
  EXPECT_EQ(TextOf("buttonSetting/label"), engine::Localization::Translate("Settings", "German"));
  // The settings name the game's language in its own words, under a title in the device's.
  TapWhenReady("buttonSetting");
  WaitUntilOpen("SettingDialog");
  EXPECT_EQ(TextOf("SettingDialog/textLanguageName"), "Deutsch");
  EXPECT_EQ(TextOf("SettingDialog/textLanguageTitle"),
            engine::Localization::Translate("Language", "English"));
  EXPECT_NE(TextOf("SettingDialog/textLanguageTitle"),
            engine::Localization::Translate("Language", "German"));
  TapWhenReady("SettingDialog/buttonClose");
  WaitUntilClosed("SettingDialog");
  // The new start does not ask again.
  Wait(2);
  EXPECT_FALSE(IsOpen("LanguagesDialog"));
}

}  // namespace
