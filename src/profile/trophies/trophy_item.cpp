#include "profile/trophies/trophy_item.h"

#include "profile/player.h"

namespace {

constexpr float kSilhouetteAlpha = 0.62f;

}  // namespace

void TrophyItem::RefreshTrophy(int level) {
  const bool locked = level == kLocked;
  // Black, but let a little of the niche through, so that it reads as a shadow in its place.
  const Color tint = locked ? engine::kBlack.WithAlpha(kSilhouetteAlpha) : engine::kWhite;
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
