/*
 * Runs the life of a deal: choosing and starting it, storing it, resuming it, and booking it as
 * lost or won. The starting methods settle m_gameID and end in StartGame, which books the old deal
 * through Giveup and then puts the new round on the table through Play. Giveup and Restart fall
 * back on the stored record when no round is in memory. Win clears that record and parks the round
 * in m_finishedRound, so the next start finds nothing to give up. The app's update, pause and quit
 * events also pass through here to the other managers.
 */
#include "game/game_mgr.h"

#include <fmt/format.h>

#include "ads/ad_mgr.h"
#include "cardgame/data/data_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/input.h"
#include "features/backup/task_backup.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "features/tasks/tasks_mgr.h"
#include "framework/defines/game_defines.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/timer/timer.h"
#include "framework/utils.h"
#include "game/menus/pause_panel.h"
#include "platform/analytics/ny_sta_record.h"
#include "platform/bridge/kv_jni.h"
#include "platform/records/ad_info.h"
#include "platform/records/ta_events.h"
#include "platform/sdk/zv_sta.h"
#include "profile/difficulty.h"
#include "profile/player.h"
#include "profile/record.h"
#include "profile/settings.h"
#include "ui/queues/notification_mgr.h"
#include "ui/ui_mgr.h"

using CardGame::Spider::Round;

