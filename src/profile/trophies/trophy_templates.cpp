/*
 * Builds a trophy from its base, title and star groups, either on its own or on a button. Both
 * forms start from a holder of the trophy's full size, which is then placed and scaled, so the
 * parts inside keep the measures of the pictures.
 */
#include "profile/trophies/trophy_templates.h"

#include "ui/kit/kit.h"

namespace {

// As drawn in the pictures.
constexpr kit::Place kBase{.at = {0, 55}, .size = {320, 360}};
constexpr kit::Place kTitle{.at = {0, -175}, .size = {320, 120}};
constexpr Vec2 kStarsAt{0, -177};
constexpr float kStarSize = 42;

Object& AddHolder(Object& parent, std::string name, const TrophyPlace& place) {
  Object& holder = kit::Box(parent, std::move(name), {.size = TrophyItem::kSize});
  holder.SetAnchor(place.anchor);
  holder.SetAnchoredPosition(place.at);
  holder.SetScale(place.scale);
  return holder;
}

Object& AddStars(Object& trophy, int place) {
  Object& group = kit::Box(trophy, "goLevels" + std::to_string(place), {.at = kStarsAt});
  for (int i = 0; i <= place; ++i) {
    // Centres the row of place + 1 stars: place 1 gives -21 and 21, place 2 gives -42, 0 and 42.
    const float x = kStarSize * static_cast<float>(2 * i - place) / 2;
    kit::Box(group, "star", {.at = {x, 0}, .size = {kStarSize, kStarSize}}).Add<Image>();
  }
  // Hidden until RefreshTrophy shows the one group that fits the level.
  group.SetActive(false);
  return group;
}

}  // namespace

TrophyItem& BuildTrophyItem(Object& parent, std::string name, const TrophyPlace& place) {
  Object& root = AddHolder(parent, std::move(name), place);
  auto& trophy = root.Add<TrophyItem>();
  trophy.m_imageTrophyBase = kit::Box(root, "imageTrophyBase", kBase).Add<Image>();
  trophy.m_imageTitle = kit::Box(root, "imageTitle", kTitle).Add<Image>();
  for (int i = 0; i < TrophyLook::kLevelsPerTrophy; ++i) trophy.m_goLevels[i] = AddStars(root, i);
  // Gives a first look until a level is set. It has to follow the loop above, because it uses the
  // star groups.
  trophy.RefreshTrophy(1);
  return trophy;
}

ButtonTrophy& BuildButtonTrophy(Object& parent, std::string name, const TrophyPlace& place) {
  Object& root = AddHolder(parent, std::move(name), place);
  Object& face = kit::AddFace(root.Add<Button>());
  auto& button = root.Add<ButtonTrophy>();
  // ButtonTrophy::Start sets the scale again from this field, so it must equal the holder's.
  button.m_iconScale = place.scale;
  // Full size here, as the holder around it is already scaled.
  button.m_trophy = BuildTrophyItem(face, "trophy", {.scale = 1});
  return button;
}
