/*
 * Builds the object trees of the star chest screens and connects their parts to the components
 * that run them. The builders set the looks, the names and the starting state; counts, reward
 * texts and visibility come later from the components. Two builders make a ButtonStarChest: one
 * with its own tap handling, one that only adds marks to an existing tile. Where parts overlap,
 * those added later lie over the earlier ones, so the order of the calls matters.
 */
#include "features/star_chest/button_star_chest.h"
#include "features/star_chest/star_chest_dialog.h"
#include "features/star_chest/win_reward_dialog.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kChest{440, 440};
constexpr Vec2 kReward{220, 240};
constexpr Vec2 kBar{640, 56};
constexpr Vec2 kTileBar{150, 40};
// The star chest button: where its bar and notes start, after the star, and its chest.
constexpr float kInfoLeft = 140;
constexpr float kChestSide = 120;

// Fills slot i of the component's three-entry arrays, so i must be 0, 1 or 2, and each slot must
// be filled before ShowUI or PlayOpening uses it.
Object& AddReward(Object& parent, StarChestComponent& chest, int i) {
  Object& reward = kit::Box(parent, "goReward" + std::to_string(i), {.size = kReward});
  // StarChestClaimingDialog finds the icon by the path SceneObject/ImageIcon. With either name
  // changed, the lookup finds nothing and a theme reward no longer flies to the bag.
  Object& scene = kit::Box(reward, "SceneObject", {.size = kReward});
  kit::Shine(scene, {.at = {0, 30}, .size = {260, 260}});
  // The coin picture is the default: ShowUI replaces it only for a reward that brings its own
  // sprite.
  chest.m_imageRewardIcon[i] =
      kit::Picture(scene, "coins_small", {.at = {0, 30}, .size = {150, 150}, .name = "ImageIcon"});
  chest.m_textRewardName[i] = kit::Label(reward, "textRewardName",
                                         {.at = {0, 0},
                                          .size = {kReward.x + 40, 70},
                                          .anchor = anchor::Bottom,
                                          .fontSize = kit::font::Heading,
                                          .color = color::Sun,
                                          .lettering = kit::Lettering::Outlined});
  chest.goRewards[i] = reward;
  return reward;
}

// The bar of the win: a track, the stars so far, the new star's share and the chest at its end.
void AddBar(Object& panel, WinRewardDialog& dialog) {
  // Set 40 left of the panel's centre to leave room for the chest: the bar ends at 280 and the
  // panel at 470, which leaves 190 for a picture 150 wide.
  Object& bar = kit::Box(panel, "bar", {.at = {-40, -40}, .size = kBar});
  kit::Panel(bar, "track", {.size = kBar, .color = color::Sand, .radius = kBar.y / 2});
  // Made before the gold bar, which covers it up to the stars already held, so only the new share
  // shows. The size comes to 632 by 48, and the radius of 24 is half that height, giving round
  // ends.
  Image& added = kit::Panel(bar, "imageSliderBar2",
                            {.size = kBar - Vec2{8, 8}, .color = color::Sun, .radius = 24});
  added.SetFill(Image::Fill::FromLeft);
  Image& shown = kit::Panel(bar, "imageSliderBar",
                            {.size = kBar - Vec2{8, 8}, .color = color::Gold, .radius = 24});
  shown.SetFill(Image::Fill::FromLeft);
  dialog.m_imageSliderBar2 = added;
  dialog.m_imageSliderBar = shown;
  dialog.m_imageSliderStar =
      kit::Picture(bar, "star",
                   {.at = {-kBar.x / 2, 0}, .size = {90, 90}, .name = "imageSliderStar"})
          .object();
  dialog.m_trSliderStar = kit::Box(bar, "trSliderStar", {.at = {-kBar.x / 2, 0}, .size = {10, 10}});
  dialog.m_textCount = kit::Label(
      bar, "textCount",
      {.size = {300, 50}, .fontSize = kit::font::Body, .lettering = kit::Lettering::Plain});
  dialog.m_goStarBoxIcon = kit::Picture(panel, "chest_closed",
                                        {.at = {-space::Margin, -30},
                                         .size = {150, 150},
                                         .anchor = anchor::Right,
                                         .name = "goStarBoxIcon"})
                               .object();
}

}  // namespace

Object& BuildStarChestComponent(Object& parent) {
  Object& root = kit::Box(parent, "StarChestComponent", {.size = kChest});
  auto& chest = root.Add<StarChestComponent>();
  // First, so the glow lies behind both chests; 1.7 times the size makes it 748 across.
  chest.m_goShine = kit::Shine(root, {.size = kChest * 1.7f});
  chest.m_goClosed =
      kit::Picture(root, "chest_closed", {.size = kChest, .name = "goClosed"}).object();
  // The closed and open chests share one place and size. PlayOpening hides this one first and
  // swaps the two after the shake.
  chest.m_goOpen = kit::Picture(root, "chest_open", {.size = kChest, .name = "goOpen"}).object();
  // Rewards come last so that they rise in front of the chest.
  for (int i = 0; i < 3; ++i) AddReward(root, chest, i);
  return root;
}