namespace {

constexpr int kEasyFromWins = 5;      // Below this, the easiest set of the suit count.
constexpr int kEasyEvery = 3;         // From then on every third deal is an Easy one.
constexpr int kLongDealSeconds = 60;  // A give-up after this long asks for an interstitial.
constexpr int kBackupEveryWins = 3;
constexpr double kRelaunchAfterSeconds = 120;

// These keys name values kept inside the stored deal, so changing one would orphan the values in
// deals already stored.
constexpr char kStageId[] = "stage_id";
// Holds the file name passed to StartGame, such as "challenge", and not the suit mode, which goes
// under kGameTypeKey.
constexpr char kGameModeKey[] = "game_mode";
constexpr char kGameIdKey[] = "game_id";
constexpr char kGameTypeKey[] = "game_type";
// Only tested for being non-empty; the text itself does not matter.
constexpr char kIsRandom[] = "IsRandom";
constexpr char kExplicitDifficulty[] = "ExplicitDifficulty";
constexpr char kImplicitDifficulty[] = "ImplicitDifficulty";
constexpr char kRoundInfo[] = "RoundInfo";
// The name the control bar shows, kept with the deal so that a resumed or restored deal is named
// as it was dealt.
constexpr char kGameNameKey[] = "game_name";

Player& player() { return DataMgr::S().player(); }

double NowSeconds() { return Utils::ConvertToUnixTimestamp(engine::Clock::LocalNow()); }

std::string SuitName(CardGame::Spider::GameMode mode) {
  return fmt::format("{}suit", CardGame::Spider::SuitCount(mode));
}

// A missing key and an empty value look the same to callers.
std::string Extra(const Round& round, const std::string& key) {
  return round.GetUserExtraInfo(key).value_or("");
}

// The doubled braces are fmt's escapes: 75 seconds give {"remain_life":75}. Callers pass the time
// played.
std::string RemainLife(int seconds) { return fmt::format(R"({{"remain_life":{}}})", seconds); }

// Reads the extras that StartGame wrote, so it has to run while the round still exists.
void SendGameFinish(const Round& round, int level, bool isClear) {
  TAEvent::game_finish event;
  event.stage_id = std::to_string(level);
  event.game_mode = Extra(round, kGameModeKey);
  event.game_id = Extra(round, kGameIdKey);
  event.game_type = Extra(round, kGameTypeKey);
  event.is_clear = isClear;
  event.is_die = round.isDie();
  TAEvent::Send(event);
}

// The entry at the index that the deal carries, when it carries a sound one.
Difficulty::ExplicitDifficulty* ExplicitDifficultyOf(const Round& round) {
  const std::string text = Extra(round, kExplicitDifficulty);
  if (text.empty()) return nullptr;
  // Taken by reference, so that Win and Lose on the returned entry change the profile's own list.
  auto& list = DataMgr::S().difficulty().explicitDifficulties();
  const int index = std::atoi(text.c_str());
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

// Picks the set by the wins in this suit count and writes its name to tag. With 0 to 4 wins the
// easiest set is used, which for one suit is the new players' set.
const CardGame::DataMgr::BuiltinRounds& GradedSet(CardGame::Spider::GameMode mode, int wins,
                                                  std::string& tag) {
  auto& data = CardGame::DataMgr::S();
  if (wins < kEasyFromWins) {
    if (mode == CardGame::Spider::GameMode::OneSuit) {
      tag = "NewPlayer";
      return data.GetSpiderNewPlayerRounds();
    }
    tag = "Easy";
    return data.GetBuiltinSpiderRounds(CardGame::Difficulty::Easy, mode);
  }
  // Counted from the fifth win: 5, 8 and 11 wins give an Easy deal, while 6, 7, 9 and 10 give a
  // Standard one.
  if ((wins - kEasyFromWins) % kEasyEvery == 0) {
    tag = "Easy";
    return data.GetBuiltinSpiderRounds(CardGame::Difficulty::Easy, mode);
  }
  tag = "Standard";
  return data.GetBuiltinSpiderRounds(CardGame::Difficulty::Standard, mode);
}

}  // namespace

CardGame::Spider::RoundHooks GameMgr::MakeRoundHooks() {
  // The hook captures this, so a round made with these hooks must not outlive the manager. While
  // m_currentRound is empty, as during the setup of a new round, SaveGame does nothing.
  return {.storeDeal = [this] { SaveGame(); },
          .startClock =
              [](const engine::Owner& owner, CardGame::Spider::RoundHooks::Tick tick) {
                return Korva::Timer::S()->Post2Update(&owner, std::move(tick));
              },
          .cancelClock =
              [](int id) {
                // The timer service may be gone by the time a round is freed; then there is
                // nothing to cancel.
                if (auto timer = Korva::Timer::S()) timer->Cancel(id);
              }};
}

// Drops the deal in play without booking it as lost, unlike Giveup.
void GameMgr::ResetGame() {
  DataMgr::S().Reset();
  UIMgr::S().Reset();
  NotificationMgr::S().Reset();
  TasksMgr::S().OnStart();
  m_currentRound.reset();
  needReloadTheme = true;
}

// Storing.

bool GameMgr::HasSave() const { return !PlayerPrefsMgr::GetString(kSaveKey).empty(); }

void GameMgr::SaveGame() {
  if (!m_currentRound) return;
  PlayerPrefsMgr::SetString(kSaveKey, m_currentRound->jsonString(), true);
  PlayerPrefsMgr::Save(false);
}

void GameMgr::ClearSave() {
  PlayerPrefsMgr::DeleteKey(kSaveKey, true);
  PlayerPrefsMgr::Save(false);
}

// Rebuilds the stored deal for reading only: the round gets no hooks and never becomes the current
// one. No record and a damaged record both give null, and a damaged one is left in the store.
std::unique_ptr<Round> GameMgr::GetSavedGameInfo() const {
  const std::string record = PlayerPrefsMgr::GetString(kSaveKey);
  if (record.empty()) return nullptr;
  try {
    auto round = std::make_unique<Round>();
    round->InitDataBySavedObj(CardGame::Spider::SavedRound::FromJson(record));
    return round;
  } catch (const CardGame::Spider::DamagedRecord& damage) {
    engine::LogError(damage.what());
    return nullptr;
  }
}

// Dealing.

GameMgr::GameMode GameMgr::gameMode() const {
  return static_cast<GameMode>(DataMgr::S().settings().suit());
}

Round& GameMgr::StartGradedGame() {
  const GameMode mode = gameMode();
  // Wins are counted for the chosen suit mode alone, so a player with many one-suit wins still
  // begins with easy deals in another mode.
  const int wins = DataMgr::S().record().GetTotalRecord(true, static_cast<int>(mode)).winCount;
  std::string tag;
  const auto& rounds = GradedSet(mode, wins, tag);
  // Without a graded set the deal is a random one, with an empty file name and the id -1.
  if (rounds.empty()) {
    m_gameID = "random game";
    return StartGame(nullptr, mode, "", -1);
  }
  const auto& entry = rounds[engine::Random::Shared().Range(0, static_cast<int>(rounds.size()))];
  // For example, an Easy deal with seed 4711 at 8 wins is named Easy_4711_8.
  m_gameID = fmt::format("{}_{}_{}", tag, entry.randomSeed, wins);
  return StartGame(&entry.datas(), mode, entry.gameFile, entry.gameId);
}

Round* GameMgr::StartChallengeGame() {
  const TaskDailyChallenge* task = TaskDailyChallenge::S();
  // Checked before StartGame, so that without a challenge the deal in play is not given up.
  if (!task || !task->playingChallenge()) return nullptr;
  const std::chrono::year_month_day date{task->playingChallenge()->day()};
  // Kept in a local because StartGame gets a pointer to its cards and has to find them alive until
  // the round is set up.
  const CardGame::BuiltinRound challenge = CardGame::DataMgr::S().GetSpiderChallangeRound(
      static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
      static_cast<int>(static_cast<unsigned>(date.day())));
  m_gameID = "challenge";
  return &StartGame(&challenge.datas(), GameMode::OneSuit, "challenge", challenge.randomSeed);
}

Round* GameMgr::RestartRandomGame() { return Restart(true); }

Round* GameMgr::RestartChallengeGame() { return Restart(false); }

// Deals the same cards again as a new round, from the deal in play or else from the stored one.
// Returns null when there is neither. The old deal is booked by the Giveup in StartGame.
Round* GameMgr::Restart(bool copyExtraInfo) {
  std::unique_ptr<Round> stored;
  const Round* source = m_currentRound.get();
  if (!source) {
    stored = GetSavedGameInfo();
    source = stored.get();
  }
  if (!source) return nullptr;

  // A copy, not a reference: Giveup frees the source before the new round reads the cards.
  const CardGame::Deal deal = source->defaultDatas();
  const GameMode mode = source->gameMode();
  const std::string isRandom = Extra(*source, kIsRandom);
  const std::string explicitDifficulty = Extra(*source, kExplicitDifficulty);
  const std::string implicitDifficulty = Extra(*source, kImplicitDifficulty);
  const std::string roundInfo = Extra(*source, kRoundInfo);
  const std::string fileName = Extra(*source, kGameModeKey);
  // Set before StartGame, which writes m_gameID into the new round. A deal stored without a name
  // keeps the current m_gameID.
  if (const std::string name = Extra(*source, kGameNameKey); !name.empty()) m_gameID = name;
  int gameId = 0;
  // stoi throws invalid_argument on empty or non-numeric text and out_of_range on a number too
  // large; both are logic_errors and end as id 0.
  try {
    gameId = std::stoi(Extra(*source, kGameIdKey));
  } catch (const std::logic_error&) {
    gameId = 0;
  }

  // The source may be the deal in play, which the start gives up.
  Round& round = StartGame(&deal, mode, fileName, gameId);
  // StartGame writes only the stage, mode, id, type and name, so the difficulty and random marks
  // have to be carried over here. Without them Win and Giveup would not book the deal under its
  // difficulty.
  if (copyExtraInfo) {
    if (!isRandom.empty()) round.SetUserExtraInfo(kIsRandom, isRandom);
    round.SetUserExtraInfo(kExplicitDifficulty, explicitDifficulty);
    round.SetUserExtraInfo(kImplicitDifficulty, implicitDifficulty);
    if (!roundInfo.empty()) round.SetUserExtraInfo(kRoundInfo, roundInfo);
  }
  return &round;
}

// Brings the stored deal back without Giveup or a start event, so nothing is booked and the counts
// stay as they are.
Round* GameMgr::ResumeGame() {
  m_currentRound.reset();
  m_isResumedRound = true;
  const std::string record = PlayerPrefsMgr::GetString(kSaveKey);
  // Made with hooks, unlike in GetSavedGameInfo, because this round is going to be played and has
  // to store itself and run its clock.
  auto round = std::make_unique<Round>(MakeRoundHooks());
  try {
    round->InitDataBySavedObj(CardGame::Spider::SavedRound::FromJson(record));
  } catch (const CardGame::Spider::DamagedRecord& damage) {
    // The rest of the player's progress is kept; only the deal is lost.
    engine::LogError(damage.what());
    ClearSave();
    m_isResumedRound = false;
    return nullptr;
  }
  m_gameID = Extra(*round, kGameNameKey);
  Play(std::move(round));
  TasksMgr::S().OnGameResume();
  return m_currentRound.get();
}

Round& GameMgr::StartGame(const CardGame::Deal* datas, GameMode mode, const std::string& fileName,
                          int gameId) {
  // The wand count starts anew with each started deal; ResumeGame leaves it alone.
  DataMgr::S().adInfo().magicWandCount = 0;
  // Has to come before Play: it books the old round, clears its record and empties m_currentRound.
  Giveup();
  // Derived from the wins alone, so the level stays the same however often the player loses.
  const int level = Utils::NextCount(player().totalWinCount());
  ZVSta::OnPlayLevel(level, "");
  m_isResumedRound = false;

  auto round = std::make_unique<Round>(MakeRoundHooks());
  if (datas) {
    round->InitByDatas(*datas, mode);
  } else {
    round->InitByRandom(mode);
  }
  Play(std::move(round));
  // The extras below are not on the round yet at this point.
  TasksMgr::S().OnGameStart();

  TAEvent::game_start event;
  event.stage_id = std::to_string(level);
  event.game_mode = fileName;
  event.game_id = std::to_string(gameId);
  event.game_type = SuitName(mode);
  TAEvent::Send(event);

  Round& started = *m_currentRound;
  // Stored with the round so that the finish event, Restart and ResumeGame can read them later,
  // even after the app was closed.
  started.SetUserExtraInfo(kStageId, event.stage_id);
  started.SetUserExtraInfo(kGameModeKey, event.game_mode);
  started.SetUserExtraInfo(kGameIdKey, event.game_id);
  started.SetUserExtraInfo(kGameTypeKey, event.game_type);
  started.SetUserExtraInfo(kGameNameKey, m_gameID);
  return started;
}

void GameMgr::Play(std::unique_ptr<Round> round) {
  // The table lets go of the old round before it is freed.
  if (playingTableUI) playingTableUI->SetGameRound(round.get());
  // The pointer handed to the table stays good, since the move passes on ownership and leaves the
  // round where it is.
  m_currentRound = std::move(round);
  m_finishedRound.reset();
}

// Booking.

void GameMgr::Giveup() {
  // Books the open deal as lost. With no round in memory the stored one is booked instead, held by
  // this local until the method ends. After a win neither is left, so a won deal is not booked
  // again as lost.
  std::unique_ptr<Round> stored;
  Round* round = m_currentRound.get();
  if (!round) {
    stored = GetSavedGameInfo();
    round = stored.get();
  }
  if (!round) return;

  const int level = Utils::NextCount(player().totalWinCount());
  const int seconds = round->timePassed();
  ZVSta::OnLevelEnd(level, false, 0, RemainLife(seconds));
  NyStaRecord::OnEventLevelEnd();

  const bool played = round->isDirty();
  // A deal the player has not touched still sends its end events and leaves the store, but it
  // changes no counts or records, shows no ad and does not count as failed for the tasks.
  if (played) {
    Player& p = player();
    p.SetTotalPlayCount(Utils::NextCount(p.totalPlayCount()));
    p.SetDailyPlayCount(Utils::NextCount(p.dailyPlayCount()));
    if (!Extra(*round, kIsRandom).empty()) {
      p.SetTotalRandomPlayCount(Utils::NextCount(p.totalRandomPlayCount()));
      p.SetLastRandomDealIsWin(false);
    }
    p.SetLastDealIsWin(false);
    DataMgr::S().record().AddNewRecord(false, static_cast<int>(round->gameMode()), round->score(),
                                       round->moves(), seconds);
    // Null when the deal carries no index or one outside the list; then no difficulty entry is
    // changed.
    if (auto* difficulty = ExplicitDifficultyOf(*round)) difficulty->Lose();
    if (seconds >= kLongDealSeconds) ADMgr::S().ShowInterstitialAD(AdId::GiveUpInterstitial, 0.3f);
  }
  SendGameFinish(*round, level, false);
  // Clearing the record also keeps a second call from booking the same deal twice.
  ClearSave();
  // The table has to drop its pointer before the round is freed on the next line.
  if (playingTableUI) playingTableUI->SetGameRound(nullptr);
  m_currentRound.reset();
  m_finishedRound.reset();
  // Told last, when the lost deal is out of the table, memory and store, so a task may start from
  // a clean state.
  if (played) TasksMgr::S().OnGameFailed();
}

void GameMgr::Win() {
  // Win empties m_currentRound at its end, so a repeated call books nothing.
  if (!m_currentRound) return;
  Round& round = *m_currentRound;
  Player& p = player();
  // Taken before the win count goes up, so the end and finish events name the level that was just
  // played.
  const int level = Utils::NextCount(p.totalWinCount());
  const int seconds = round.timePassed();
  ZVSta::OnLevelEnd(level, true, 0, RemainLife(seconds));
  NyStaRecord::OnEventLevelEnd();
  NyStaRecord::OnEventLevelPassed(level);

  p.SetTotalPlayCount(Utils::NextCount(p.totalPlayCount()));
  p.SetTotalWinCount(Utils::NextCount(p.totalWinCount()));
  p.SetDailyPlayCount(Utils::NextCount(p.dailyPlayCount()));
  p.SetDailyWinCount(Utils::NextCount(p.dailyWinCount()));
  if (!Extra(round, kIsRandom).empty()) {
    p.SetTotalRandomPlayCount(Utils::NextCount(p.totalRandomPlayCount()));
    p.SetTotalRandomWinCount(Utils::NextCount(p.totalRandomWinCount()));
    p.SetLastRandomDealIsWin(true);
  }
  p.SetLastDealIsWin(true);
  DataMgr::S().record().AddNewRecord(true, static_cast<int>(round.gameMode()), round.score(),
                                     round.moves(), seconds);
  // Unlike a loss, a win reaches the explicit entry only when the deal also carries an implicit
  // difficulty. That one counts from 1: with 4 entries, 1 to 4 pass and 0 or 5 do not. The
  // explicit index counts from 0.
  if (!Extra(round, kImplicitDifficulty).empty()) {
    const int implicit = std::atoi(Extra(round, kImplicitDifficulty).c_str());
    const int count = static_cast<int>(DataMgr::S().difficulty().implicitDifficulties().size());
    auto* difficulty = ExplicitDifficultyOf(round);
    if (difficulty && implicit >= 1 && implicit <= count) difficulty->Win(false);
  }

  const GameDefines& defines = *GameDefines::S();
  p.SetTotalExp(p.totalExp() + defines.kWinExp);
  p.SetCoins(p.coins() + defines.kWinCoins);
  // The same amount goes to both counters, so the coins not yet shown to the player can be told
  // from the total.
  p.SetUndisplayedCoins(p.undisplayedCoins() + defines.kWinCoins);
  PlayerPrefsMgr::Save(false);

  TasksMgr::S().OnGameWin();
  ClearSave();
  SendGameFinish(round, level, true);
  // The table still shows the won round until its win animation has ended.
  m_finishedRound = std::move(m_currentRound);
  // The count already includes this win, so the backup runs at 3, 6, 9 and so on, after the
  // rewards are booked and the stored deal is cleared.
  if (p.totalWinCount() % kBackupEveryWins == 0) {
    if (TaskBackup* backup = TaskBackup::S()) backup->BackupWithDeviceID();
  }
}

// The app's life.

void GameMgr::Update() {
  DataMgr::S().Update();
  TasksMgr::S().Update();
  NotificationMgr::S().Update();
  if (engine::Input::BackJustPressed()) PausePanel::Show(PausePanel::PanelType::Quit);
}

void GameMgr::OnApplicationPause(bool paused) {
  // Notes when the app left. A return is measured only if such a time was noted before.
  if (paused) {
    m_lastPausedSecs = NowSeconds();
  } else if (m_lastPausedSecs > 0) {
    const double away = NowSeconds() - m_lastPausedSecs;
    // The mark is used up by one return: it skips the pause panel and the challenge notice this
    // time, and the next return is handled as usual.
    if (KVJni::IsPausedByApp()) {
      KVJni::SetIsPausedByApp(false);
    } else {
      OnReturnFromBackground(away);
    }
    // Applies to both branches: away for more than two minutes counts as a new launch, even when
    // the app itself caused the pause.
    if (away > kRelaunchAfterSeconds) TAEvent::Send(TAEvent::app_launch(false));
  }
  DataMgr::S().OnApplicationPause(paused);
  TasksMgr::S().OnApplicationPause(paused);
}

void GameMgr::OnReturnFromBackground(double secondsAway) {
  constexpr double kPauseAfterSeconds = 1;
  constexpr double kChallengeNoticeAfterSeconds = 5;
  // After 3 seconds away only the panel can appear; after 6 the challenge notice can join it if a
  // deal is in play. An ad on screen or the IAP check holds back the panel but not the notice.
  if (secondsAway > kPauseAfterSeconds && !ADMgr::S().GetAdIsPresenting() && !KVJni::IsIAPNoAD()) {
    PausePanel::Show(PausePanel::PanelType::Pause);
  }
  if (secondsAway > kChallengeNoticeAfterSeconds && m_currentRound) {
    if (auto* challenge = TaskDailyChallenge::S()) challenge->ShowNotification();
  }
}

void GameMgr::OnApplicationQuit() {
  TasksMgr::S().OnApplicationQuit();
  NotificationMgr::S().OnApplicationQuit();
}
