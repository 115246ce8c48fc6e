/*
 * Leads the page through one deal, from hooking itself to the table until the request for the next
 * deal. Start registers the callbacks, fills the home queue and then lets the table show the deal;
 * after that, control returns through animation tags, moves and dialog events. The end of the deal
 * animation sets the home queue going and brings up the bars. A win runs as a chain of callbacks
 * from OnWin to BackToHome, each screen starting the next. The round belongs to GameMgr and can be
 * null, so handlers fetch it afresh and test it.
 */
#include "game/game_page.h"

#include <limits>

#include "ads/ad_mgr.h"
#include "cardgame/data/data_mgr.h"
#include "engine/ui/input.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/daily_goals/daily_goal_buttons.h"
#include "features/daily_goals/task_daily_goals.h"
#include "features/tasks/tasks_mgr.h"
#include "framework/events/event_system.h"
#include "framework/sound/haptic_mgr.h"
#include "framework/utils.h"
#include "game/bottom_notices.h"
#include "game/game_control_bar.h"
#include "game/game_mgr.h"
#include "game/game_status_bar.h"
#include "game/menus/button_mode.h"
#include "game/top_bar.h"
#include "game/win/best_score_dialog.h"
#include "game/win/level_up_dialog.h"
#include "game/win/result_dialog.h"
#include "platform/records/ad_info.h"
#include "platform/records/s3_config.h"
#include "platform/records/ta_events.h"
#include "platform/sdk/zv_cb.h"
#include "profile/game_info.h"
#include "profile/player.h"
#include "store/themes/theme.h"
#include "ui/dialogs/control_block.h"
#include "ui/queues/notification_mgr.h"
#include "ui/ui_mgr.h"

namespace {

namespace tags = CardGame::tags;
using Korva::EventSystem;
using Round = CardGame::Spider::Round;

constexpr float kBarsDelay = 0.1f;
constexpr int kCollectionEventStages = 10;
constexpr int kCollectedRuns = 8;
constexpr int kAllThemes = std::numeric_limits<int>::max();

Player& player() { return DataMgr::S().player(); }
Round* playingRound() { return GameMgr::S()->playingRound(); }
CardGame::Spider::SpiderTableCanvas& table() { return *GameMgr::S()->playingTableUI; }

// Fits an event type that has these four fields; the caller fills in the rest, as SendTaData does
// with piles. An extra that the round lacks is sent as an empty string.
template <class Event>
Event DealEventOf(const Round& round) {
  Event event;
  event.stage_id = std::to_string(Utils::NextCount(player().totalWinCount()));
  event.game_mode = round.GetUserExtraInfo("game_mode").value_or("");
  event.game_id = round.GetUserExtraInfo("game_id").value_or("");
  event.game_type = round.GetUserExtraInfo("game_type").value_or("");
  return event;
}

}  // namespace

// There is no entrance to wait for, so the callback runs before this returns.
void GamePage::PageWillAppearAnimated(Action finishedCallback) { finishedCallback(); }

void GamePage::PageWillDisappearAnimated(Action finishedCallback) {
  if (m_homeQueue) {
    // The handler goes before Clear, so that nothing raised by the clearing reaches OnPQMessage.
    // After the reset TakeNextHomeMessage finds no queue and does nothing, even when a task calls
    // back late.
    m_homeQueue->eventMessage.RemoveAll(this);
    m_homeQueue->Clear();
    m_homeQueue.reset();
  }
  finishedCallback();
}

void GamePage::Start() {
  // ShowLevelUpOrGoOn compares the level after the win with this one.
  m_gameStartedLevel = player().level();
  HapticMgr::S().Active(true);

  auto& tableUI = table();
  tableUI.moveCallback.Add(this, &GamePage::OnMoveCallback);
  tableUI.animationStartCallback.Add(this, &GamePage::AnimationStartCallback);
  tableUI.animationFinishedCallback.Add(this, &GamePage::AnimationFinishedCallback);
  auto& events = EventSystem::S();
  events.Register(UIPageMessage::UIDialogDidShow, this, &GamePage::OnUIDialogDidShow);
  events.Register(UIPageMessage::UIDialogDidHide, this, &GamePage::OnUIDialogDidHide);
  events.Register(UICommonMessage::FlyThemeItem, this, &GamePage::OnFlyThemeItem);

  if (player().totalWinCount() > 0) CacheAndShowAD();
  // The queue must be filled before StartGame, because the end of the deal animation takes the
  // first message from it.
  BuildHomeQueue();
  StartGame();
}

