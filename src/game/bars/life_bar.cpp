#include "game/bars/life_bar.h"

#include "ui/effects/notification_effect.h"

void LifeBar::DisplayLife(int life) {
  if (life < 0 || life > static_cast<int>(m_lifeIcons.size())) return;
  // The first value is where the bar begins; only a fall from there is shown as a loss.
  if (m_life == kNone) {
    m_life = life;
  } else if (life < m_life) {
    NotificationEffect::Show(true, "-1", *m_lifeIcons[life], kEffectWidth, nullptr);
    m_life = life;
  }
  for (int i = 0; i < static_cast<int>(m_lifeIcons.size()); ++i) {
    m_lifeIcons[i]->object().SetActive(i < life);
  }
}
