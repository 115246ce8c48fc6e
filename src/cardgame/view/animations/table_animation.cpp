/*
 * Runs the shared life cycle of table animations: DoAnimation stores the table and the callback,
 * then Begin starts the work, and Finish or Cancel ends it. Both mark the animation destroyed
 * first, so a second ending returns at its IsAlive check. A group re-enters Begin after each
 * child, while an external animation hands the work to the table's delegates.
 */
#include "cardgame/view/animations/table_animation.h"

#include "cardgame/view/table_canvas.h"

namespace CardGame {

void TableAnimation::DoAnimation(TableCanvas& tableUI, Action finishedAction) {
  if (!IsAlive()) return;
  m_tableUI = &tableUI;
  m_finishedAction = std::move(finishedAction);
  Begin();
}

void TableAnimation::Cancel() {
  if (!IsAlive()) return;
  MarkDestroyed();
  // Without a table the animation was never started, so there is nothing to stop and no callback
  // to run.
  if (!m_tableUI) return;
  Stop();
  if (EndsWhenCancelled()) RunOnce(m_finishedAction);
}

void TableAnimation::Finish() {
  if (!IsAlive()) return;
  MarkDestroyed();
  RunOnce(m_finishedAction);
}

void TableAnimationGroup::Begin() {
  // An empty group meets this at once and finishes inside DoAnimation.
  if (m_curAnimationIndex == m_tableAnimations.size()) return Finish();
  // A copy keeps the child alive, should its end be the end of this group.
  const auto child = m_tableAnimations[m_curAnimationIndex];
  child->DoAnimation(tableUI(), Guard([this] {
                       ++m_curAnimationIndex;
                       Begin();
                     }));
}

void TableAnimationGroup::Stop() { m_tableAnimations[m_curAnimationIndex]->Cancel(); }

void TableAnimationExternal::Begin() {
  const auto& play = tableUI().playExternalAnimationDelegate;
  const Action finish = [this, table = Ref<TableCanvas>(tableUI())] {
    if (table) Finish();
  };
  if (!play || !play(tag, Guard(finish), m_otherInfo)) Finish();
}

void TableAnimationExternal::Stop() {
  if (const auto& stop = tableUI().stopExternalAnimationDelegate) stop(tag);
}

}  // namespace CardGame