void GamePage::OnDestroy() {
  // The manager or its table may already be gone when the page is destroyed, so both are tested;
  // the event registrations are dropped either way.
  if (auto game = GameMgr::S(); game && game->playingTableUI) {
    auto& tableUI = *game->playingTableUI;
    tableUI.moveCallback.RemoveAll(this);
    tableUI.animationStartCallback.RemoveAll(this);
    tableUI.animationFinishedCallback.RemoveAll(this);
  }
  auto& events = EventSystem::S();
  events.UnRegister(UIPageMessage::UIDialogDidShow, this, &GamePage::OnUIDialogDidShow);
  events.UnRegister(UIPageMessage::UIDialogDidHide, this, &GamePage::OnUIDialogDidHide);
  events.UnRegister(UICommonMessage::FlyThemeItem, this, &GamePage::OnFlyThemeItem);
  GameOverNotification::Hide(false);
  AutoCompleteNotification::Hide(false);
  NotificationMgr::S().SetIsRunning(false);
}

void GamePage::CacheAndShowAD() {
  auto& ads = ADMgr::S();
  if (ads.AskForABanner(AdId::GameBanner, false)) {
    ads.ShowBanner(AdId::GameBanner);
  } else {
    ads.HideBanner();
  }
  const S3Config& remote = DataMgr::S().s3Config();
  const int dayLimit = remote.GetShowMoreGameDayLimit();
  // A limit of 0 or less switches this day gate off. With a limit of 3, a next day count of 2
  // stops here and 3 goes on.
  if (dayLimit > 0 && Utils::NextCount(player().days()) < dayLimit) return;
  const int wins = player().totalWinCount();
  AdInfo& adInfo = DataMgr::S().adInfo();
  const int moreGamesFrom = remote.GetMoreGameStartCacheLevelLimit();
  // Here a limit of 0 or less means no caching at all, the reverse of the day limit. With a limit
  // of 5, the first page started with 5 or more wins caches, and the flag keeps later pages from
  // repeating it. The banner below follows the same pattern.
  if (moreGamesFrom > 0 && wins >= moreGamesFrom && !adInfo.isMoreGameCached) {
    adInfo.isMoreGameCached = true;
    ZVCB::CacheMoreGames();
  }
  const int bannerFrom = remote.GetBannerStartCacheLevelLimit();
  if (bannerFrom > 0 && wins >= bannerFrom && !adInfo.isMoreBannerCached) {
    adInfo.isMoreBannerCached = true;
    ZVCB::CacheBanner();
  }
}

void GamePage::BuildHomeQueue() {
  m_homeQueue.emplace();
  const auto queue = [&](HomeQueueMessageID id, int priority) {
    m_homeQueue->EnQueue({.id = static_cast<int>(id), .priority = priority});
  };
  GameInfo& gameInfo = DataMgr::S().gameInfo();
  if (gameInfo.firstAppLaunch) {
    // Cleared as soon as it is read, so the next page takes the other branch.
    gameInfo.firstAppLaunch = false;
    queue(HomeQueueMessageID::AppLaunchNotification, kAppLaunchPriority);
    queue(HomeQueueMessageID::Empty, kEmptyPriority);
  } else {
    queue(HomeQueueMessageID::BackToHomeNotification, kBackToHomePriority);
    queue(HomeQueueMessageID::RemainingAppLaunchNotifications, kRemainingAppLaunchPriority);
    queue(HomeQueueMessageID::Empty, kEmptyPriority);
  }
  // Added after the filling, so nothing raised by EnQueue reaches OnPQMessage.
  m_homeQueue->eventMessage.Add(this, &GamePage::OnPQMessage);
}

// The deal itself is already in GameMgr, since GameScene starts or resumes it before it opens the
// page; this only puts it on show.
void GamePage::StartGame() {
  GameMgr& game = *GameMgr::S();
  if (game.needReloadTheme) {
    EventSystem::S().Send(DatasChangedMessage::RefreshTheme, kAllThemes);
    EventSystem::S().Send(DatasChangedMessage::RefreshSettings);
    game.needReloadTheme = false;
  }
  // The date notice of a challenge waits in the queue, which runs once the bars are up.
  if (auto* challenge = TaskDailyChallenge::S()) challenge->ShowNotification();
  const bool resumed = game.isResumedRound();
  table().ShowGame(!resumed);
  // A new deal gets its bars when its deal animation finishes, in AnimationFinishedCallback; a
  // resumed one gets them here.
  if (resumed) StartRoutine(ShowGameToolBar());
}

