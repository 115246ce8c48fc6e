/*
 * Builds the reward chest and the three clips that animate it. Each clip poses named parts under
 * the root as a function of time, so the names given in BuildResultChest must match those looked
 * up by Part. Events on the appear and turn clips call ResultChestComponent, which starts the
 * following state. The number of knocks sets both the length of the turn clip and the highest
 * count it reports.
 */
#include <cmath>
#include <numbers>

#include "game/win/result_chest.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
using engine::AnimationClip;
using engine::Progress;

constexpr float kAppearSeconds = 0.9f;
constexpr float kKnockSeconds = 0.32f;
constexpr float kWaitSeconds = 1.6f;

ResultChestComponent& ChestOf(Object& root) { return *root.Get<ResultChestComponent>(); }
// Dereferences the result at once, so the name has to exist below the root.
Object& Part(Object& root, std::string_view name) { return *root.FindDescendant(name); }

// Both pictures lie in the same box and exactly one is active.
void ShowOpen(Object& root, bool open) {
  Part(root, "closed").SetActive(!open);
  Part(root, "open").SetActive(open);
}

// Drops in from above, bounces and settles.
AnimationClip AppearClip() {
  return {.length = kAppearSeconds,
          .pose =
              [](Object& root, float time) {
                const float t = Progress(time, 0, kAppearSeconds);
                // Squared, so the fall starts fast and slows down: halfway through the clip a
                // quarter of the 600 is left, 150.
                const float drop = (1 - t) * (1 - t);
                Object& box = Part(root, "box");
                box.SetLocalPosition({0, 600 * drop});
                // Grows from 0.4 to full size by t = 0.625, well before the chest has come to
                // rest.
                box.SetScale(0.4f + 0.6f * std::min(1.0f, t * 1.6f));
                ShowOpen(root, false);
              },
          .events = {{kAppearSeconds, [](Object& root) { ChestOf(root).AppearOverCallBack(); }}}};
}

// Each knock squashes the chest and raises the count; the last one throws it open.
AnimationClip TurnClip(int knocks) {
  // One slot more than there are knocks, to show the open chest: 6 knocks give 7 x 0.32 = 2.24
  // seconds.
  const float length = kKnockSeconds * static_cast<float>(knocks + 1);
  AnimationClip clip{.length = length, .pose = [knocks](Object& root, float time) {
                       // Runs from 0 to 1 within each knock, so every slot repeats the same
                       // movement.
                       const float phase = std::fmod(time, kKnockSeconds) / kKnockSeconds;
                       const float squash = std::sin(phase * std::numbers::pi_v<float>) * 0.12f;
                       Object& box = Part(root, "box");
                       box.SetLocalPosition({0, 0});
                       // Widens as much as it flattens: at mid-knock the scale is 1.12 by 0.88.
                       box.SetScale({1 + squash, 1 - squash});
                       box.SetRotation({0, 0, 6 * std::sin(phase * 2 * std::numbers::pi_v<float>)});
                       // With 6 knocks the lid opens at 1.92 seconds, after the last count at
                       // 1.76.
                       const bool open = time >= kKnockSeconds * static_cast<float>(knocks);
                       ShowOpen(root, open);
                       Part(root, "coins").SetScale(1 + squash * 2);
                     }};
  for (int knock = 1; knock <= knocks; ++knock) {
    // Fires in the middle of the slot, where the squash is greatest: 0.16 seconds for the first
    // knock, 0.48 for the second. The text thus changes on the hit.
    clip.events.push_back({kKnockSeconds * static_cast<float>(knock) - kKnockSeconds / 2,
                           [knock](Object& root) { ChestOf(root).ScaleNumberCallBack(knock); }});
  }
  // Ends the clip's sequence. With no knocks the loop adds nothing and this is the only event.
  clip.events.push_back({length, [](Object& root) { ChestOf(root).ScaleNumberCallBack(-1); }});
  return clip;
}

AnimationClip WaitingClip() {
  return {.length = kWaitSeconds, .loop = true, .pose = [](Object& root, float time) {
            // One whole sine wave per loop, zero at both ends, so the repeat shows no jump.
            const float wave = std::sin(time / kWaitSeconds * 2 * std::numbers::pi_v<float>);
            Object& box = Part(root, "box");
            // Rotation and scale are reset because the turn clip changes both and this clip moves
            // only the height.
            box.SetRotation({});
            box.SetScale(1);
            box.SetLocalPosition({0, 10 * wave});
            ShowOpen(root, true);
          }};
}

}  // namespace

// Knocks should not be negative, as the turn clip's length comes from it.
ResultChestComponent& BuildResultChest(Object& parent, Vec2 at, int knocks) {
  Object& root = kit::Box(parent, "resultChest", {.at = at, .size = {560, 560}});
  kit::Shine(root, {.size = {640, 640}}, color::Sun);
  Object& box = kit::Box(root, "box", {.size = {420, 420}});
  kit::Picture(box, "chest_closed", {.size = {400, 400}, .name = "closed"});
  kit::Picture(box, "chest_open", {.size = {400, 400}, .name = "open"});

  Object& coins = kit::Row(root, "coins", {.at = {0, -250}, .size = {460, 110}, .spacing = 8});
  kit::Picture(coins, "coin", {.size = {88, 88}});
  auto& chest = root.Add<ResultChestComponent>();
  chest.m_textRewardCount = kit::Label(coins, "textRewardCount",
                                       {.size = {260, 110},
                                        .fontSize = 84,
                                        .color = color::Sun,
                                        .lettering = kit::Lettering::Outlined,
                                        .align = kit::Align::Left});

  auto& animator = root.Add<engine::Animator>();
  // The state names are the ones the component plays, so clips and component must keep using the
  // same constants.
  animator.AddState(ResultChestComponent::kAppearState, AppearClip());
  animator.AddState(ResultChestComponent::kTurnState, TurnClip(knocks));
  animator.AddState(ResultChestComponent::kWaitingState, WaitingClip());
  chest.m_animator = animator;
  return chest;
}
