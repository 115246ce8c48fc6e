/*
 * Holds the figures of the win animations and the clips made from them. A figure is a pure
 * function of a card's place in the pile and the time, and it builds its pose from eased phases
 * that overlap on one timeline. MakeClip() brings the cards in from their resting places and plays
 * the result. Clip lengths and sparkle times are written separately from the phases in the
 * figures, so a change of timing has to be made in both.
 */
#include "cardgame/themes/win_clips.h"

#include <array>

#include "cardgame/rules/card.h"
#include "cardgame/themes/choreography.h"

// Every figure stays within 540 units of the middle sideways, which is all that a phone shows.
namespace CardGame {
namespace {

using engine::Lerp;
using engine::Progress;

// A float, so that dividing a rank by it gives a fraction and not an integer zero.
constexpr float kRanks = Card::kValueCount;

// Angles here are in turns, clockwise from the top.
float Sine(float turns) { return std::sin(2 * engine::kPi * turns); }
float Cosine(float turns) { return Sine(turns + 0.25f); }

// Eased progress through a stretch of the timeline. Several phases can be multiplied or added in
// one pose, as each rests at its end value once it is over.
float Phase(float time, float start, float end, Ease ease = Ease::InOutSine) {
  return Eased(ease, Progress(time, start, end));
}

// Rises from 0 to 1 and falls back again.
float Swell(float time, float start, float end) {
  // The peak is halfway: from 2.4 to 5.2 it reaches 1 at 3.8.
  return (1 - Cosine(Progress(time, start, end))) / 2;
}

// A card that points away from the centre.
CardPose OnCircle(float turns, float radius, float scale, Vec2 centre = {}) {
  // A quarter turn puts the card to the right of the centre, turned by -90 degrees so that its top
  // points outwards.
  return {centre + Vec2{Sine(turns), Cosine(turns)} * radius, -360 * turns, scale};
}

// Deals the cards into nested figures by their shares, the outermost figure first.
struct Seat {
  int figure = 0;
  float share = 0;  // How far round its figure the card sits.
};

// The shares are running totals, must rise and must end at 1. In the wheel, 52 cards split at 25,
// 42 and 52, so card 30 sits in figure 1 with a share of 5/17. Rounding the totals, not the single
// sizes, places every card exactly once. A figure that gets no cards is skipped, so the division
// never meets a zero.
template <size_t N>
Seat SeatOf(const Dancer& dancer, const std::array<float, N>& shareUpTo) {
  int first = 0;
  for (size_t figure = 0; figure < N; ++figure) {
    const int end = static_cast<int>(std::lround(shareUpTo[figure] * dancer.count));
    if (dancer.index < end)
      return {static_cast<int>(figure), static_cast<float>(dancer.index - first) / (end - first)};
    first = end;
  }
  return {static_cast<int>(N) - 1, 1};  // The last share is 1, so only a stray index gets here.
}

CardPose Wheel(const Dancer& dancer, float time) {
  constexpr std::array kRadii{420.0f, 268.0f, 124.0f};
  constexpr std::array kTurnsPerSecond{0.13f, -0.2f, 0.3f};
  const auto [ring, share] = SeatOf(dancer, std::array{0.48f, 0.81f, 1.0f});

  // Adds up to 2.5 seconds' worth of turning, so each ring speeds up in its own direction as the
  // wheel closes.
  const float spinUp = Phase(time, 4.2f, 5.6f, Ease::InCubic);
  const float turns = share + kTurnsPerSecond[ring] * (time + 2.5f * spinUp);
  // Six lobes, taken from the card's present angle and not its seat: the petals stand still while
  // the cards travel through them.
  const float petals = Swell(time, 2.4f, 5.2f) * Sine(6 * turns);
  // InBack dips below zero first, so the rings widen a little before they close to a tenth of
  // their radius.
  const float closed = Phase(time, 4.8f, 5.6f, Ease::InBack);

  CardPose pose = OnCircle(turns, kRadii[ring] * (1 + 0.11f * petals) * (1 - 0.9f * closed),
                           (0.76f - 0.06f * ring) * (1 + 0.1f * petals));
  // The inner ring turns over first, at 1.9, and the outer one last, at 2.34. A full 360 brings
  // the faces back.
  const float ripple = 1.9f + 0.22f * (2 - ring);
  pose.flip = 360 * Phase(time, ripple, ripple + 0.9f);
  return pose;
}

CardPose Spiral(const Dancer& dancer, float time) {
  constexpr int kArms = 4;
  // Square roots space the cards evenly along the line.
  const float outwards = std::sqrt(0.02f + dancer.Share());
  // While this is 0 the cards form one line; at 1 they form four arms.
  const float split = Phase(time, 2.5f, 3.7f);
  const float woundIn = Phase(time, 4.7f, 5.8f, Ease::InCubic);

  // Neighbours in the pile go to different arms, at 0, 0.25, 0.5 and 0.75 of a turn.
  const float arm = static_cast<float>(dancer.index % kArms) / kArms;
  const float winding = Lerp(3.3f, 0.75f, split) + 0.8f * woundIn;
  // Subtracting 0.7 makes that distance the pivot: cards there hold still while the spiral
  // loosens, and those inside and outside it swing opposite ways.
  const float turns = winding * (outwards - 0.7f) + arm * split - 0.24f * time - 0.6f * woundIn;
  return OnCircle(turns, 450 * outwards * (1 - 0.92f * woundIn), Lerp(0.4f, 0.8f, outwards));
}

// Starts at the notch on top and runs clockwise; half a turn is the tip. Adding 2.5 centres the
// outline vertically, with the notch at about 0.47 and the tip at about -0.91.
Vec2 HeartPoint(float turns) {
  const float across = Sine(turns);
  const float up =
      13 * Cosine(turns) - 5 * Cosine(2 * turns) - 2 * Cosine(3 * turns) - Cosine(4 * turns);
  return {across * across * across, (up + 2.5f) / 16};
}

// The same outline, two units wide, but walked at an even pace.
Vec2 AlongHeart(float share) {
  constexpr int kSteps = 200;
  // Running length of the outline after each step, worked out once on the first call. Equal steps
  // of HeartPoint() are not equally long, and cards spaced by them would bunch up.
  static const auto kDistances = [] {
    std::array<float, kSteps + 1> distances{};
    for (int i = 1; i <= kSteps; ++i) {
      distances[i] = distances[i - 1] +
                     Distance(HeartPoint((i - 1.0f) / kSteps), HeartPoint(1.0f * i / kSteps));
    }
    return distances;
  }();
  // Dropping the whole part lets a share pass 1 or go negative as the cards stream: -0.2 becomes
  // 0.8.
  const float distance = (share - std::floor(share)) * kDistances.back();
  // The search leaves out the first entry and can return the last, so both next and the entry
  // before it exist. Halfway between entries 50 and 51 gives 50.5 / 200.
  const auto next = std::lower_bound(kDistances.begin() + 1, kDistances.end() - 1, distance);
  return HeartPoint((next - kDistances.begin() - 1 + Progress(distance, *(next - 1), *next)) /
                    kSteps);
}

constexpr float kFirstBeat = 2;
constexpr float kBeatSeconds = 0.9f;

CardPose Heart(const Dancer& dancer, float time) {
  const auto [heart, share] = SeatOf(dancer, std::array{0.62f, 1.0f});
  const bool outer = heart == 0;

  // The clamp keeps the heart at rest before the first beat. The outer heart beats 0.06 seconds
  // after the inner one.
  const float sinceBeat =
      std::fmod(std::max(time - kFirstBeat - (outer ? 0.06f : 0), 0.0f), kBeatSeconds);
  // A strong thump that peaks at 0.13 and one of 60 percent at 0.4; the rest of the 0.9 seconds is
  // still.
  const float beat = Swell(sinceBeat, 0, 0.26f) + 0.6f * Swell(sinceBeat, 0.24f, 0.56f);
  // The opposite signs make the two hearts stream in opposite directions.
  const Vec2 point = AlongHeart(share + (outer ? 0.06f : -0.09f) * time);
  return {point * (outer ? 440 : 240) * (1 + 0.08f * beat) + Vec2{0, outer ? 0.0f : -14.0f},
          -24 * point.x, (outer ? 0.74f : 0.58f) * (1 + 0.1f * beat)};
}

CardPose Wave(const Dancer& dancer, float time) {
  constexpr Vec2 kCell{78, 118};
  // Columns run from -6 to 6 by rank. With four runs the rows go from 1.5 down to -1.5, the first
  // run on top.
  const float column = dancer.Rank() - (kRanks - 1) / 2;
  const float row = (dancer.RunCount() - 1) / 2.0f - dancer.Run();

  const float wind = Phase(time, 0.8f, 2.0f);
  // One wave spans ten columns and moves right by six columns a second.
  const float wave = column / 10 - row / 22 - 0.6f * time;
  CardPose pose{Vec2{column, row} * kCell + Vec2{0, 74 * wind * Sine(wave)},
                24 * wind * Cosine(wave), 0.7f + 0.05f * wind * Sine(wave + 0.1f)};

  // Over from one corner, and back again from the middle.
  const float sweep = 2.7f + 0.055f * (column - row);
  // Rows are scaled by the cell's shape, so that the ring is a circle on the screen.
  const float ring = 4.0f + 0.1f * std::hypot(column, row * kCell.y / kCell.x);
  pose.flip = 180 * (Phase(time, sweep, sweep + 0.45f) + Phase(time, ring, ring + 0.45f));
  return pose;
}

// Rockets four apart form a pair, such as 0 and 4. The first four also get a sparkle in
// FireworksClip().
constexpr std::array<Vec2, 8> kRocketTargets{{{-240, 380},
                                              {250, 120},
                                              {-200, -120},
                                              {220, 500},
                                              {-30, 200},
                                              {240, -160},
                                              {-260, 120},
                                              {30, 470}}};
constexpr float kRiseSeconds = 0.45f;
constexpr float kBurstSeconds = 1.15f;
constexpr float kFinale = 4.7f;
constexpr Vec2 kLaunchPad{0, -560};
constexpr Vec2 kFinaleCentre{0, 90};

// Rockets go up in pairs, so four runs fill the same time as eight.
constexpr int kSalvos = 4;
// Rocket 0 bursts at 1.5, its partner 4 at 1.75, and the last one at 3.4. That one has burnt out
// by 4.55, ahead of the finale at 4.7.
float BurstTime(int rocket) {
  return 1.5f + 0.55f * (rocket % kSalvos) + 0.25f * (rocket / kSalvos);
}

CardPose Rocket(const Dancer& dancer, float time) {
  // More than eight runs share the targets and times from the start of the list.
  const int rocket = dancer.Run() % kRocketTargets.size();
  const Vec2 target = kRocketTargets[rocket];
  const float age = time - BurstTime(rocket);
  if (age < 0) {
    // The lower cards trail behind the King.
    const float lag = 0.16f * (1 - dancer.Rank() / kRanks);
    // A King leaves about 0.44 seconds before the burst and an Ace 0.29, yet all arrive together
    // at age 0.
    const float risen = Phase(age, lag - kRiseSeconds, 0, Ease::OutQuad);
    const Vec2 pad = kLaunchPad + Vec2{112 * (dancer.Run() - (dancer.RunCount() - 1) / 2.0f), 0};
    return {Lerp(pad, target, risen), 0, Lerp(0.9f, 0.4f, risen)};
  }
  // At age 0 the radius is 0 and the scale 0.4, just where the climb ended, so the burst continues
  // from it without a jump in place or size.
  const float opened = Phase(age, 0, 0.7f, Ease::OutCubic);
  const float burntOut = Phase(age, 0.6f, kBurstSeconds, Ease::InQuad);
  return OnCircle(dancer.Rank() / kRanks + 0.1f * age, 200 * opened + 30 * age,
                  Lerp(0.4f, 0.8f, opened) * (1 - burntOut), target - Vec2{0, 90 * age * age});
}

CardPose Fireworks(const Dancer& dancer, float time) {
  if (time < kFinale) return Rocket(dancer, time);
  // Thirteen rays, the runs one behind the other on each.
  const float age = time - kFinale;
  const float outwards = (dancer.Run() + 1.0f) / dancer.RunCount();
  const float opened = Phase(age, 0, 1.0f, Ease::OutQuart);
  // Outer cards turn faster than inner ones, which bends the rays.
  return OnCircle(dancer.Rank() / kRanks + 0.07f * age * outwards,
                  Lerp(70.0f, 455.0f, outwards) * opened, Lerp(0.36f, 0.9f, outwards) * opened,
                  kFinaleCentre - Vec2{0, 30 * age * age});
}

}  // namespace

engine::AnimationClip WheelClip() {
  // Ends with the spin-up and the closing in Wheel(). A sparkle without a position is at the
  // centre.
  return MakeClip({.length = 5.6f,
                   .entranceSeconds = 1.2f,
                   .figure = Wheel,
                   .sparkles = {{1.8f}, {3.8f}, {5.5f}}});
}

engine::AnimationClip SpiralClip() {
  // The length matches the end of the winding-in in Spiral().
  return MakeClip({.length = 5.8f,
                   .entranceSeconds = 1.4f,
                   .figure = Spiral,
                   .sparkles = {{1.9f}, {3.3f}, {5.7f}}});
}

engine::AnimationClip HeartClip() {
  constexpr int kBeats = 4;
  Choreography heart{
      .length = kFirstBeat + kBeats * kBeatSeconds, .entranceSeconds = 1.3f, .figure = Heart};
  // One sparkle at the start of each of the inner heart's beats: 2, 2.9, 3.8 and 4.7.
  for (int beat = 0; beat < kBeats; ++beat)
    heart.sparkles.push_back({kFirstBeat + beat * kBeatSeconds});
  return MakeClip(heart);
}

engine::AnimationClip WaveClip() {
  return MakeClip({.length = 5.8f, .entranceSeconds = 1.2f, .figure = Wave, .sparkles = {{4.1f}}});
}

engine::AnimationClip FireworksClip() {
  // The last card starts at 0.45 and flies for 0.55 seconds, so all are on the pad at 1.0, just
  // before the first rocket leaves.
  Choreography fireworks{.length = kFinale + 1.6f, .entranceSeconds = 0.45f, .figure = Fireworks};
  // Only for the rockets that a table of four runs also has.
  for (int rocket = 0; rocket < kSalvos; ++rocket)
    fireworks.sparkles.push_back({BurstTime(rocket), kRocketTargets[rocket]});
  fireworks.sparkles.push_back({kFinale, kFinaleCentre});
  fireworks.sparkles.push_back({kFinale + 0.3f, kFinaleCentre});
  return MakeClip(fireworks);
}

}  // namespace CardGame
