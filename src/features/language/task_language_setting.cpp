/*
 * Matches a fixed table of languages against those the engine lists and sorts them into current,
 * device and other languages. The groups are built on first use, kept in m_LanguagesInfo and read
 * by the getters. SetLanguage switches the engine, drops the groups so that the next getter
 * rebuilds them, and raises a flag that makes the task report a launch screen.
 * ShowAppLaunchNotificationUI lowers the flag and opens the language dialog.
 */
#include "features/language/task_language_setting.h"

#include <array>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "profile/settings/languages_dialog.h"

namespace {

using Info = TaskLanguageSetting::LanguageInfo;
using Group = TaskLanguageSetting::LanguagesGroup;

constexpr char kNoConfig[] = "Can't Find the name or font config of language: ";

struct LanguageRow {
  const char* enName;
  const char* realName;  // Null: not offered.
  const char* defaultFont;
  const char* boldFont;
};

// Each language is named as its own readers write it ("Suomi" in full, "Русский" all in
// Cyrillic). The font names are the ones the translations were laid out with. The text engine draws
// them with Lato, and the CJK languages with the Noto Sans CJK form of each region (JP, KR, SC,
// TC), whatever the name says, so that Japanese never gets the mainland forms.
constexpr std::array kLanguages = {
    LanguageRow{"English", "English", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Spanish", "Español", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"French", "Français", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Portuguese", "Português", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"German", "Deutsch", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Russian", "Русский", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Swedish", "Svenska", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Italian", "Italiana", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Norwegian", "Norsk", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Finnish", "Suomi", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Dutch", "Nederlands", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Vietnamese", "Tiếng việt", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Korean", "한국어", "SourceHanSansKR-Regular", "SourceHanSansKR-Bold"},
    LanguageRow{"Japanese", "日本語", "SourceHanSansCN-Regular", "SourceHanSansCN-Bold"},
    LanguageRow{"Chinese", "简体中文", "SourceHanSansCN-Regular", "SourceHanSansCN-Bold"},
    LanguageRow{"Chinese (Traditional)", "繁體中文", "SourceHanSansCN-Regular",
                "SourceHanSansCN-Bold"},
    LanguageRow{"Turkish", "Türkçe", "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Indonesian", nullptr, "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Malay", nullptr, "Helvetica", "Helvetica-Bold"},
    LanguageRow{"Thai", nullptr, "NotoSerifThai-Medium", "NotoSerifThai-Bold"},
};

}  // namespace

TaskLanguageSetting::TaskLanguageSetting() {
  taskId = TaskID::LanguageSetting;
  taskName = "LanguageSetting";
  taskMinLevel = 1;
  taskAppLaunchPriority = TaskAppLaunchPriority::LanguageSetting;
}

void TaskLanguageSetting::OnStart() { GetLanguagesInfo(); }

// Searches the table for an exact, case-sensitive name. A row without a realName is passed over,
// so "Thai" ends in the same empty result as an unknown name. bLogError only chooses how the miss
// is logged.
std::optional<Info> TaskLanguageSetting::GetLanguageInfoOfLanguageEnName(const std::string& enName,
                                                                         bool bLogError) {
  for (const LanguageRow& row : kLanguages) {
    if (enName != row.enName || !row.realName) continue;
    return Info{row.enName, row.realName, row.defaultFont, row.boldFont};
  }
  const std::string message = kNoConfig + enName;
  bLogError ? engine::LogError(message) : engine::LogInfo(message);
  return std::nullopt;
}

// Returns a reference into the cache, which goes stale as soon as SetLanguage runs; copy what must
// last longer. Current and System are added only when the table offers them, while Other is
// created even if it stays empty.
const TaskLanguageSetting::Groups& TaskLanguageSetting::GetLanguagesInfo() {
  if (m_LanguagesInfo) return *m_LanguagesInfo;
  Groups& groups = m_LanguagesInfo.emplace();
  const std::string current = engine::Localization::CurrentLanguage().name;
  const std::string device = engine::Localization::SystemLanguage().name;
  if (auto info = GetLanguageInfoOfLanguageEnName(current, true)) {
    groups[Group::Current] = {*info};
  }
  // A device language equal to the current one gets no System entry. A miss is logged as
  // information here, since a device may well use a language the table lacks.
  if (device != current) {
    if (auto info = GetLanguageInfoOfLanguageEnName(device, false)) {
      groups[Group::System] = {*info};
    }
  }
  std::vector<Info>& others = groups[Group::Other];
  for (const engine::Language& language : engine::Localization::Languages()) {
    // Both names are skipped even when no group took them, so with English current and a Swedish
    // device neither turns up again here.
    if (language.name == current || language.name == device) continue;
    if (auto info = GetLanguageInfoOfLanguageEnName(language.name, true)) others.push_back(*info);
  }
  return groups;
}

std::optional<Info> TaskLanguageSetting::GetCurrentLanguageInfo() {
  const Groups& groups = GetLanguagesInfo();
  const auto found = groups.find(Group::Current);
  if (found == groups.end() || found->second.empty()) return std::nullopt;
  return found->second.front();
}

// Empty when the device uses the current language or one that is not offered, because neither case
// has a System group.
std::string TaskLanguageSetting::GetSystemLanguageDefaultFontName() {
  const Groups& groups = GetLanguagesInfo();
  const auto found = groups.find(Group::System);
  if (found == groups.end() || found->second.empty()) return {};
  return found->second.front().languageDefaultFontName;
}

std::string TaskLanguageSetting::GetTranslationOfSystemLanguage(const std::string& term) {
  const Groups& groups = GetLanguagesInfo();
  const auto found = groups.find(Group::System);
  if (found == groups.end() || found->second.empty()) {
    return engine::Localization::Translate(term);
  }
  return engine::Localization::Translate(term, found->second.front().languageEnName);
}

void TaskLanguageSetting::SetLanguage(const LanguageInfo& languageInfo) {
  engine::Localization::SetLanguage(languageInfo.languageEnName);
  // languageInfo may refer to an entry of the cached groups, so its name is used before the reset
  // destroys them.
  m_LanguagesInfo.reset();
  m_bShowApplaunch = true;
}

void TaskLanguageSetting::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
  // Lowered before the dialog opens, so that a SetLanguage call made while it is up can raise the
  // flag again without being overwritten.
  m_bShowApplaunch = false;
  // Held by the screen, which may outlive this task when a change restarts the game.
  LanguagesDialog::Show([done = std::move(callback)] { done(); }, [] {});
}
