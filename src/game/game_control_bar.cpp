/*
 * Drives the control bar under a deal: its buttons, the hint clocks, and the offers made when a
 * deal is stuck or can finish itself. The table's callbacks lead here, and OnMoveCallback turns
 * the round's status into what is shown. Three timer ids hold the hint clocks, which ResetIconHint
 * restarts and CancelHint stops. m_autoWinStatus goes from not offered through offering to
 * answered, which keeps the auto-complete offer from coming twice. What Start registers, OnDestroy
 * must remove.
 */
#include "game/game_control_bar.h"

#include "features/daily_challenge/task_daily_challenge.h"
#include "features/tasks/tasks_mgr.h"
#include "framework/events/event_system.h"
#include "framework/loc.h"
#include "framework/sound/haptic_mgr.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/timer/timer.h"
#include "game/bottom_notices.h"
#include "game/game_mgr.h"
#include "game/magic_wand_dialog.h"
#include "game/menus/home_dialog.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/ad_info.h"
#include "platform/records/ta_events.h"
#include "profile/player.h"
#include "profile/settings.h"
#include "profile/settings/setting_dialog.h"
#include "ui/dialogs/control_block.h"
#include "ui/ui_mgr.h"

namespace {

using CardGame::Spider::UserSolutionType;
using Korva::EventSystem;
using Korva::Timer;
using Round = CardGame::Spider::Round;

constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kAutoWinShownScale = 0.8f;

Round* playingRound() { return GameMgr::S()->playingRound(); }
// Needs a table in play. OnDestroy may run without one, so it tests the pointer itself instead of
// calling this.
CardGame::Spider::SpiderTableCanvas& table() { return *GameMgr::S()->playingTableUI; }
Player& player() { return DataMgr::S().player(); }

// No round counts as having no status, so callers need no null test of their own.
bool Is(const Round* round, Round::Status status) { return round && round->status() == status; }

}  // namespace

void GameControlBar::Start() {
  auto& tableUI = table();
  tableUI.moveCallback.Add(this, &GameControlBar::OnMoveCallback);
  tableUI.hintStepCallback.Add(this, &GameControlBar::OnHintStepCallback);
  tableUI.hintStopCallback.Add(this, &GameControlBar::OnHintStopCallback);
  tableUI.invalidOperationCallback.Add(this, &GameControlBar::OnInvalidOperationCallback);
  auto& events = EventSystem::S();
  events.Register(DatasChangedMessage::RefreshSettings, this, &GameControlBar::OnRefreshSettings);
  events.Register(UICommonMessage::GameToolBarShow, this, &GameControlBar::OnMoveShow);
  events.Register(UICommonMessage::GameToolBarHide, this, &GameControlBar::OnMoveHide);

  HookButtons();
  // Called by hand, as the bar must match the deal before the first move is reported. It may
  // already start the hint clocks or open a notice.
  OnMoveCallback();
  m_gameID->SetText(GameMgr::S()->GameID());
  m_goMagic->SetActive(player().failedTimes());
  RefreshNewTag();
  // Puts the bar into its state without a hint: step text hidden, auto-win button at its normal
  // scale.
  OnHintStopCallback();
}

void GameControlBar::OnEnable() { OnMoveShow(); }

// A disabled bar must not go on giving hints. OnEnable does not restart the clocks; the next move
// in a deal still being played does.
void GameControlBar::OnDisable() { CancelHint(); }

void GameControlBar::OnDestroy() {
  CancelHint();
  // The game or its table may be gone before the bar, and then there are no table callbacks left
  // to remove.
  if (auto game = GameMgr::S(); game && game->playingTableUI) {
    auto& tableUI = *game->playingTableUI;
    tableUI.moveCallback.RemoveAll(this);
    tableUI.hintStepCallback.RemoveAll(this);
    tableUI.hintStopCallback.RemoveAll(this);
    tableUI.invalidOperationCallback.RemoveAll(this);
  }
  auto& events = EventSystem::S();
  events.UnRegister(DatasChangedMessage::RefreshSettings, this, &GameControlBar::OnRefreshSettings);
  events.UnRegister(UICommonMessage::GameToolBarShow, this, &GameControlBar::OnMoveShow);
  events.UnRegister(UICommonMessage::GameToolBarHide, this, &GameControlBar::OnMoveHide);
}

