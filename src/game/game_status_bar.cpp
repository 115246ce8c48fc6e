#include "game/game_status_bar.h"

#include <fmt/format.h>

#include "framework/events/event_system.h"
#include "game/game_mgr.h"

using Korva::EventSystem;

std::string GameStatusBar::FormatTime(int seconds) {
  constexpr int kMinute = 60;
  return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

void GameStatusBar::Start() {
  EventSystem::S().Register(UICommonMessage::GameToolBarShow, this, &GameStatusBar::OnMoveShow);
  EventSystem::S().Register(UICommonMessage::GameToolBarHide, this, &GameStatusBar::OnMoveHide);
  GameMgr::S()->playingTableUI->moveCallback.Add(this, &GameStatusBar::OnMoveCallback);
  OnMoveCallback();
  if (m_textTestInfo) {
    if (Object* parent = m_textTestInfo->object().Parent()) parent->SetActive(false);
  }
}

void GameStatusBar::OnEnable() { OnMoveShow(); }

void GameStatusBar::OnMoveCallback() {
  const auto* round = GameMgr::S()->playingRound();
  if (!round) return;
  m_textMoves->SetText(std::to_string(round->moves()));
  m_textScore->SetText(std::to_string(round->score()));
}

// Game time: the clock stands still while the game does.
void GameStatusBar::Update() {
  const auto* round = GameMgr::S()->playingRound();
  if (!round) return;
  m_timer += engine::Time::Delta();
  if (m_timer < 1) return;
  m_timer = 0;
  m_textTime->SetText(FormatTime(round->timePassed()));
}

void GameStatusBar::OnMoveShow() {
  m_rtContainer->SetAnchoredPosition({0, m_offestY});
  tween::MoveAnchoredY(*m_rtContainer, 0, kSlideSeconds);
}

void GameStatusBar::OnMoveHide() { tween::MoveAnchoredY(*m_rtContainer, m_offestY, kSlideSeconds); }
