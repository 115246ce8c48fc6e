#include "profile/trophies/trophy_item.h"

#include "profile/player.h"

void TrophyItem::RefreshTrophy(int level) {
  const bool locked = level == kLocked;
  const Color tint = locked ? engine::kBlack : engine::kWhite;
  m_imageTrophyBase->SetSprite(Player::GetTrophyBaseByLevel(level));
  m_imageTrophyBase->SetColor(tint);
  m_imageTitle->SetSprite(Player::GetTrophyTitleByLevel(level));
  m_imageTitle->SetColor(tint);

  for (const Ref<Object>& group : m_goLevels) group->SetActive(false);
  if (locked) return;

  Object& stars = *m_goLevels[TrophyLook::Of(level).starPlace];
  stars.SetActive(true);
  const Sprite star = Player::GetTrophyIconByLevel(level);
  for (const Ref<Image>& image : stars.GetAllInChildren<Image>()) image->SetSprite(star);
}
