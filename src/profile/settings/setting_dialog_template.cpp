/*
 * Builds the settings screen in its two forms from the same list of rows. The small helpers each
 * add one sort of row and return the part that SettingDialog needs to hold, and AddList strings
 * them together under three headings. The in-game form takes the finished dialog and moves its
 * panel into a sheet that can slide. No values are loaded here; that is left to
 * SettingDialog::Start.
 */
#include "engine/ui/layout.h"
#include "profile/settings/setting_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kWidth = 824;
constexpr Vec2 kRowSize{kWidth, 112};
constexpr float kRowSpacing = 14;
// Used for the value's own box and again for the space its door reserves, so the two change
// together.
constexpr float kValueWidth = 340;

void AddHeading(Object& list, std::string term) {
  kit::Label(list, "heading",
             {.size = {kWidth - 2 * space::Gap, 56},
              .term = std::move(term),
              .fontSize = kit::font::Small,
              .color = color::SoftInk,
              .align = kit::Align::Left});
}

Object& AddSwitchLook(Object& card, std::string name, bool on) {
  constexpr Vec2 kSize{140, 72};
  // Puts the knob's centre at the centre of the track's round end: (140 - 72) / 2 = 34 to either
  // side of the middle, which leaves 36, the radius, up to the edge.
  constexpr float kTravel = (kSize.x - kSize.y) / 2;
  Image& track = kit::Panel(card, std::move(name),
                            {.at = {-space::Gap, 3},
                             .size = kSize,
                             .anchor = anchor::Right,
                             .color = on ? color::Go : color::Edge,
                             .radius = kSize.y / 2});
  kit::Picture(track.object(), "knob", {.at = {on ? kTravel : -kTravel, 0}});
  return track.object();
}

SwitchRow& AddSwitch(Object& list, std::string name, std::string icon, std::string label) {
  auto& row = kit::Box(list, std::move(name), {.size = kRowSize}).Add<SwitchRow>();
  Object& card =
      kit::ListRow(kit::AddFace(row), "card",
                   {.size = kRowSize, .icon = std::move(icon), .label = std::move(label)});
  // Both looks are built in the same place, and the row holds the two of them to show its state.
  row.m_buttonOn = AddSwitchLook(card, "buttonOn", true);
  row.m_buttonOff = AddSwitchLook(card, "buttonOff", false);
  return row;
}

// A card with a row's icon and label above a set of choices.
Object& AddChoices(Object& list, const std::string& name, const kit::RowOptions& title,
                   std::vector<kit::Choice> choices) {
  Object& card = kit::Card(list, name, {.size = {kWidth, 224}});
  // Only the icon and the label of `title` are used; the size and the reserve are fixed here to
  // suit the card.
  kit::FillRow(
      kit::Box(card, "title", {.at = {0, -6}, .size = {kWidth, 96}, .anchor = anchor::Top}),
      {.size = {kWidth, 96}, .icon = title.icon, .label = title.label, .reserve = 32});
  kit::Segments(card, "toggle",
                {.at = {0, 28},
                 .size = {kWidth - 2 * space::Gap, 96},
                 .anchor = anchor::Bottom,
                 .choices = std::move(choices)});
  return card;
}

// Adds a row that opens something when tapped. `reserve` is the width kept free of the label: the
// default does for a plain door, and one that also shows a value needs that value's width on top.
Button& AddDoor(Object& list, std::string name, std::string icon, std::string label,
                float reserve = 96) {
  return kit::RowButton(
      list, std::move(name),
      {.size = kRowSize, .icon = std::move(icon), .label = std::move(label), .reserve = reserve});
}

// What a door shows before its arrow. It may be the player's own text, so markup stays as typed.
Text& AddValue(const Button& door, std::string name) {
  Text& value = kit::Label(kit::FaceOf(door), std::move(name),
                           {.at = {-84, 3},
                            .size = {kValueWidth, 72},
                            .anchor = anchor::Right,
                            .color = color::Frame,
                            .align = kit::Align::Right});
  // The style is copied, changed and set back, so that the font, colour and alignment given above
  // are kept.
  engine::TextStyle style = value.Style();
  style.richText = false;
  value.SetStyle(style);
  return value;
}

NotificationSwitches& AddNotifications(Object& list) {
  Object& section = kit::Box(list, "goNotification", {.size = kRowSize});
  // The section grows and shrinks with the rows it shows. With three it is 3 * 112 + 2 * 14 = 364
  // high; with just the main switch it falls back to 112, so the list has no gap where the hidden
  // rows were.
  section.Add<engine::LinearLayout>(
      engine::LinearLayout::Options{.spacing = kRowSpacing, .fitToContent = true});
  auto& switches = section.Add<NotificationSwitches>();
  switches.m_buttonBase = AddSwitch(section, "buttonBase", "bell", "Notifications");
  switches.m_buttonReward = AddSwitch(section, "buttonReward", "gift", "Reward Reminders");
  switches.m_buttonCommon = AddSwitch(section, "buttonCommon", "calendar", "Other Reminders");
  return switches;
}

