/*
 * Shows the languages as one flat list of rows and applies the player's pick on OK. LoadData turns
 * the task's groups into that list, and the table view then asks for the count, the heights and
 * the cells by index into it. A tap on a row moves the mark and stores nothing; OnClickOK hands
 * the marked language to the task and loads the loading scene. Each way out ends in Finish, with
 * the cancel callback if the language stays as it was.
 */
#include "profile/settings/languages_dialog.h"

#include "engine/scene/scene.h"
#include "features/language/task_language_setting.h"
#include "framework/sound/sfx_mgr.h"
#include "profile/settings/language_font.h"
#include "ui/ui_mgr.h"

namespace {

using Group = TaskLanguageSetting::LanguagesGroup;
constexpr char kLoadingScene[] = "loading";

}  // namespace

void LanguageTableCell::SetData(const std::string& name, bool isChecker,
                                const std::string& language) {
  // Not every kind of row has a text or a checker, so each part is tested before use.
  if (m_textName) {
    // A language's own name is drawn in that language's font.
    UseFontOf(language, *m_textName);
    m_textName->SetText(name);
  }
  if (m_goChecker) m_goChecker->SetActive(isChecker);
}

void LanguageTableCell::Awake() {
  if (m_buttonMain) {
    // The index is read when the tap comes, not now, so a cell that has been reused reports the
    // row it shows at that moment.
    m_buttonMain->onClick.Add(this, [this] {
      if (selectedCallback) selectedCallback(index);
    });
  }
}

void LanguagesDialog::Show(Action cancelCallback, Action langChangedCallback) {
  ShowDialog<LanguagesDialog>(UIDialogName::LanguagesDialog, [&](LanguagesDialog& dialog) {
    dialog.m_cancelCallback = std::move(cancelCallback);
    dialog.m_langChangedCallback = std::move(langChangedCallback);
  });
}

void LanguagesDialog::Awake() {
  LoadData();
  m_buttonClose->onClick.Add(this, &LanguagesDialog::OnClickClose);
  m_buttonOK->onClick.Add(this, &LanguagesDialog::OnClickOK);
  m_tableView->SetDatasource(this);
  m_tableView->SetDelegate(this);
}

// Builds a title and then its languages for each group, with a separator between two neighbouring
// languages but not after a title. One current, one system and two other languages give title,
// language, title, language, title, language, separator, language, at indices 0 to 7.
void LanguagesDialog::LoadData() {
  TaskLanguageSetting* task = TaskLanguageSetting::S();
  if (!task) return;
  const TaskLanguageSetting::Groups& groups = task->GetLanguagesInfo();
  const auto addGroup = [&](Group group, const char* title) {
    const auto found = groups.find(group);
    if (found == groups.end() || found->second.empty()) return;
    m_cellInfos.push_back({CellType::GroupTitle, engine::Localization::Translate(title), ""});
    for (const TaskLanguageSetting::LanguageInfo& info : found->second) {
      if (m_cellInfos.back().type == CellType::Language) m_cellInfos.push_back({});
      m_cellInfos.push_back({CellType::Language, info.languageRealName, info.languageEnName});
      // The device's own group shows only its one language.
      if (group != Group::Other) break;
    }
  };
  addGroup(Group::Current, "LanguageLabel1");
  // Row 0 is the group's title, so its language is row 1. This must come before the other groups
  // are added, since the test asks only whether there are rows. Without a current group both
  // indices stay kNoRow.
  if (!m_cellInfos.empty()) m_currentLanguageIndex = m_lastSelectedIndex = 1;
  addGroup(Group::System, "LanguageLabel2");
  addGroup(Group::Other, "LanguageLabel3");
}

int LanguagesDialog::NumberOfCells(UITableView&) { return static_cast<int>(m_cellInfos.size()); }

float LanguagesDialog::HeightForIndex(UITableView&, int index) {
  // A kind without a template makes at() throw, so the map needs an entry for each kind in the
  // list.
  return m_cellTemplates.at(m_cellInfos[index].type).height;
}

Ref<UITableViewCell> LanguagesDialog::CellForIndex(UITableView& table, int index) {
  const Cell& info = m_cellInfos[index];
  auto& cell = table.DequeueOrCreate<LanguageTableCell>(m_cellTemplates.at(info.type).build,
                                                        NameOf(info.type));
  // A dequeued cell may have served another row, so its callback, text and mark are set anew each
  // time.
  cell.selectedCallback = [this](int row) { CellClickedAtIndex(row); };
  const bool isLanguage = info.type == CellType::Language;
  cell.SetData(info.name, isLanguage && index == m_lastSelectedIndex,
               isLanguage ? info.languageEnName : "");
  return cell;
}

void LanguagesDialog::CellClickedAtIndex(int index) {
  if (index < 0 || index >= std::ssize(m_cellInfos)) return;
  if (m_cellInfos[index].type != CellType::Language || index == m_lastSelectedIndex) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  m_lastSelectedIndex = index;
  m_tableView->ReloadData();
}

void LanguagesDialog::OnClickOK() {
  TaskLanguageSetting* task = TaskLanguageSetting::S();
  // OK without a new pick counts as a cancel.
  if (m_lastSelectedIndex == m_currentLanguageIndex || !task) {
    UIMgr::S().CloseUIDialog(UIDialogName::LanguagesDialog);
    return Finish(std::exchange(m_cancelCallback, nullptr));
  }
  // The index is a language row here: it differs from the current one, so it was set by
  // CellClickedAtIndex, which turns other kinds away.
  const auto info = TaskLanguageSetting::GetLanguageInfoOfLanguageEnName(
      m_cellInfos[m_lastSelectedIndex].languageEnName, true);
  if (info) task->SetLanguage(*info);
  Finish(std::exchange(m_langChangedCallback, nullptr));
  engine::Scene::LoadAsync(kLoadingScene);
}

void LanguagesDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::S().CloseUIDialog(UIDialogName::LanguagesDialog);
  Finish(std::exchange(m_cancelCallback, nullptr));
}

// Either callback runs once at most, and the other never after it.
void LanguagesDialog::Finish(Action callback) {
  // Both members are emptied before the call, and the callback lives on in the parameter. Code
  // that it runs therefore finds nothing left to call a second time.
  m_cancelCallback = nullptr;
  m_langChangedCallback = nullptr;
  if (callback) callback();
}
