/*
 * Connects the scene's table and canvas to the managers and answers the events that ask for a
 * deal, a theme or a setting. Awake hands out the references and registers the handlers; Start
 * then resumes or deals, and opens the page. Later deals keep that order, round first and page
 * second, because the page shows whatever round GameMgr holds. Settings are copied from the
 * player's profile into the table's own before the table reloads them.
 */
#include "game/game_scene.h"

#include "cardgame/data/data_mgr.h"
#include "engine/ui/canvas.h"
#include "features/daily_challenge/task_daily_challenge.h"
#include "framework/events/event_system.h"
#include "framework/screen/frame_rate.h"
#include "game/game_mgr.h"
#include "game/magic_wand_effect.h"
#include "platform/services/ny_init.h"
#include "profile/settings.h"
#include "store/themes/theme_apply.h"
#include "ui/ui_mgr.h"

namespace {

using CardGame::Setting;
using Korva::EventSystem;

constexpr char kMagicTag[] = "Magic";

void ApplySetting(Setting::Type type) {
  const Settings& settings = DataMgr::S().settings();
  Setting& table = CardGame::DataMgr::S().settings();
  switch (type) {
    case Setting::Type::CardSize:
      table.cardSize = settings.fontSize() ? Setting::CardSize::Large : Setting::CardSize::Medium;
      break;
    case Setting::Type::AnimationSpeed:
      // The stored number is cast unchecked, so the profile's values must match the enumerators of
      // AnimationSpeed.
      table.animationSpeed = static_cast<Setting::AnimationSpeed>(settings.animationSpeed());
      break;
    case Setting::Type::Hand:
      table.hand = settings.handMode() ? Setting::Hand::Right : Setting::Hand::Left;
      break;
    case Setting::Type::Hint:
      // The table keeps no copy of this one, so there is nothing to write or reload.
      return;
  }
  // The value is stored above even when there is no table yet to reload it.
  if (auto tableUI = GameMgr::S()->playingTableUI) tableUI->ReloadSetting(type);
}

}  // namespace

void GameScene::Awake() {
  UIMgr::S().uiCanvas = m_uiCanvas;
  // GamePage uses this reference without a test when it starts, so it must be set before Start
  // opens the page.
  GameMgr::S()->playingTableUI = m_tableUI;
  m_tableUI->playExternalAnimationDelegate = [this](const std::string& tag, Action finished,
                                                    const std::vector<std::any>& param) {
    return OnPlayExternalTableAnimation(tag, std::move(finished), param);
  };
  m_tableUI->stopExternalAnimationDelegate = [this](const std::string& tag) {
    OnStopExternalTableAnimation(tag);
  };
  auto& events = EventSystem::S();
  events.Register(GameMessage::StartNewGame, this, &GameScene::OnStartNewGame);
  events.Register(GameMessage::ResumeGame, this, &GameScene::OnResumeGame);
  events.Register(DatasChangedMessage::RefreshTheme, this, &GameScene::OnRefreshTheme);
  events.Register(DatasChangedMessage::RefreshSettings, this, &GameScene::OnRefreshSettings);
}

// A stored deal that cannot be resumed has been dropped by then, and a new one is dealt.
void GameScene::Start() {
  GameMgr& game = *GameMgr::S();
  if (!game.HasSave() || !game.ResumeGame()) StartGradedGame();
  // Opened last, since the page's start asks GameMgr whether the round was resumed.
  UIMgr::S().PushUIPage(UIPageName::GamePage, true);
}

void GameScene::OnDestroy() {
  auto& events = EventSystem::S();
  events.UnRegister(GameMessage::StartNewGame, this, &GameScene::OnStartNewGame);
  events.UnRegister(GameMessage::ResumeGame, this, &GameScene::OnResumeGame);
  events.UnRegister(DatasChangedMessage::RefreshTheme, this, &GameScene::OnRefreshTheme);
  events.UnRegister(DatasChangedMessage::RefreshSettings, this, &GameScene::OnRefreshSettings);
}

// A challenge left before its first move is over too, so that no ordinary win can earn its medal.
void GameScene::StartGradedGame() {
  if (auto* challenge = TaskDailyChallenge::S()) challenge->SetPlayingChallenge(nullptr);
  GameMgr::S()->StartGradedGame();
}

void GameScene::OnStartNewGame(int, const Korva::EventArgs&) {
  StartGradedGame();
  // A new page, rather than the old one reused, brings a fresh starting level, home queue and
  // hidden bars for the deal.
  UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true);
}

void GameScene::OnResumeGame(int, const Korva::EventArgs&) {
  if (!GameMgr::S()->ResumeGame()) StartGradedGame();
  UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true);
}

void GameScene::OnRefreshSettings(int, const Korva::EventArgs& param) {
  // No argument means all settings, which is how GamePage sends it after a reset. An argument of
  // another type is ignored.
  if (param.empty()) {
    for (auto type :
         {Setting::Type::CardSize, Setting::Type::AnimationSpeed, Setting::Type::Hand}) {
      ApplySetting(type);
    }
    return;
  }
  if (auto type = param.Find<Setting::Type>(0)) ApplySetting(*type);
}

void GameScene::OnRefreshTheme(int, const Korva::EventArgs& param) {
  const std::optional<int> kind = param.Find<int>(0);
  // Unlike the settings, a theme refresh without a kind does nothing; GamePage passes the largest
  // int to ask for all of them.
  if (!kind) return;
  for (const CardGame::Theme::Type part : ApplyThemeSelection(*kind)) m_tableUI->ReloadTheme(part);
}

// False tells the table that the tag is not handled here. True means the scene has taken it on,
// and with it the duty to see that the finished callback runs.
bool GameScene::OnPlayExternalTableAnimation(const std::string& tag, Action finishedCallback,
                                             const std::vector<std::any>& param) {
  if (tag != kMagicTag) return false;
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so a missing and
  // a mistyped position are treated alike.
  const Vec2* position = param.empty() ? nullptr : std::any_cast<Vec2>(&param.front());
  if (!position) {
    // Finished at once, so that the table is not left waiting for an effect that never starts.
    finishedCallback();
    return true;
  }
  MagicWandEffect::Show(*position, std::move(finishedCallback));
  return true;
}

// A stop request is ignored, so a wand effect already started is not cut short from here.
void GameScene::OnStopExternalTableAnimation(const std::string&) {}

void BuildGameScene(Object& root) {
  auto& scene = root.AddChild("GameScene").Add<GameScene>();
  Object& table = Instantiate(CardGame::Spider::BuildSpiderTable, root);
  // Awake reads both references, so they must be assigned before it runs.
  scene.m_tableUI = table.Get<CardGame::Spider::SpiderTableCanvas>();
  scene.m_uiCanvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
  // Here rather than in the loading scene, whose own start begins the platform side first.
  root.AddChild("NyInit").Add<NyInit>();
  AddFrameRateMeters(root);
}

void AddFrameRateMeters(Object& root) {
  root.AddChild("CalculateFPS").Add<CalculateFPS>();
  root.AddChild("FPSDisplay").Add<FPSDisplay>();
}
