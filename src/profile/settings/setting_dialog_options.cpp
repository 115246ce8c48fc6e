/*
 * Connects the switches and choice groups of the settings screen to the stored settings. A switch
 * flips its stored value and is then redrawn from it, while a choice group maps the position of a
 * toggle to a stored number. Changes that other screens must follow are sent out as
 * RefreshSettings messages. The suit count differs from the rest: during a round it is stored only
 * after the player confirms.
 */
#include "cardgame/data/setting.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/guide/task_guide_suit.h"
#include "framework/events/event_system.h"
#include "framework/sound/haptic_mgr.h"
#include "framework/sound/sfx_mgr.h"
#include "game/game_mgr.h"
#include "game/menus/in_game_mode_dialog.h"
#include "profile/settings.h"
#include "profile/settings/setting_dialog.h"

namespace {

constexpr int kSuitGuideDone = -1;

using Kind = CardGame::Setting::Type;

Settings& Stored() { return DataMgr::S().settings(); }
void PlayTap() { SFXMgr::S().Basic(BasicSound::Tap); }
// Call this after the value is stored, since those who get the message may read the settings at
// once, as RefreshSwitches does.
void Announce(Kind kind) {
  Korva::EventSystem::S().Send(DatasChangedMessage::RefreshSettings, kind);
}

// Turns on the toggle at position `chosen` and the others off; a number outside the group leaves
// none on. The change is silent, so that showing a stored value is not taken for a pick by the
// player.
void ShowChoice(const Object& group, int chosen) {
  int index = 0;
  for (const auto& toggle : group.GetAllInChildren<engine::Toggle>()) {
    toggle->SetOnSilently(index++ == chosen);
  }
}

void OnChoiceChanged(const Object& group, const std::function<void(int index, bool on)>& handler) {
  int index = 0;
  for (const auto& toggle : group.GetAllInChildren<engine::Toggle>()) {
    // The number is bound by value here, so each toggle keeps its own. The handler also hears of
    // toggles that go off, and has to look at `on`.
    toggle->onValueChanged.Add(&group, std::bind_front(handler, index++));
  }
}

}  // namespace

void SettingDialog::BindSwitches() {
  const auto bind = [this](SwitchRow& row, void (*flip)()) {
    row.onClick.Add(this, [this, flip] {
      PlayTap();
      flip();
      // Redrawn from what is stored, not from what the tap was meant to do.
      RefreshSwitches();
    });
  };
  bind(*m_buttonSound, [] { Stored().SetSound(!Stored().sound()); });
  bind(*m_buttonHapticFeedback, [] {
    HapticMgr::S().SetOptionEnable(!HapticMgr::S().optionEnable());
    Stored().SetHapticFeedback(!Stored().hapticFeedback());
  });
  bind(*m_buttonHandMode, [] {
    Stored().SetHandMode(!Stored().handMode());
    Announce(Kind::Hand);
  });
  bind(*m_buttonHint, [] {
    Stored().SetAutoHint(!Stored().autoHint());
    Announce(Kind::Hint);
  });
}

void SettingDialog::RefreshSwitches() {
  m_buttonSound->Show(Stored().sound());
  m_buttonHapticFeedback->Show(HapticMgr::S().optionEnable());
  m_buttonHandMode->Show(Stored().handMode());
  m_buttonHint->Show(Stored().autoHint());
}

void SettingDialog::BindCardSize() {
  static constexpr int kMedium = 0;
  static constexpr int kLarge = 1;
  ShowChoice(*m_goFontSize, Stored().fontSize() ? kLarge : kMedium);
  OnChoiceChanged(*m_goFontSize, [](int size, bool on) {
    // A pick turns one toggle on and another off; only the one going on carries the new choice.
    if (!on) return;
    PlayTap();
    // Picking the size already in use still sounds, but it stores and announces nothing.
    if (Stored().fontSize() == (size == kLarge)) return;
    Stored().SetFontSize(size == kLarge);
    Announce(Kind::CardSize);
  });
}

void SettingDialog::BindAnimationSpeed() {
  ShowChoice(*m_goAnimationSpeed, Stored().animationSpeed());
  OnChoiceChanged(*m_goAnimationSpeed, [](int speed, bool on) {
    if (on) Stored().SetAnimationSpeed(speed);
    PlayTap();
    Announce(Kind::AnimationSpeed);
  });
}

void SettingDialog::BindSuitCount() {
  // A daily challenge keeps the suit count of its day.
  const TaskDailyChallenge* challenge = TaskDailyChallenge::S();
  m_goCardOption->SetActive(!challenge || !challenge->playingChallenge());
  RefreshSuitCount();
  OnChoiceChanged(*m_goCardOption, [this](int suit, bool on) {
    if (on) OnSuitPicked(suit);
  });
}

void SettingDialog::OnSuitPicked(int suit) {
  PlayTap();
  // Choosing a count is what the suit guide asks for.
  if (const TaskGuideSuit* guide = TaskGuideSuit::S(); guide && guide->step() != kSuitGuideDone) {
    guide->SetStep(kSuitGuideDone);
    Korva::EventSystem::S().Send(UICommonMessage::RefreshSettingNewTag);
  }
  const auto game = engine::Scene::FindComponent<GameMgr>();
  // The dialog below is needed only when a round is on and the count really differs.
  if (!game || !game->playingRound() || suit == Stored().suit()) return;
  // Until the answer comes, the toggles show the pick while the settings keep the old count. If 0
  // is stored and the player picks 3 and declines, RefreshSuitCount reads 0 and turns the first
  // toggle back on.
  InGameModeDialog::Show(Guard([this, suit](bool accepted) {
    if (accepted) {
      Stored().SetSuit(suit);
    } else {
      // Declined, the toggles go back to the count that is kept.
      RefreshSuitCount();
    }
  }));
}

void SettingDialog::RefreshSuitCount() { ShowChoice(*m_goCardOption, Stored().suit()); }
