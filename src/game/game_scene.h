#pragma once

#include <any>
#include <vector>

#include "cardgame/spider/view/spider_table_canvas.h"
#include "framework/events/event_args.h"

// The behaviour of the scene "game": hands its canvas and table to the managers, starts the first
// deal of the scene, deals the next one when asked, and applies theme and setting changes.
class GameScene : public Component {
 public:
  Ref<CardGame::Spider::SpiderTableCanvas> m_tableUI;
  Ref<Object> m_uiCanvas;

  void StartGradedGame();
  void OnStartNewGame(int key, const Korva::EventArgs& param);
  void OnResumeGame(int key, const Korva::EventArgs& param);
  void OnRefreshTheme(int key, const Korva::EventArgs& param);
  void OnRefreshSettings(int key, const Korva::EventArgs& param);
  bool OnPlayExternalTableAnimation(const std::string& tag, Action finishedCallback,
                                    const std::vector<std::any>& param);
  void OnStopExternalTableAnimation(const std::string& tag);

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// Builds the scene "game": the table, and above it the canvas of pages and dialogs.
void BuildGameScene(Object& root);
