/*
 * Builds the object tree of a card and lays out its face. BuildPlainCard makes the root with a
 * back and a hidden front; the shaded card and the preview both start from it and add their own
 * settings. The rank and suit signs get their places only from ArrangeCardFace, which CardUI calls
 * each time it draws a face.
 */
#include "cardgame/view/card_template.h"

namespace CardGame {
namespace {

struct Spot {
  Vec2 centre;
  Vec2 size;
};

struct FaceLayout {
  Spot rank;
  Spot subSuit;
  Vec2 mainSuitOffset;
  float mainSuitScale;
};

constexpr FaceLayout kMedium{{{-19, 45}, {56, 50}}, {{28, 48}, {36, 38}}, {0, 0}, 1};
// The main suit shrinks from 92 by 88 to about 78 by 75, which leaves room for the taller rank.
constexpr FaceLayout kLarge{{{-19, 36}, {58, 68}}, {{29, 39}, {38, 46}}, {0, 2}, 0.85f};
constexpr Vec2 kMainSuitSize{92, 88};
constexpr float kMainSuitMargin = 4;

Image& AddImage(Object& parent, std::string name, Vec2 size = kCardSize) {
  Object& image = parent.AddChild(std::move(name));
  image.SetSizeDelta(size);
  return image.Add<Image>();
}

void Put(Object& object, const Spot& spot) {
  object.SetAnchoredPosition(spot.centre);
  object.SetSizeDelta(spot.size);
}

}  // namespace

Object& BuildPlainCard(Object& parent) {
  Object& root = parent.AddChild("card");
  root.SetSizeDelta(kCardSize);

  Image& back = AddImage(root, "imageCardBack");
  Image& front = AddImage(root, "imageCardFront");
  front.object().SetActive(false);
  // It stands on the card's lower edge, so that it shrinks away from a large rank.
  Image& mainSuit = AddImage(front.object(), "imageCardMainSuit", kMainSuitSize);
  // 4 / 150 of the front's height puts the anchor 4 units above the lower edge. With the pivot at
  // the bottom, scaling leaves that edge where it is.
  mainSuit.object().SetAnchor({0.5f, kMainSuitMargin / kCardSize.y});
  mainSuit.object().SetPivot(anchor::Bottom);

  // CardUI::Awake subscribes to the events of m_button, so the button must be set before Awake
  // runs.
  Scene::Build([&] {
    auto& card = root.Add<CardUI>();
    card.m_button = root.Add<MovableButton>();
    card.m_imageCardBack = back;
    card.m_imageCardFront = front;
    card.m_imageCardMainSuit = mainSuit;
    card.m_imageCardNum = AddImage(front.object(), "imageCardNum");
    card.m_imageCardSubSuit = AddImage(front.object(), "imageCardSubSuit");
  });
  return root;
}

Object& BuildShadedCard(Object& parent) {
  Object& root = BuildPlainCard(parent);
  CardUI& card = *root.Get<CardUI>();
  // Part of the front, so that backs keep their colours.
  card.m_imageDisable = AddImage(card.m_imageCardFront->object(), "imageDisable");
  card.m_imageDisable->SetSprite(LoadSprite("cards/shade"));
  // Starts invisible; ReloadCard and the card's transitions set the alpha.
  card.m_imageDisable->SetColor(engine::kClear);
  return root;
}

CardUI& AddCardPreview(Object& parent, std::string name, Vec2 at, float width) {
  Object& root = BuildPlainCard(parent);
  root.SetName(std::move(name));
  root.SetAnchoredPosition(at);
  // One factor for both axes keeps the proportions: a width of 51 gives a scale of 0.5 and a
  // height of 75.
  root.SetScale(width / kCardSize.x);
  root.SetIgnoresTouches(true);
  CardUI& card = *root.Get<CardUI>();
  // Otherwise CardUI::Start would reload the card with the themes in use, over a face that its
  // owner has already drawn.
  card.m_isUseUI = true;
  return card;
}

void ArrangeCardFace(CardUI& card, bool large) {
  const FaceLayout& layout = large ? kLarge : kMedium;
  Put(card.m_imageCardNum->object(), layout.rank);
  Put(card.m_imageCardSubSuit->object(), layout.subSuit);
  // Offset and scale are set for the medium size too, so that a card can change back from large.
  card.m_imageCardMainSuit->object().SetAnchoredPosition(layout.mainSuitOffset);
  card.m_imageCardMainSuit->object().SetScale(layout.mainSuitScale);
}

}  // namespace CardGame
