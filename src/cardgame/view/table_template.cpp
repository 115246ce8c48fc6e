/*
 * Builds a table's object tree in code and hands each part to the component field that will use
 * it. BuildTableFrame makes the layers that tables share and returns the one for the game's own
 * piles; the other functions complete those piles. Later siblings are drawn over earlier ones, so
 * the order of the calls decides what covers what. A pile needs its card container before it can
 * be given a light.
 */
#include "cardgame/view/table_template.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "framework/screen/screen_fitting.h"
#include "ui/kit/boxes.h"

namespace CardGame {
namespace {

using engine::ParticleSystem;

constexpr Vec2 kBackgroundSize{1080, 1920};
constexpr Vec2 kLightSize{126, 174};

// Lifts an object above the cards and the dimming.
void DrawOnTop(Object& object) { object.Add<engine::Canvas>(engine::SortingLayer::Default, 1); }

Image& AddImage(Object& parent, std::string name, Vec2 size, Sprite sprite = {}) {
  return kit::Box(parent, std::move(name), {.size = size}).Add<Image>(std::move(sprite));
}

template <class PileView>
PileView& AddOverlayPile(Object& parent, std::string name) {
  // The pile covers the whole canvas, so it has to let touches through to the cards beneath.
  Object& root = kit::Fill(parent, std::move(name));
  auto& pile = root.Add<PileView>();
  pile.m_rtCardsContainer = kit::Fill(root, "rtCardsContainer");
  root.SetIgnoresTouches(true);
  return pile;
}

// The foundations draw breath before their cards set off.
void PoseWinLeadIn(Object& root, float time) {
  // Half a sine wave: the scale is 1 at the start, 1.14 halfway through and 1 again at the end, so
  // the clip that follows finds the cards at their own size.
  const float swell = std::sin(engine::kPi * time / TableAnimationWin::kLeadInSeconds);
  for (const Ref<CardUI>& card : root.Get<TableCanvas>()->m_goAnimationPile->cardUIs()) {
    card->object().SetScale(1 + 0.14f * swell);
  }
}

void AddWinAnimator(Object& root) {
  auto& animator = root.Add<engine::Animator>();
  animator.AddState(TableAnimationWin::kStartState,
                    {.length = TableAnimationWin::kLeadInSeconds, .pose = PoseWinLeadIn},
                    TableAnimationWin::kClipState);
  // An empty clip holds the place, because ReplaceClip accepts only a state that already exists.
  animator.AddState(TableAnimationWin::kClipState, {});
  // Adding the first state has already set the animator playing; stopped and disabled, it leaves
  // the cards alone until it is enabled and played.
  animator.Stop();
  animator.SetEnabled(false);
}

}  // namespace

Object& BuildTableFrame(TableCanvas& table) {
  Object& root = table.object();
  root.Add<engine::Canvas>(engine::SortingLayer::Default);
  auto& scaler = root.Add<engine::CanvasScaler>();
  scaler.SetMatch(scaler.MatchThatFits());
  AddWinAnimator(root);

  table.m_imageBackground = AddImage(root, "imageBackground", kBackgroundSize);
  table.m_tfEffectContainer = kit::Fill(root, "tfEffectContainer");
  Object& piles = kit::Fill(root, "piles");
  piles.Add<FixIphoneX>(FixIphoneX::FixType::Full);
  // The mask comes after the game's piles and before the hint pile, so it dims the table but not
  // the ghosts. It starts clear, in step with the table's initial lit state.
  table.m_imageNLFakeMaskLight = kit::Fill(root, "imageNLFakeMaskLight").Add<Image>();
  table.m_imageNLFakeMaskLight->SetColor(engine::kClear);
  table.m_goHintPile = AddOverlayPile<HintPileUI>(root, "goHintPile");
  table.m_goAnimationPile = AddOverlayPile<AnimationPileUI>(root, "goAnimationPile");
  table.m_transContainer = kit::Fill(root, "transContainer");
  table.m_spareCards = root.AddChild("spareCards");
  table.m_spareCards->SetActive(false);

  table.m_cardTemplate = BuildPlainCard;
  table.m_fakeCardTemplate = BuildPlainCard;
  return piles;
}

void BuildStack(PileUI& pile) {
  pile.object().SetSizeDelta(kCardSize);
  pile.m_rtCardsContainer = kit::Fill(pile.object(), "rtCardsContainer");
}

void BuildTableauPile(TableauPileUI& pile) {
  Object& base = pile.object().AddChild("rtPileBg");
  // Held at the top edge, the base stays where the fan begins, whatever height the caller gives
  // the pile.
  base.SetAnchor(anchor::Top);
  base.SetPivot(anchor::Top);
  base.SetSizeDelta(kCardSize);
  pile.m_rtPileBg = base;
  pile.m_imageAreaBg = AddImage(base, "imageAreaBg", kCardSize);
  pile.m_rtCardsContainer = kit::Fill(pile.object(), "rtCardsContainer");
}

void AddAreaIcon(PileUI& pile) {
  pile.m_imageAreaIcon = AddImage(pile.object(), "imageAreaIcon", kCardSize);
  // Moved to the bottom, since the card container may already exist and the icon would otherwise
  // cover the cards.
  pile.m_imageAreaIcon->object().SetSiblingIndex(0);
}

void AddPileLight(PileUI& pile) {
  // Where the base is the card container itself, the light goes beside it on the pile's own
  // object, not in among the cards.
  Object& base =
      &pile.pileBaseUI() == pile.m_rtCardsContainer.Get() ? pile.object() : pile.pileBaseUI();
  pile.m_imagePileLight =
      AddImage(base, "imagePileLight", kLightSize, LoadSprite("cards/highlight"));
  DrawOnTop(pile.m_imagePileLight->object());
  pile.m_imagePileLight->object().SetActive(false);
}

void AddCollectionEffect(FoundationPileUI& pile) {
  Object& root = kit::Box(pile.object(), "collectionEffect", {.size = kCardSize / 2});
  DrawOnTop(root);
  auto& effect = root.Add<CollectionEffect>();
  effect.m_materials = {LoadSprite("cards/bursts/spade"), LoadSprite("cards/bursts/heart"),
                        LoadSprite("cards/bursts/club"), LoadSprite("cards/bursts/diamond")};
  effect.m_sparks = kit::Fill(root, "sparks")
                        .Add<ParticleSystem>(ParticleSystem::Options{
                            .sprite = LoadSprite("kit/sparkle"),
                            .colors = {Color::Hex(0xffe27a), engine::kWhite},
                            .burst = 22,
                            .lifetime = {0.5f, 1.0f},
                            .size = {26, 58},
                            .endScale = 0.3f,
                            .speed = {200, 720},
                            .drag = 0.95f,
                            .fadeOut = 0.5f});
  // Unlike the sparks, these particles are given no sprite here, and gravity pulls them down as
  // they spin.
  effect.m_particleSystem =
      kit::Fill(root, "particleSystem")
          .Add<ParticleSystem>(ParticleSystem::Options{.burst = 16,
                                                       .lifetime = {0.8f, 1.2f},
                                                       .size = {36, 62},
                                                       .endScale = 0.6f,
                                                       .speed = {260, 620},
                                                       .spin = {-220, 220},
                                                       .gravity = {0, -620},
                                                       .drag = 0.85f});
  root.SetActive(false);
  pile.m_collectionEffect = effect;
}

}  // namespace CardGame