void GameControlBar::HookButtons() {
  m_buttonPlay->onClick.Add(this, &GameControlBar::OnClickBack);
  m_buttonHint->onClick.Add(this, &GameControlBar::OnClickHint);
  m_buttonMagic->onClick.Add(this, &GameControlBar::OnClickMagic);
  m_buttonUndo->onClick.Add(this, &GameControlBar::OnClickUndo);
  m_buttonAutoWin->onClick.Add(this, &GameControlBar::OnClickAutoWin);
  m_buttonTestWin->onClick.Add(this, &GameControlBar::OnClickTestWin);
  m_buttonSetting->onClick.Add(this, &GameControlBar::OnClickSetting);
  m_buttonTestWin->object().SetActive(KVJni::IsTestOn("TestWin"));
}

// Buttons.

void GameControlBar::OnClickBack() {
  TAEvent::Send(TAEvent::button(TAButtonId::play));
  HomeDialog::Show([] { EventSystem::S().Send(GameMessage::StartNewGame, -1); },
                   Guard([this] { Restart(); }));
}

void GameControlBar::OnClickHint() {
  SFXMgr::S().Game(GameSound::Hint);
  // The clocks restart before the hint, not after it: on a failed deal OnHintCallback cancels
  // them, and a later restart would undo that.
  ResetIconHint();
  OnHintCallback(false);
}

void GameControlBar::OnClickMagic() {
  MagicWandDialog::Show(false, Guard([](bool used) {
                          if (used) table().Magic();
                        }));
}

void GameControlBar::OnClickUndo() {
  SFXMgr::S().Game(GameSound::Hint);
  table().Undo();
}

void GameControlBar::OnClickAutoWin() {
  HapticMgr::S().Active(false);
  table().AutoComplete();
}

void GameControlBar::OnClickTestWin() {
  HapticMgr::S().Active(false);
  table().TestWinDirectly();
}

void GameControlBar::OnClickSetting() {
  // The stored flag is cleared only after a win. Opening the settings before then does not use up
  // the tag, which RefreshNewTag shows from the first win on.
  if (player().totalWinCount() > 0) DataMgr::S().settings().SetSettingNewTag(false);
  m_goNewTag->SetActive(false);
  SettingDialog::Show(SettingDialog::SettingType::HOME);
  TAEvent::Send(TAEvent::button(TAButtonId::settings));
}

void GameControlBar::Restart() {
  // A daily challenge starts again as the challenge it is, keeping its day.
  const TaskDailyChallenge* challenge = TaskDailyChallenge::S();
  const bool isChallenge = challenge && challenge->playingChallenge();
  GameMgr& game = *GameMgr::S();
  // The page is replaced only when the restart reports success; otherwise the current one stays.
  if (isChallenge ? game.RestartChallengeGame() : game.RestartRandomGame()) {
    UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true);
  }
}

// The state of the deal.

void GameControlBar::OnMoveCallback() {
  const Round* round = playingRound();
  if (!round) {
    m_buttonAutoWin->object().SetActive(false);
    // An offer still open is closed as refused, which also marks it answered.
    AutoCompleteNotification::Hide(true);
    return;
  }
  // This comes before the offer below. When the deal first becomes completable the status is still
  // not offered, so the button stays hidden while the notice asks.
  ShowAutoWinButton();

  if (Is(round, Round::Status::Failed)) {
    // The count goes up each time ShowMagicWandDialog runs. At 0 a failure brings the wand dialog
    // after a delay; from then on it brings the game-over notice at once.
    if (DataMgr::S().adInfo().magicWandCount != 0) {
      ShowGameOverNotification();
    } else {
      // Further reports of the same failure replace the waiting offer, so they do not pile up
      // several dialogs.
      m_magicOffer.Cancel();
      m_magicOffer = After(kMagicOfferDelay, [this] { ShowMagicWandDialog(); });
    }
  } else {
    GameOverNotification::Hide(true);
  }

  if (Is(round, Round::Status::Playing)) {
    // A move by the player starts the waiting time again. A report caused by the automatic hint
    // itself must not, or the repeating hint would be cancelled by its own first run.
    if (!m_isAutoHinting) ResetIconHint();
  } else {
    CancelHint();
  }

  if (Is(round, Round::Status::Autocompletable)) {
    if (m_autoWinStatus == kNotOffered) {
      m_autoWinStatus = kOffering;
      AutoCompleteNotification::Show(
          Guard([this](bool accepted) { OnAutoCompleteAnswer(accepted); }));
    }
    return;
  }
  // The deal left the completable state with the offer still open, for instance after an undo.
  // Hiding it animated answers false, so the status becomes answered and a later return shows the
  // button instead of a second notice.
  if (m_autoWinStatus == kOffering) AutoCompleteNotification::Hide(true);
}

