/*
 * Declares the dialog that pages through the medals year by year and the cell it repeats for each
 * month. The dialog gives each cell a callback, and a clicked cell passes itself to it, which lets
 * the dialog keep one selection across the cells. The public references have to be filled in
 * before Awake and Start use them.
 */
#pragma once

#include <array>

#include "engine/prelude.h"
#include "features/daily_challenge/task_daily_challenge.h"

// One month of the medal room: its trophy and its medals of its days.
class MedalCell : public Component {
 public:
  using SelectedCallback = std::function<void(MedalCell&)>;

  void SetMedalDate(int year, int month, int medals);
  bool isSelected() const { return m_isSelected; }
  void SetSelected(bool selected);

  Ref<Text> m_textDate;
  Ref<Text> m_textMedalInfo;
  Ref<Image> m_imageMedal;
  Ref<Object> m_imageSelected;
  Ref<Button> m_buttonMainButton;
  std::array<Sprite, 4> m_medalSmallSprite;

  // Place in m_listMedalCells; the month shown is ALL_MONTH - index.
  int index = 0;
  SelectedCallback selectedCallback;
  int year = 0;
  int month = 0;

 private:
  void Start() override;

  bool m_isSelected = false;
};

// The months since the first medal, year by year, with the trophy each reached.
class MedalRoomDialog : public Component {
 public:
  static constexpr int ALL_MONTH = 12;

  static void Show();
  // 0 none, 1 bronze, 2 silver, 3 gold.
  static int TrophyOf(int medals, int days);

  Ref<Text> m_textShowYear;
  Template m_goMedalCell;
  Ref<Object> m_goMedalContent;
  Ref<Object> m_imageLight;
  Ref<Image> m_imageMedalIcon;
  Ref<Text> m_textDate;
  Ref<Text> m_textContent;
  Ref<Button> m_buttonLastYear;
  Ref<Button> m_buttonNextYear;
  Ref<Button> m_buttonClose;
  std::array<Sprite, 4> m_medalSmallSprite;
  // Height of one cell without the gap; the content height depends on it.
  float m_cellHeight = 0;

 private:
  void Awake() override;
  void Start() override;
  void RefreshYear(int year);
  void MedalCellDidSelected(MedalCell& cell);
  void RefreshContentInfo();
  int MedalsOf(int year, int month) const;

  engine::LocalDay todayTime;
  // Keeps the chosen month while other years are shown.
  engine::LocalDay selectedTime;
  int m_nCurrentYear = 0;
  int m_nMinYear = 0;
  int m_nMinMonth = 0;
  std::vector<std::shared_ptr<TaskDailyChallenge::MonthlyMedal>> m_listMedal;
  std::vector<Ref<MedalCell>> m_listMedalCells;
};

Object& BuildMedalRoomDialog(Object& parent);
