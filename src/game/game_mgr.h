#pragma once

#include <memory>
#include <string>

#include "cardgame/rules/builtin_round.h"
#include "cardgame/spider/rules/round.h"
#include "cardgame/spider/view/spider_table_canvas.h"
#include "framework/singleton/mono_singleton.h"

// Owns the deal in play: deals graded deals and restarts, resumes the stored deal, stores it after
// every move, books wins and give-ups, notices the return from the background, and drives the
// data manager, the tasks and the in-game notices every frame.
class GameMgr : public Korva::TMonoSingleton<GameMgr> {
 public:
  using Round = CardGame::Spider::Round;
  using GameMode = CardGame::Spider::GameMode;

  static constexpr const char* kStorgePrefix = "GameMgr";
  static constexpr const char* kSaveKey = "GameMgr_Save";

  // The game page refreshes theme and settings once after every reset and clears this.
  bool needReloadTheme = true;
  // The game scene's table.
  Ref<CardGame::Spider::SpiderTableCanvas> playingTableUI;

  // Null between deals.
  Round* playingRound() const { return m_currentRound.get(); }
  const std::string& GameID() const { return m_gameID; }
  bool isResumedRound() const { return m_isResumedRound; }

  // At each pass through the loading scene: the records, screens, notices and tasks start afresh.
  void ResetGame();

  bool HasSave() const;
  void SaveGame();
  void ClearSave();
  // Null when nothing is stored or the record is damaged.
  std::unique_ptr<Round> GetSavedGameInfo() const;

  Round& StartGradedGame();
  // The day of the daily challenge being played, on one suit; null, dealing nothing, when no
  // challenge is being played.
  Round* StartChallengeGame();
  // The same cards again; null with no deal in play and none stored.
  Round* RestartRandomGame();
  Round* RestartChallengeGame();
  // Null, with the record dropped and an error logged, when the stored deal is damaged.
  Round* ResumeGame();
  // Books the deal in play as won; the game page calls it when the table shows the win.
  void Win();

  // The round of the next deal; the stored deal and the play clock run through these.
  CardGame::Spider::RoundHooks MakeRoundHooks();

 private:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  GameMode gameMode() const;
  Round& StartGame(const CardGame::Deal* datas, GameMode mode, const std::string& fileName,
                   int gameId);
  Round* Restart(bool copyExtraInfo);
  void Giveup();
  void Play(std::unique_ptr<Round> round);
  void OnReturnFromBackground(double secondsAway);

  std::unique_ptr<Round> m_currentRound;
  std::unique_ptr<Round> m_finishedRound;  // Won, and still on the table until the next deal.
  double m_lastPausedSecs = 0;
  bool m_isResumedRound = false;
  std::string m_gameID;
};