Object& BuildStarChestDialog(Object& parent) {
  Object& root = kit::Overlay(parent);
  auto& dialog = root.Add<StarChestDialog>();
  kit::Ribbon(root, "Star Chest", {.at = {0, 620}, .size = {640, 160}});
  // An empty place for the chest: StarChestDialog::Start creates the chest inside it and uses its
  // position as the end of the flight.
  dialog.m_pos = kit::Box(root, "pos", {.at = {0, -60}, .size = kChest});
  Object& actions = kit::Column(root, "actions", {.at = {0, -560}, .size = {600, 260}});
  dialog.m_buttonClaim =
      kit::Button(actions, "buttonClaim",
                  {.size = {440, space::ButtonHeight}, .label = "Claim", .style = kit::Golden});
  kit::PopIn(dialog.m_buttonClaim->object());
  dialog.m_buttonUseit =
      kit::Button(actions, "buttonUseit", {.size = {440, space::ButtonHeight}, .label = "Use it"});
  dialog.m_buttonNotNow = kit::Button(
      actions, "buttonNotNow", {.size = {360, 96}, .label = "Not Now", .style = kit::Secondary});
  return root;
}

Object& BuildStarChestClaimingDialog(Object& parent) {
  // No scrim, and the screen beneath stays visible, because the rewards fly to the coin bar and
  // bag button there. The dialog starts empty; Claim moves the reward objects into it.
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .showsBeneath = true});
  root.Add<StarChestClaimingDialog>();
  return root;
}

Object& BuildStarChestWarningDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Star Chest", .height = 980});
  auto& warning = dialog.root.Add<StarChestWarningDialog>();
  warning.m_buttonClose = dialog.close;
  Object& chest =
      kit::Box(dialog.body, "chest", {.at = {0, -20}, .size = {360, 360}, .anchor = anchor::Top});
  kit::Shine(chest, {.size = {420, 420}});
  kit::Picture(chest, "chest_closed", {.size = {320, 320}});
  kit::Picture(chest, "star", {.at = {120, 120}, .size = {110, 110}});
  // Has no term, because StarChestWarningDialog::Start writes the text with the star target in it.
  warning.m_textHint = kit::Label(dialog.body, "textHint",
                                  {.at = {0, -400},
                                   .size = {760, 200},
                                   .anchor = anchor::Top,
                                   .fontSize = kit::font::Body,
                                   .wrap = true});
  warning.m_buttonPlay =
      kit::Button(dialog.actions, "buttonPlay",
                  {.size = {440, space::ButtonHeight}, .label = "Play", .icon = "play"});
  return dialog.root;
}

Object& BuildStarChestDirectionDialog(Object& parent) {
  Object& root = kit::Overlay(parent);
  auto& direction = root.Add<StarChestDirectionDialog>();
  direction.m_btnTap = kit::BareButton(root, "btnTap", {.size = {1080, 1920}});
  Object& star = kit::Box(root, "star", {.at = {0, 480}, .size = {300, 300}});
  kit::Shine(star, {.size = {380, 380}});
  kit::Picture(star, "star", {.size = {220, 220}});
  Text& line1 = kit::Label(root, "textWin",
                           {.at = {0, 230},
                            .size = {900, 140},
                            .term = "StarChestHowTo",
                            .fontSize = kit::font::Heading,
                            .color = color::White,
                            .lettering = kit::Lettering::Outlined,
                            .wrap = true});
  Object& chest = kit::Box(root, "chest", {.at = {0, -110}, .size = {420, 420}});
  kit::Picture(chest, "chest_closed", {.size = {400, 400}});
  // A real ButtonStarChest, not a picture of one, so its Start shows the player's actual count.
  ButtonStarChest& button = BuildButtonStarChest(root, {.at = {0, -420}, .size = {720, 150}});
  Text& tapHint = kit::Label(root, "textTap",
                             {.at = {0, -620},
                              .size = {700, 80},
                              .term = "Tap to continue",
                              .fontSize = kit::font::Body,
                              .color = color::Sun});
  // Order counts: the dialog pops these in 0.1 s apart, from the star at 0 s to the tap hint at
  // 0.4 s. btnTap is not among them, since a scale of 0 would take away its tap area at first.
  direction.m_goAni = {star, line1.object(), chest, button.object(), tapHint.object()};
  return root;
}

