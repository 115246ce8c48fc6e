#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/tasks/tasks_mgr.h"

// Knows the languages the game offers, each with its own name and fonts, groups them for the
// language screen and switches the game's language.
class TaskLanguageSetting : public BasicTaskCreator<TaskLanguageSetting> {
 public:
  struct LanguageInfo {
    std::string languageEnName;  // As the translations name it: "Chinese (Traditional)".
    std::string languageRealName;
    std::string languageDefaultFontName;
    std::string languageBoldFontName;
    bool operator==(const LanguageInfo&) const = default;
  };
  enum class LanguagesGroup { Current = 0, System = 1, Other = 2 };
  using Groups = std::map<LanguagesGroup, std::vector<LanguageInfo>>;

  TaskLanguageSetting();

  void OnStart() override;
  bool hasAppLaunchNotificationUI() override { return m_bShowApplaunch; }
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;

  const Groups& GetLanguagesInfo();
  std::optional<LanguageInfo> GetCurrentLanguageInfo();
  std::string GetSystemLanguageDefaultFontName();
  std::string GetTranslationOfSystemLanguage(const std::string& term);
  static std::optional<LanguageInfo> GetLanguageInfoOfLanguageEnName(const std::string& enName,
                                                                     bool bLogError);
  void SetLanguage(const LanguageInfo& languageInfo);

 private:
  std::optional<Groups> m_LanguagesInfo;
  bool m_bShowApplaunch = false;
};
