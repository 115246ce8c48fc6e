/*
 * Builds the object trees for the flip-card dialog and its entry button and wires their parts into
 * the component fields that the game logic drives. Both are laid out in their final places and
 * sizes; UIFlipCardDialog::Prepare later reads some of these, then moves or hides the parts for
 * the opening. Several numbers here are paired with constants of that logic, such as the card
 * count, the title's size and the centre of the rays, so they must change together.
 */
#include <cmath>
#include <numbers>

#include "features/flip_card/flip_card_dialog.h"
#include "store/offers/offers.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kCard{240, 330};
// Indexed by prize tier, in step with kAdRewardValueDefine: tier 0 is 25 coins with "coin", tier 4
// is 125 with "chest_open".
constexpr const char* kPrizePictures[] = {"coin", "coins_small", "coins_medium", "coins_large",
                                          "chest_open"};

Object& AddCard(Object& parent, int i) {
  Object& root = kit::Box(parent, "card" + std::to_string(i), {.size = kCard});
  auto& card = root.Add<UIAdRewardCard>();
  card.m_buttonMain = kit::BareButton(root, "buttonMain", {.size = kCard});
  // Flips and drift act on this inner box, while the dialog moves and scales the root, so the two
  // sets of tweens do not overwrite each other.
  Object& content = kit::Box(kit::FaceOf(*card.m_buttonMain), "rtContent", {.size = kCard});
  card.m_rtContent = content;
  // Half as large again as the card, 360 by 495, so it shows as a rim around it. The card's Start
  // switches it off until a pick.
  card.m_imageLight = kit::Picture(
      content, "glow", {.size = kCard * 1.5f, .color = color::Sun, .name = "imageLight"});

  Object& back = kit::Box(content, "rtCardBack", {.size = kCard});
  kit::Panel(back, "frame",
             {.size = kCard, .color = color::White, .radius = 24, .surface = kit::Surface::Shaded});
  kit::Panel(back, "pattern", {.size = kCard - Vec2{24, 24}, .color = color::Frame, .radius = 18});
  kit::Panel(back, "inner", {.size = kCard - Vec2{60, 60}, .color = color::Navy, .radius = 14});
  kit::Icon(back, "spade", {.size = {110, 110}, .color = color::Gold});
  card.m_rtCardBack = back;

  // Front and back fill the same area; ShowSide keeps just one of them active.
  Object& front = kit::Box(content, "rtCardFront", {.size = kCard});
  kit::Panel(front, "paper",
             {.size = kCard, .color = color::Paper, .radius = 24, .surface = kit::Surface::Shaded});
  kit::Shine(front, {.at = {0, 30}, .size = {230, 230}});
  card.m_imageRewardIcon = kit::Picture(
      front, "coins_small", {.at = {0, 30}, .size = {170, 170}, .name = "imageRewardIcon"});
  card.m_textRewardValue = kit::Label(front, "textRewardValue",
                                      {.at = {0, 22},
                                       .size = {200, 70},
                                       .anchor = anchor::Bottom,
                                       .fontSize = kit::font::Title - 10,
                                       .color = color::Amber,
                                       .lettering = kit::Lettering::Plain});
  card.m_rtCardFront = front;
  return root;
}

}  // namespace