// The order of the choices is part of the stored data, because a toggle's position is the number
// that is saved. "Slow", "Normal" and "Fast" are 0, 1 and 2, and "Medium" and "Large" must match
// kMedium and kLarge in setting_dialog_options.cpp. Putting a new choice in front would change the
// meaning of settings already saved.
void AddGameOptions(Object& list, SettingDialog& settings) {
  AddHeading(list, "Game");
  settings.m_goCardOption = AddChoices(
      list, "goCardOption", {.icon = "spade", .label = "Suits"},
      {{.label = "1 Suit"}, {.label = "2 Suit"}, {.label = "3 Suit"}, {.label = "4 Suit"}});
  settings.m_goFontSize =
      AddChoices(list, "goFontSize", {.icon = "size", .label = "Card Size"},
                 {{.label = "Medium", .name = "Toggle1"}, {.label = "Large", .name = "Toggle2"}});
  settings.m_goAnimationSpeed =
      AddChoices(list, "goAnimationSpeed", {.icon = "speed", .label = "Animation Speed"},
                 {{.label = "Slow"}, {.label = "Normal"}, {.label = "Fast"}});
  settings.m_buttonHandMode = AddSwitch(list, "buttonHandMode", "hand", "Right-Handed");
  settings.m_buttonHint = AddSwitch(list, "buttonHint", "hint", "Auto Hint");
}

void AddGeneralOptions(Object& list, SettingDialog& settings) {
  AddHeading(list, "General");
  settings.m_buttonSound = AddSwitch(list, "buttonSound", "sound", "Sound");
  settings.m_buttonHapticFeedback = AddSwitch(list, "buttonHapticFeedback", "vibrate", "Vibration");
  settings.m_goNotification = AddNotifications(list);

  settings.m_buttonLanguage =
      AddDoor(list, "buttonLanguage", "globe", "Language", kValueWidth + 96);
  // The row makes its own label; it is held here because RefreshLanguages replaces the text and
  // font that it starts with.
  settings.m_textLanguageTitle = kit::LabelOf(*settings.m_buttonLanguage);
  settings.m_textLanguageTitle->object().SetName("textLanguageTitle");
  settings.m_textLanguageName = AddValue(*settings.m_buttonLanguage, "textLanguageName");
}

// Adds each door whether or not it applies. SettingDialog::HideUnavailableDoors later hides those
// that do not, so a door must be built even if few players see it.
void AddDoors(Object& list, SettingDialog& settings) {
  AddHeading(list, "More");
  settings.m_buttonStat = AddDoor(list, "buttonStat", "chart", "Statistics");
  settings.m_buttonRule = AddDoor(list, "buttonRule", "book", "How to Play");
  settings.m_buttonScoreRule = AddDoor(list, "buttonScoreRule", "trophy", "Scoring");
  settings.m_buttonDataMigration = AddDoor(list, "buttonDataMigration", "cloud", "Transfer Data");
  settings.m_buttonShowRate = AddDoor(list, "buttonShowRate", "star", "Rate Us");
  settings.m_buttonShowContact = AddDoor(list, "buttonShowContact", "mail", "Contact Us");
  settings.m_buttonPrivacyPolicy = AddDoor(list, "buttonPrivacyPolicy", "shield", "Privacy Policy");
}

// Fills the dialog's body with the scrolling list and sets the references that both forms share.
// m_settingType must already have its final value, as it decides whether there is a name row.
void AddList(const kit::DialogParts& dialog, SettingDialog& settings) {
  settings.m_buttonClose = dialog.close;
  settings.m_ScrollPane = kit::ScrollColumn(dialog.body, "ScrollPane",
                                            {.size = dialog.body.Size(), .spacing = kRowSpacing});
  // The rows go into the scroll view's content, not into the view itself, or they would not move
  // with it.
  Object& list = *settings.m_ScrollPane->m_content;
  list.SetName("rtMainContent");

  if (settings.m_settingType == SettingDialog::SettingType::HOME) {
    settings.m_buttonName = AddDoor(list, "buttonName", "user", "Name", kValueWidth + 96);
    settings.m_textName = AddValue(*settings.m_buttonName, "textName");
  }
  AddGameOptions(list, settings);
  AddGeneralOptions(list, settings);
  AddDoors(list, settings);
}

}  // namespace

Object& BuildSettingDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Settings", .height = 1560});
  AddList(dialog, dialog.root.Add<SettingDialog>());
  return dialog.root;
}

Object& BuildInGameSettingDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Settings", .height = 1240});
  // The derived type sets the mode in its constructor, so AddList already sees GAME and leaves out
  // the name row.
  auto& settings = dialog.root.Add<InGameSettingDialog>();
  AddList(dialog, settings);
  // Covers the whole root, so a tap beside the sheet closes it. It is added before the sheet,
  // which therefore lies above it.
  settings.m_buttonCloseMask = kit::Fill(dialog.root, "buttonCloseMask").Add<Button>();

  Object& sheet = dialog.root.AddChild("rtContainer");
  // The places that SettingDialog slides between are measured to the sheet's bottom edge, so the
  // pivot has to be there.
  sheet.SetPivot(anchor::Bottom);
  kit::Put(sheet, {.size = dialog.panel.Size(), .anchor = anchor::Bottom});
  // Touches that land between the sheet's controls stop here and do not fall through to the mask,
  // which would close the dialog.
  sheet.SetTakesTouches(true);
  // With the panel inside the sheet, moving the sheet alone moves the whole screen. The position
  // is then reset because the old one was relative to the former parent; the sheet has the panel's
  // size, so the panel fills it.
  dialog.panel.SetParent(sheet);
  dialog.panel.SetAnchoredPosition({});
  settings.m_rtContainer = sheet;
  return dialog.root;
}