void GameControlBar::ShowAutoWinButton() {
  m_buttonAutoWin->object().SetActive(Is(playingRound(), Round::Status::Autocompletable) &&
                                      m_autoWinStatus == kAnswered);
}

void GameControlBar::OnAutoCompleteAnswer(bool accepted) {
  m_autoWinStatus = kAnswered;
  // The deal may have changed while the notice was open, so an acceptance counts only if the round
  // can still be completed.
  if (accepted && Is(playingRound(), Round::Status::Autocompletable)) {
    HapticMgr::S().Active(false);
    table().AutoComplete();
  }
  ShowAutoWinButton();
}

void GameControlBar::ShowMagicWandDialog() {
  MagicWandDialog::Show(true, Guard([this](bool used) {
                          if (used) {
                            table().Magic();
                          } else {
                            // Turning the wand down leads to the game-over notice, so a stuck deal
                            // still offers a way on.
                            ShowGameOverNotification();
                          }
                        }));
  // Counted when the dialog is shown, whether or not the wand is then used.
  DataMgr::S().adInfo().magicWandCount += 1;
  Player& p = player();
  // The first time through brings out the wand button and stores the fact, so that Start shows the
  // button in later deals.
  if (!p.failedTimes()) {
    m_goMagic->SetActive(true);
    p.SetFailedTimes(true);
  }
}

void GameControlBar::ShowGameOverNotification() {
  GameOverNotification::Show(Guard([this](GameOverNotification::SpiderType type) {
    switch (type) {
      case GameOverNotification::SpiderType::Magic:
        // Refusing the wand here brings the notice back. The two can alternate until the wand is
        // used, the deal is replayed or the notice is closed.
        MagicWandDialog::Show(false, Guard([this](bool used) {
                                if (used) {
                                  table().Magic();
                                } else {
                                  ShowGameOverNotification();
                                }
                              }));
        break;
      case GameOverNotification::SpiderType::Replay:
        Restart();
        break;
      case GameOverNotification::SpiderType::Close:
        m_gameOverNotificationIsCanceled = true;
        break;
    }
  }));
}

// Hints.

void GameControlBar::ResetIconHint() {
  const bool autoHint = DataMgr::S().settings().autoHint();
  // Cancelling comes before the settings test, so turning automatic hints off also stops clocks
  // already running. It sets the ids to -1, which lets the tests below start new timers.
  CancelHint();
  if (!autoHint) return;
  Timer& timer = *Timer::S();
  if (m_timerId < 0) {
    m_timerId = timer.Post2Scale(
        this, [this] { PlayHintIcon(); }, kHintPulseInterval, Timer::kForever);
  }
  if (m_timerId1 < 0) {
    // A single run after the first delay, which then sets up the repeating hint at its own
    // interval.
    m_timerId1 = timer.Post2Scale(
        this,
        [this] {
          // The hint may end the hints, and then no repeat follows.
          const int self = m_timerId1;
          OnHintCallback(true);
          // CancelHint sets the id to -1, and a restart gives it a new one, as Timer does not
          // reuse ids. A different value therefore means that this chain has ended.
          if (m_timerId1 != self) return;
          m_timerId2 = Timer::S()->Post2Scale(
              this, [this] { OnHintCallback(true); }, kAutoHintInterval, Timer::kForever);
        },
        kAutoHintFirstDelay);
  }
}

