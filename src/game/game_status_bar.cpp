#include "game/game_status_bar.h"

#include "framework/events/event_system.h"
#include "framework/utils.h"
#include "game/game_mgr.h"

using Korva::EventSystem;

void GameStatusBar::Start() {
  EventSystem::S().Register(UICommonMessage::GameToolBarShow, this, &GameStatusBar::OnMoveShow);
  EventSystem::S().Register(UICommonMessage::GameToolBarHide, this, &GameStatusBar::OnMoveHide);
  GameMgr::S()->playingTableUI->moveCallback.Add(this, &GameStatusBar::OnMoveCallback);
  OnMoveCallback();
  HideTestInfoNow();
}

void GameStatusBar::HideTestInfoNow() {
  if (!m_textTestInfo) return;
  if (Object* parent = m_textTestInfo->object().Parent()) parent->SetActive(false);
}

Routine GameStatusBar::HideTestInfo() {
  co_await Seconds(kTestInfoSeconds);
  HideTestInfoNow();
}

void GameStatusBar::OnEnable() { OnMoveShow(); }

void GameStatusBar::OnMoveCallback() {
  const auto* round = GameMgr::S()->playingRound();
  if (!round) return;
  m_textMoves->SetText(std::to_string(round->moves()));
  m_textScore->SetText(std::to_string(round->score()));
}

// The deal's whole seconds, written as each one turns: a clock that ticked on a second of its own
// would lag the deal's by up to a second and end a second short of the result's time. It stands
// still while the game's time does.
void GameStatusBar::Update() {
  const auto* round = GameMgr::S()->playingRound();
  if (!round || round->timePassed() == m_shownSeconds) return;
  m_shownSeconds = round->timePassed();
  m_textTime->SetText(Utils::FormatClock(m_shownSeconds));
}

void GameStatusBar::OnMoveShow() {
  m_rtContainer->SetAnchoredPosition({0, m_offestY});
  tween::MoveAnchoredY(*m_rtContainer, 0, kSlideSeconds);
}

void GameStatusBar::OnMoveHide() { tween::MoveAnchoredY(*m_rtContainer, m_offestY, kSlideSeconds); }