Object& BuildFlipCardDialog(Object& parent) {
  Object& root = kit::Overlay(parent);
  auto& dialog = root.Add<UIFlipCardDialog>();
  // Prepare reads this position as the title's resting place, and the size equals kTitleWide, to
  // which ShowTitle widens it.
  Object& title = kit::Box(root, "rtTitle", {.at = {0, 640}, .size = {600, 123}});
  kit::Ribbon(title, "Flip Cards", {.size = {600, 123}});
  dialog.m_rtTitle = title;
  Object& cards = kit::Box(root, "rtCardsContent", {.at = {0, 60}, .size = {900, 800}});
  dialog.m_rtCardsContent = cards;
  for (int i = 0; i < UIFlipCardDialog::kCards; ++i)
    dialog.m_cards[i] = AddCard(cards, i).Get<UIAdRewardCard>();
  // Filled by tier, not by card; Awake picks from it in the order of the day's row.
  for (int tier = 0; tier < 5; ++tier)
    dialog.m_spriteAdRewards[tier] = kit::PictureSprite(kPrizePictures[tier]);

  Object& mask = kit::Fill(root, "imageClaimMask");
  dialog.m_imageClaimMask = mask.Add<Image>();
  // Once a pick activates the mask, it takes the touches that would reach what lies beneath. The
  // claim button is added to the root after it.
  mask.SetTakesTouches(true);
  dialog.m_imageClaimLight =
      kit::Picture(mask, "rays", {.at = {0, 60}, .size = {900, 900}, .name = "imageClaimLight"});
  // The rays stay the mask's first child; the picked card joins the same parent in OnClickedCard.
  dialog.m_imageClaimLight->object().SetSiblingIndex(0);

  dialog.m_textClickHint = kit::Label(root, "textClickHint",
                                      {.at = {0, -470},
                                       .size = {800, 80},
                                       .term = "Pick a card",
                                       .fontSize = kit::font::Heading,
                                       .color = color::Sun,
                                       .lettering = kit::Lettering::Outlined})
                               .object();
  dialog.m_claimButton = kit::Button(root, "claimButton",
                                     {.at = {0, -520},
                                      .size = {440, space::ButtonHeight},
                                      .label = "Claim",
                                      .style = kit::Golden});
  dialog.m_buttonRemoveAds = BuildButtonRemoveAds(
      root, {.at = {0, -660}, .size = {440, 96}, .style = kit::Secondary, .icon = "shield"});
  dialog.m_closeButton = kit::CloseButton(
      root, "closeButton", {.at = {-40, -160}, .size = {120, 120}, .anchor = anchor::TopRight});
  return root;
}

namespace {

// Two cards that lean apart and back, so the clip ends where it began.
engine::AnimationClip Fan() {
  constexpr float kLength = 1;
  return {.length = kLength, .pose = [](Object& picture, float time) {
            // The first sine is zero at both ends and the second changes sign halfway. At 0.25 s
            // the lean is 12 * 0.71 * 1, about 8.5 degrees, at 0.5 s it is 0 and at 0.75 s about
            // -8.5.
            const float phase = std::numbers::pi_v<float> * time / kLength;
            picture.SetRotation({.z = 12 * std::sin(phase) * std::sin(2 * phase)});
          }};
}

}  // namespace

Object& BuildButtonFlipCard(Object& parent, ButtonFlipCard::Position position) {
  const Vec2 size = ButtonFlipCard::FullSize(position);
  const bool home = position == ButtonFlipCard::Position::Home;
  // Zero width with the full height, the folded state that Resize also uses, so the button takes
  // no width in a row before it is offered.
  Object& root = kit::Box(parent, "ButtonFlipCard", {.size = {0, size.y}});
  auto& button = root.Add<ButtonFlipCard>();
  // Has to be set before Start, which derives the ad id and the full size from it.
  button.position = position;
  button.m_buttonContent = kit::BareButton(root, "buttonContent", {.size = size});
  button.m_buttonContent->object().SetActive(false);
  Object& face = kit::FaceOf(*button.m_buttonContent);
  Image& cards = kit::Picture(face, "cards",
                              {.at = {0, home ? 30.0f : 16.0f},
                               .size = home ? Vec2{190, 190} : Vec2{146, 146},
                               .name = "picture"});
  // The animator sits on the picture alone, so the lean leaves the label and the button's layout
  // untouched.
  button.m_animator = cards.object().Add<engine::Animator>();
  button.m_animator->AddState(ButtonFlipCard::kAttentionState, Fan());
  kit::Tag(face, "textFlip", {.at = {0, home ? -84.0f : -58.0f}, .term = "Flip"});
  return root;
}
