/*
 * Turns a choreography, which is a plain function from card and time to pose, into a clip the
 * engine can play. On every frame the clip walks the animation pile, asks the figure for each
 * card's pose, blends it with the card's resting place and applies the result. Poses depend on the
 * time alone and nothing is carried from one frame to the next, so skipped frames do no harm.
 * Sparkles become timed events that add a short-lived particle object to the pile.
 */
#include "cardgame/themes/choreography.h"

#include "cardgame/view/table_canvas.h"
#include "engine/particles/particle_system.h"
#include "ui/kit/boxes.h"

namespace CardGame {
namespace {

constexpr float kFlightSeconds = 0.55f;
constexpr float kSparkleSeconds = 1.3f;
// The figures are drawn for a table this wide; a narrower one shows them smaller.
constexpr float kDesignedWidth = 1080;

// Gives the same angle between -180 and 180: 350 becomes -10, and 720 becomes 0.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

const PileUI& StageOf(Object& table) { return *table.Get<TableCanvas>()->m_goAnimationPile; }

// A container 810 wide gives 0.75; anything from 1080 up gives 1, so figures are never enlarged.
float FitOf(const PileUI& stage) {
  return std::min(1.0f, stage.m_rtCardsContainer->Size().x / kDesignedWidth);
}

CardPose PoseOf(const Choreography& choreography, const Dancer& dancer, Vec2 home, float time,
                float fit) {
  // A high share means an early start. With an entrance of 1.2 seconds and 52 cards, the last card
  // starts at about 0.02 and the first at 1.2.
  const float start = choreography.entranceSeconds * (1 - dancer.Share());
  const float joined =
      Eased(Ease::InOutSine, engine::Progress(time, start, start + kFlightSeconds));
  if (joined == 0) return {home};
  CardPose pose = choreography.figure(dancer, time);
  pose.position = pose.position * fit;
  pose.scale *= fit;
  if (joined == 1) return pose;

  // Whole turns that the figure has made by the card's arrival are not the card's to catch up on.
  const float arrival = choreography.figure(dancer, start + kFlightSeconds).degrees;
  // If the figure stands at -750 degrees on arrival, that counts as -30, and a later -760 counts
  // as -40. The result differs from the figure's own angle by whole turns only, so nothing jumps
  // when the blend ends.
  pose.degrees = (pose.degrees - arrival + Wrapped(arrival)) * joined;
  pose.position = Lerp(home, pose.position, joined);
  pose.scale = engine::Lerp(1.0f, pose.scale, joined);
  pose.flip *= joined;
  return pose;
}

void Show(CardUI& card, const CardPose& pose) {
  // A back is shown the right way round, and no angle is left for the next move to unwind.
  card.SetFaceUp(std::abs(Wrapped(pose.flip)) < 90);
  // Once past 90 degrees the back is drawn, tilted by the flip less 180: a flip of 100 gives -80,
  // and 180 gives 0.
  card.object().SetRotation({.y = std::remainder(pose.flip, 180.0f), .z = Wrapped(pose.degrees)});
  card.object().SetLocalPosition(pose.position);
  card.object().SetScale(pose.scale);
}

void Burst(Object& table, Vec2 position) {
  const PileUI& stage = StageOf(table);
  Object& sparks = kit::Box(stage.object(), "sparks", {.at = position * FitOf(stage)});
  sparks.Add<engine::ParticleSystem>(
      engine::ParticleSystem::Options{.sprite = LoadSprite("kit/sparkle"),
                                      .colors = {Color::Hex(0xffd84a), Color::Hex(0xfff3b8),
                                                 Color::Hex(0xff9fb5), Color::Hex(0x9fdcff)},
                                      .burst = 36,
                                      .playOnEnable = true,
                                      .lifetime = {0.7f, kSparkleSeconds},
                                      .size = {30, 66},
                                      .endScale = 0.25f,
                                      .speed = {250, 1100},
                                      .gravity = {0, -320},
                                      .drag = 0.92f,
                                      .fadeOut = 0.4f});
  // The wait equals the longest particle lifetime above; a longer lifetime needs a longer wait, or
  // sparks vanish early.
  After(sparks, kSparkleSeconds, [&sparks] { sparks.Destroy(); });
}

}  // namespace

// Whole runs only: 52 cards make 4 and 104 make 8. Rank() and Run() divide by this, so they need
// at least one full run.
int Dancer::RunCount() const { return count / Card::kValueCount; }

engine::AnimationClip MakeClip(const Choreography& choreography) {
  engine::AnimationClip clip{.length = choreography.length};
  // The choreography is captured by value, because callers pass temporaries that are gone before
  // the clip plays.
  clip.pose = [choreography](Object& table, float time) {
    const PileUI& stage = StageOf(table);
    const engine::Transform fromWorld = stage.m_rtCardsContainer->ToWorld().Inverse();
    const float fit = FitOf(stage);
    Dancer dancer{.count = static_cast<int>(stage.cardUIs().size())};
    for (const Ref<CardUI>& card : stage.cardUIs()) {
      // Resting places are world positions, while poses are local to the container, so they are
      // converted before blending.
      const Vec2 home = fromWorld.Point(card->realUIStatus().worldPosition);
      Show(*card, PoseOf(choreography, dancer, home, time, fit));
      ++dancer.index;
    }
  };
  for (const Choreography::Sparkle& sparkle : choreography.sparkles) {
    clip.events.push_back(
        {sparkle.time, [at = sparkle.position](Object& table) { Burst(table, at); }});
  }
  return clip;
}

}  // namespace CardGame