Routine GamePage::ShowGameToolBar() {
  co_await Seconds(kBarsDelay);
  if (m_gameStatusBar) m_gameStatusBar->object().SetActive(true);
  if (m_gameControlBar) m_gameControlBar->object().SetActive(true);
  // Until this is set, OnMoveCallback leaves the control bar hidden, so an early move cannot bring
  // it up ahead of the delay.
  m_barsShown = true;
  UpdateModeProgress();
  NotificationMgr::S().SetIsRunning(true);
}

// The home queue.

void GamePage::TakeNextHomeMessage() {
  if (m_homeQueue) m_homeQueue->DeQueue();
}

// Each message pulls the one after it. The back-to-home and remaining-launch tasks receive that
// step as their callback, so the queue waits for them; the other two messages go on at once.
void GamePage::OnPQMessage(ZV::PQueue&, ZV::PQMessage& message) {
  const auto next = Guard([this] { TakeNextHomeMessage(); });
  switch (static_cast<HomeQueueMessageID>(message.id)) {
    case HomeQueueMessageID::AppLaunchNotification:
      message.handled = true;
      TasksMgr::S().ShowAppLaunchNotification();
      next();
      break;
    case HomeQueueMessageID::Empty:
      message.handled = true;
      next();
      break;
    case HomeQueueMessageID::BackToHomeNotification:
      message.handled = true;
      TasksMgr::S().ShowBackToHomeNotification(next);
      break;
    case HomeQueueMessageID::RemainingAppLaunchNotifications:
      message.handled = true;
      TasksMgr::S().ShowRemainingAppLaunchNotifications(next);
      break;
  }
}

// The table.

void GamePage::AnimationStartCallback(const std::string& tag) {
  // Any animation other than the deal counts as the player's first move.
  if (tag != tags::kDealCards) SendFirstMove();
  if (tag == tags::kDealCards || tag == tags::kHand) {
    ControlBlock::Show();
  } else if (tag == tags::kCollection) {
    SendTaData();
    ControlBlock::Show();
  } else if (tag == tags::kWin) {
    // Only a player who has won before may skip the win animation.
    if (player().totalWinCount() > 0) {
      ControlBlock::Show([] {
        // The block goes away only if the cancel reports success; otherwise it stays until the
        // finished callback hides it.
        if (GameMgr::S()->playingTableUI->CancelSpecifiedAnimation(tags::kWin))
          ControlBlock::Hide();
      });
    }
    EventSystem::S().Send(UICommonMessage::TopBarShow);
  }
}

void GamePage::AnimationFinishedCallback(const std::string& tag) {
  if (tag == tags::kDealCards) {
    TakeNextHomeMessage();
    StartRoutine(ShowGameToolBar());
  } else if (tag == tags::kCollection) {
    UpdateModeProgress();
  } else if (tag == tags::kWin) {
    EventSystem::S().Send(UICommonMessage::TopBarHide);
  } else if (tag == tags::kMagic) {
    Player& p = player();
    // Coins are taken when the magic ends, not when it starts. The exchange zeroes the price as it
    // reads it, so a second finish charges nothing. A price of 50 with 200 coins leaves 150 and
    // passes -50 to AddCoins.
    const int price = std::exchange(p.useCoinMagic, 0);
    if (price != 0) {
      p.SetCoins(p.coins() - price);
      UIMgr::S().AddCoins(-price, {}, nullptr, true);
    }
  } else if (tag == tags::kEndWin) {
    // The bought win animation has played once.
    CardGame::DataMgr::S().SetSpecifiedAnimationIndex(-1);
    DataMgr::S().theme().ClearSpecifiedWinAnimation();
  }
  // Reached for every tag, so a block raised by any start callback is lifted, and tags that raised
  // none pass through here too.
  ControlBlock::Hide();
}

void GamePage::SendFirstMove() {
  Player& p = player();
  const Round* round = playingRound();
  // The flag lives with the player, so the event goes out once and not once per deal. Without a
  // round it stays unset, and a later animation can still send the event.
  if (p.first_move() || !round) return;
  p.SetFirstMove(true);
  TAEvent::Send(DealEventOf<TAEvent::first_move>(*round));
}

void GamePage::SendTaData() {
  const Round* round = playingRound();
  if (Utils::NextCount(player().totalWinCount()) > kCollectionEventStages || !round) return;
  auto event = DealEventOf<TAEvent::pile_collection>(*round);
  // The plan is a share of the eight runs: 0.25 gives 2 piles. The cast drops any fraction.
  event.piles = static_cast<int>(table().collectionPlan() * kCollectedRuns);
  TAEvent::Send(event);
}

