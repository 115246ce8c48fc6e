#pragma once

#include <map>

#include "engine/core/named_enum.h"
#include "profile/cell_template.h"
#include "ui/lists/table_view.h"

NAMED_ENUM(LanguageCellType, GroupTitle, Language, Separator);

// A row of any kind; each kind has only the fields it needs.
class LanguageTableCell : public UITableViewCell {
 public:
  // `language` is the English name of the language that `name` is in; empty for the game's.
  void SetData(const std::string& name, bool isChecker, const std::string& language);

  std::function<void(int index)> selectedCallback;
  Ref<Text> m_textName;
  Ref<Button> m_buttonMain;
  Ref<Object> m_goChecker;

 private:
  void Awake() override;
};

// Picks the game's language. A change starts the game over, so that every screen is built anew.
class LanguagesDialog : public Component, public UITableViewDataSource, public UITableViewDelegate {
 public:
  using CellType = LanguageCellType;

  // At most one of the two is called.
  static void Show(Action cancelCallback = {}, Action langChangedCallback = {});

  int NumberOfCells(UITableView& table) override;
  Ref<UITableViewCell> CellForIndex(UITableView& table, int index) override;
  float HeightForIndex(UITableView& table, int index) override;
  void CellClickedAtIndex(int index);

  Ref<Button> m_buttonClose;
  Ref<Button> m_buttonOK;
  Ref<UITableView> m_tableView;
  std::map<CellType, CellTemplate> m_cellTemplates;

 private:
  static constexpr int kNoRow = -1;

  struct Cell {
    CellType type = CellType::Separator;
    std::string name;
    std::string languageEnName;
  };

  void Awake() override;

  void LoadData();
  void OnClickOK();
  void OnClickClose();
  void Finish(Action callback);

  std::vector<Cell> m_cellInfos;
  int m_currentLanguageIndex = kNoRow;
  int m_lastSelectedIndex = kNoRow;
  Action m_cancelCallback;
  Action m_langChangedCallback;
};

Object& BuildLanguagesDialog(Object& parent);
