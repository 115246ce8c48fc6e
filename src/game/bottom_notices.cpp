/*
 * Opens, slides and closes the two notices at the bottom of the game page. Show hands the caller's
 * callback to the new notice, Start hooks its buttons and calls Rise, and a button ends in Close,
 * which reports the choice. Rise has to come before Sink, as it stores the position that Sink
 * returns to.
 */
#include "game/bottom_notices.h"

#include "framework/utils.h"
#include "platform/bridge/kv_jni.h"
#include "ui/ui_mgr.h"

namespace {

// The banner's room, and the strip below the safe area, lie under a notice's resting place.
float RoomBelow() {
  const float banner = KVJni::IsIAPNoAD() ? 0 : KVJni::GetAdHeight();
  const engine::Rect safe = KVJni::GetSafetyArea(true);
  const float unsafeBottom = Utils::GetCanvasSize().y - safe.Max().y;
  // The cast drops the fraction: a canvas 1920 high with a safe area ending at 1885.5 leaves 34.
  return banner + static_cast<float>(static_cast<int>(unsafeBottom));
}

template <class Notice>
Ref<Notice> OpenedNotice(UINotificationName name) {
  Ref<Object> root = UIMgr::S().GetOpenedUINotificationByName(name);
  return root ? root->Get<Notice>() : nullptr;
}

}  // namespace

void BottomNotice::Rise() {
  Object& container = *m_mainContainer;
  // The laid-out position is the resting place, so it must be read before the container is moved.
  // Resting at 0 with a height of 300 and 150 of room below, the notice starts at -450.
  m_endPosition = container.AnchoredPosition();
  m_startPosition = {m_endPosition.x, m_endPosition.y - container.Size().y - RoomBelow()};
  container.SetAnchoredPosition(m_startPosition);
  tween::MoveAnchored(container, m_endPosition, kRiseSeconds).SetEase(Ease::OutBack);
}

void BottomNotice::Sink(Action closed) {
  tween::MoveAnchored(*m_mainContainer, m_startPosition, kSinkSeconds)
      .OnComplete(std::move(closed));
}

// The game-over notice.

void GameOverNotification::Show(CloseCallback closeCallback) {
  UIMgr::S().OpenUINotification(UINotificationName::GameOverNotification, [&](Object& root) {
    root.Get<GameOverNotification>()->m_closeCallback = std::move(closeCallback);
  });
}

void GameOverNotification::Hide(bool animated) {
  auto notice = OpenedNotice<GameOverNotification>(UINotificationName::GameOverNotification);
  // With no notice open there is nothing to do, so a caller may hide without asking first, as
  // GameControlBar does after moves.
  if (!notice) return;
  if (animated) {
    notice->Close(SpiderType::Close, true);
  } else {
    UIMgr::S().CloseUINotification(UINotificationName::GameOverNotification);
  }
}

void GameOverNotification::Start() {
  m_buttonReplay->onClick.Add(this, [this] { Close(SpiderType::Replay, true); });
  m_buttonMagic->onClick.Add(this, [this] { Close(SpiderType::Magic, false); });
  m_buttonClose->onClick.Add(this, [this] { Close(SpiderType::Close, true); });
  Rise();
}

void GameOverNotification::Close(SpiderType type, bool animated) {
  // At once, the notice is closed before the action runs, so the action can open something in its
  // place. Animated, the action runs first and the notice closes when the slide ends.
  if (!animated) UIMgr::S().CloseUINotification(UINotificationName::GameOverNotification);
  engine::RunOnce(m_closeCallback, type);
  m_buttonReplay->SetInteractable(false);
  m_buttonClose->SetInteractable(false);
  if (animated) {
    Sink([] { UIMgr::S().CloseUINotification(UINotificationName::GameOverNotification); });
  }
}

// The auto-complete offer.

void AutoCompleteNotification::Show(CloseCallback closeCallback) {
  UIMgr::S().OpenUINotification(UINotificationName::AutoCompleteNotification, [&](Object& root) {
    root.Get<AutoCompleteNotification>()->m_closeCallback = std::move(closeCallback);
  });
}

void AutoCompleteNotification::Hide(bool animated) {
  auto notice =
      OpenedNotice<AutoCompleteNotification>(UINotificationName::AutoCompleteNotification);
  if (!notice) return;
  if (animated) {
    // An animated hide counts as a refusal and reports false to the caller. The other branch
    // closes without an answer.
    notice->Close(false);
  } else {
    UIMgr::S().CloseUINotification(UINotificationName::AutoCompleteNotification);
  }
}

void AutoCompleteNotification::Start() {
  m_buttonOK->onClick.Add(this, [this] { Close(true); });
  m_buttonClose->onClick.Add(this, [this] { Close(false); });
  Rise();
}

void AutoCompleteNotification::Close(bool accepted) {
  engine::RunOnce(m_closeCallback, accepted);
  // With both buttons off, a tap during the slide cannot start a second Sink.
  m_buttonOK->SetInteractable(false);
  m_buttonClose->SetInteractable(false);
  Sink([] { UIMgr::S().CloseUINotification(UINotificationName::AutoCompleteNotification); });
}