void GamePage::OnMoveCallback() {
  const Round* round = playingRound();
  if (!round) return;
  switch (round->status()) {
    case Round::Status::Autocompleting:
      SetButtonsDisabled(true);
      if (m_gameControlBar) m_gameControlBar->object().SetActive(false);
      break;
    case Round::Status::Win:
      OnWin();
      break;
    default:
      // An auto-completion that stopped short gives the player the bar and the buttons back.
      SetButtonsDisabled(false);
      if (m_barsShown && m_gameControlBar) m_gameControlBar->object().SetActive(true);
      break;
  }
}

// Dialogs over the table stop its clock.

void GamePage::OnUIDialogDidShow(int, const Korva::EventArgs&) {
  Round* round = playingRound();
  // The same count rules both handlers: one open dialog is enough to pause, and only the closing
  // of the last one resumes. With two stacked, closing the upper leaves a count of 1 and the clock
  // stays stopped.
  if (UIMgr::S().GetOpenedUIDialogCount() < 1 || !round) return;
  round->Pause();
  EventSystem::S().Send(UICommonMessage::GameToolBarHide);
  table().CancelSpecifiedAnimation(tags::kHint);
  table().HideAutoHint();
}

void GamePage::OnUIDialogDidHide(int, const Korva::EventArgs&) {
  Round* round = playingRound();
  if (UIMgr::S().GetOpenedUIDialogCount() > 0 || !round) return;
  round->Resume();
  EventSystem::S().Send(UICommonMessage::GameToolBarShow);
}

void GamePage::UpdateModeProgress() {
  if (auto mode = ButtonMode::S()) mode->UpdateProgress(table().collectionPlan());
}

// While the deal plays itself, neither button may open a screen over it.
void GamePage::SetButtonsDisabled(bool disabled) {
  if (auto mode = ButtonMode::S()) mode->bDisable = disabled;
  if (auto goals = ButtonDaily::S()) goals->bDisable = disabled;
}

// The win's screens follow each other over the table: a screen opened from one of its bars or
// buttons before the results would be buried by the next of them.
void GamePage::SetBarsTakeTouches(bool take) { object().SetIgnoresTouches(!take); }

// Brings the bar back whatever the round's status, even after OnWin has hidden it.
void GamePage::OnFlyThemeItem() {
  if (m_gameControlBar) m_gameControlBar->object().SetActive(true);
}

void GamePage::Update() {
  // Any new touch ends a running hint, except while the time scale is 0.
  if (engine::Time::Scale() != 0 && engine::Input::TouchJustBegan()) {
    if (auto tableUI = GameMgr::S()->playingTableUI) tableUI->CancelSpecifiedAnimation(tags::kHint);
  }
}

// The win, booked first and then shown screen by screen.

void GamePage::OnWin() {
  GameMgr::S()->Win();
  // Haptics stay off through the win's screens; the Start of the next page turns them on again.
  HapticMgr::S().Active(false);
  if (m_gameControlBar) m_gameControlBar->object().SetActive(false);
  // Only ShowResults gives the touches back, so every step between here and there must call its
  // successor, or the bars stay dead.
  SetBarsTakeTouches(false);
  ShowBestScore();
}

// The best-score screen stays over the win animation and goes when it ends.
void GamePage::ShowBestScore() {
  BestScoreDialog::Show(Guard([this] { ShowLevelUpOrGoOn(); }));
}

void GamePage::ShowLevelUpOrGoOn() {
  const int level = player().level();
  if (level == m_gameStartedLevel) return ShowGameWinNotifications();
  // Several levels gained in one deal share one dialog: a start at 4 and an end at 6 are passed
  // together.
  LevelUpDialog::Show(m_gameStartedLevel, level, Guard([this] { ShowGameWinNotifications(); }));
}

void GamePage::ShowGameWinNotifications() {
  TasksMgr::S().ShowGameWinNotification(Guard([this] { ShowDailyGoalsThenResults(); }));
}

void GamePage::ShowDailyGoalsThenResults() {
  if (m_gameStatusBar) m_gameStatusBar->object().SetActive(false);
  // Hidden a second time because OnFlyThemeItem can have shown it since OnWin.
  if (m_gameControlBar) m_gameControlBar->object().SetActive(false);
  constexpr float kDailyGoalsDelay = 1.5f;
  TaskDailyGoals::S()->ProcessDailyGoals(kDailyGoalsDelay, Guard([this] { ShowResults(); }));
}

void GamePage::ShowResults() {
  // The chain is over, so the bars listen again before the results open.
  SetBarsTakeTouches(true);
  ResultDialog::Show(Guard([this](bool done) { BackToHome(done); }));
}

// The flag from the results makes no difference, and GameScene's handler does not read the -1.
// That handler deals first and then replaces this page.
void GamePage::BackToHome(bool) { EventSystem::S().Send(GameMessage::StartNewGame, -1); }