void GameControlBar::CancelHint() {
  // The timer may already be gone during teardown. The ids are cleared below in either case.
  if (auto timer = Timer::S()) {
    for (int* id : {&m_timerId, &m_timerId1, &m_timerId2}) {
      // The first hint's id stays set after its single run. Cancelling it then does no harm, as
      // Timer returns false for a finished item.
      if (*id >= 0) timer->Cancel(*id);
    }
  }
  m_timerId = m_timerId1 = m_timerId2 = -1;
  if (m_goHintIcon) {
    tween::Scale(*m_goHintIcon, 1, 0).Kill();
    // A pulse cut short could leave the icon anywhere up to 1.25 times its size.
    m_goHintIcon->SetScale(1);
  }
}

// The hint button's pulse: up and back once.
void GameControlBar::PlayHintIcon() {
  if (!m_goHintIcon) return;
  Sequence(*this)
      .Append(tween::Scale(*m_goHintIcon, kPulseScale, kPulseSeconds))
      .Append(tween::Scale(*m_goHintIcon, 1, kPulseSeconds));
}

void GameControlBar::OnHintCallback(bool isAuto) {
  if (Is(playingRound(), Round::Status::Failed)) {
    // A tap on a failed deal is answered with the notice. An automatic hint ends quietly, so that
    // no clock opens the notice unasked.
    if (!isAuto) ShowGameOverNotification();
    CancelHint();
    return;
  }
  if (isAuto) {
    // The table reports the framed hint as a move, which must not restart the hint clocks.
    m_isAutoHinting = true;
    table().AutoHint();
    m_isAutoHinting = false;
  } else {
    table().Hint();
  }
}

void GameControlBar::OnInvalidOperationCallback() {
  if (Is(playingRound(), Round::Status::Playing)) {
    // An invalid move counts as activity too, so the wait for the next hint begins again.
    ResetIconHint();
  } else {
    CancelHint();
  }
}

void GameControlBar::RefreshNewTag() {
  m_goNewTag->SetActive(DataMgr::S().settings().settingNewTag() && player().totalWinCount() > 0);
}

void GameControlBar::OnRefreshSettings(int, const Korva::EventArgs& param) {
  RefreshNewTag();
  // Only a change of the hint setting touches the clocks. ResetIconHint reads the new value and
  // starts or stops them at once.
  if (param.Find<CardGame::Setting::Type>(0) == CardGame::Setting::Type::Hint) ResetIconHint();
}

void GameControlBar::OnHintStepCallback(int currentStep, int totalSteps, UserSolutionType type) {
  if (!playingRound()) return;
  m_goHintStep->SetActive(true);
  // Hidden by scale and not by the active flag, which belongs to ShowAutoWinButton. The two can
  // then change in any order without undoing each other.
  m_buttonAutoWin->object().SetScale(0);
  switch (type) {
    case UserSolutionType::MoveCards:
      // Steps are counted from 0 but shown from 1: step 0 of 3 reads "1/3" after the translated
      // word.
      m_textHint->SetText(Loc::Get("Move") + " : " + std::to_string(currentStep + 1) + "/" +
                          std::to_string(totalSteps));
      break;
    case UserSolutionType::EmptyPile:
      m_textHint->SetText(Loc::Get("Move a card to an empty stack"));
      break;
    case UserSolutionType::Draw:
      m_textHint->SetText(Loc::Get("Draw"));
      break;
    default:
      break;
  }
}

void GameControlBar::OnHintStopCallback() {
  m_goHintStep->SetActive(false);
  m_buttonAutoWin->object().SetScale(kAutoWinShownScale);
  ControlBlock::Hide();
}

// The bar slides.

void GameControlBar::OnMoveShow() {
  // The jump to the hidden position makes each call play the full slide, even if the bar was
  // already in view. OnMoveHide has no such jump and starts from where the bar stands.
  m_rtContainer->SetAnchoredPosition({0, kHiddenY});
  tween::MoveAnchoredY(*m_rtContainer, 0, kSlideSeconds);
}

void GameControlBar::OnMoveHide() { tween::MoveAnchoredY(*m_rtContainer, kHiddenY, kSlideSeconds); }