// The place must give a size, since the inner layout is worked out from it. With a width of 720,
// the bar gets 720 - 140 - 120 = 460, less two gaps.
ButtonStarChest& BuildButtonStarChest(Object& parent, const kit::Place& place) {
  engine::Button& button = kit::BareButton(parent, "buttonStarChest", place);
  Object& face = kit::FaceOf(button);
  kit::Panel(face, "back",
             {.size = place.size,
              .color = color::Navy,
              .radius = place.size.y / 2,
              .surface = kit::Surface::Shaded});
  auto& chest = button.object().Add<ButtonStarChest>();
  // Awake connects Open only when this is set, so it has to be in place by then.
  chest.m_button = button;
  chest.m_imageStar =
      kit::Picture(
          face, "star",
          {.at = {space::Gap, 0}, .size = {100, 100}, .anchor = anchor::Left, .name = "imageStar"})
          .object();
  // The bar and its notes fill what the star leaves and stop short of the chest.
  const float infoWidth = place.size.x - kInfoLeft - kChestSide - 2 * space::Gap;
  chest.m_silderProgress = kit::ProgressBar(face, "silderProgress",
                                            {.at = {kInfoLeft, 10},
                                             .size = {infoWidth, 44},
                                             .anchor = anchor::Left,
                                             .color = color::Gold,
                                             .captionName = "textStarInfo"});
  chest.m_textStarInfo = kit::CaptionOf(*chest.m_silderProgress);
  // Shares its place with goFullInfo below; ReloadProgress shows one and hides the other.
  chest.m_goCollectingInfo = kit::Label(face, "goCollectingInfo",
                                        {.at = {kInfoLeft, -40},
                                         .size = {infoWidth, 40},
                                         .anchor = anchor::Left,
                                         .term = "Win to fill the chest",
                                         .fontSize = kit::font::Caption,
                                         .color = color::White,
                                         .align = kit::Align::Left})
                                 .object();
  chest.m_goFullInfo = kit::Label(face, "goFullInfo",
                                  {.at = {kInfoLeft, -40},
                                   .size = {infoWidth, 40},
                                   .anchor = anchor::Left,
                                   .term = "Tap to open!",
                                   .fontSize = kit::font::Caption,
                                   .color = color::Sun,
                                   .align = kit::Align::Left})
                           .object();
  kit::Picture(face, "chest_closed",
               {.at = {-space::Gap, 0}, .size = {kChestSide, kChestSide}, .anchor = anchor::Right});
  return chest;
}

ButtonStarChest& AddStarChestMarks(engine::Button& tile) {
  Object& face = kit::FaceOf(tile);
  // m_button stays empty here, so the tap is left to the tile's own handler and Awake adds none.
  auto& chest = tile.object().Add<ButtonStarChest>();
  // The count across a small bar at the picture's foot, a star at its start while it fills
  // and the tiles' mark once the chest is full.
  chest.m_silderProgress = kit::ProgressBar(face, "silderProgress",
                                            {.at = {12, kit::kTileCountAt.y},
                                             .size = kTileBar,
                                             .anchor = anchor::Bottom,
                                             .color = color::Gold,
                                             .captionName = "textStarInfo"});
  chest.m_textStarInfo = kit::CaptionOf(*chest.m_silderProgress);
  chest.m_imageStar =
      kit::Picture(
          chest.m_silderProgress->object(), "star",
          {.at = {-22, 0}, .size = {52, 52}, .anchor = anchor::Left, .name = "goCollectingInfo"})
          .object();
  // The star doubles as the collecting mark, so it disappears when the chest is full and the badge
  // takes over.
  chest.m_goCollectingInfo = chest.m_imageStar;
  chest.m_goFullInfo = kit::Badge(face, "goFullInfo");
  return chest;
}

// The bar over the table after a win.
Object& BuildWinRewardDialog(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = Color{0, 0, 0, 0.35f}});
  auto& dialog = root.Add<WinRewardDialog>();
  Object& panel = kit::Box(root, "goDialog", {.at = {0, 200}, .size = {940, 300}});
  // Sliced 60 in from each edge, so the frame's corners keep their shape at this size.
  panel.Add<Image>(kit::PictureSprite("frame")).SetSlices(Insets::All(60));
  // Smaller than the 940 by 300 panel, so the frame shows 20 at each side and 25 above and below.
  kit::Panel(panel, "paper", {.size = {900, 250}, .color = color::Paper});
  // Titled like a dialog, on a ribbon across its top edge.
  kit::Ribbon(panel, "Star Chest", {.at = {0, 56}, .size = {540, 130}, .anchor = anchor::Top});
  dialog.m_goDialog = panel;
  AddBar(panel, dialog);
  return root;
}
