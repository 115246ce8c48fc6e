/*
 * Builds the object tree of the watch-video button for either position and hands its parts to
 * ButtonWatchVideo. One button carries two faces, ready and cooling, and ShowButton switches
 * between them. The animator sits on the ready picture alone, so the wiggle moves neither the
 * reward tag nor the red hint.
 */
#include <cmath>
#include <numbers>

#include "ads/widgets/button_watch_video.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

using Position = ButtonWatchVideo::Position;

// A hop and a wiggle that die away, so the clip ends where it began.
engine::AnimationClip Wiggle() {
  constexpr float kLength = 0.9f;
  return {.length = kLength, .pose = [](Object& picture, float time) {
            // The phase runs from 0 to pi over the clip, so both sines are zero at each end. A
            // quarter of the way in, the rotation is about -7; halfway it is back at 0 while the
            // scale peaks at 1.12.
            const float phase = std::numbers::pi_v<float> * time / kLength;
            picture.SetRotation({.z = 10 * std::sin(phase) * std::sin(6 * phase)});
            picture.SetScale(1 + 0.12f * std::sin(phase));
          }};
}

}  // namespace

Object& BuildButtonWatchVideo(Object& parent, Position position) {
  const Vec2 size = ButtonWatchVideo::FullSize(position);
  const bool home = position == Position::Home;
  const kit::PictureOptions picture{.at = {0, home ? 30.0f : 16.0f},
                                    .size = home ? Vec2{196, 196} : Vec2{148, 148},
                                    .name = "picture"};
  const Vec2 tag{0, home ? -84.0f : -58.0f};

  // The root starts with no width, which is the state SetGrowth leaves at zero; the content below
  // has its full size and is scaled instead.
  Object& root = kit::Box(parent, "ButtonWatchVideo", {.size = {0, size.y}});
  auto& button = root.Add<ButtonWatchVideo>();
  button.position = position;
  button.m_buttonContent = kit::BareButton(root, "buttonContent", {.size = size});
  // Inactive to match m_isShown, which starts as false.
  button.m_buttonContent->object().SetActive(false);
  Object& face = kit::FaceOf(*button.m_buttonContent);

  Object& ready = kit::Fill(face, "goWatchVideoEnable");
  button.m_goWatchVideoEnable = ready;
  button.m_animator =
      kit::Picture(ready, "ads/watch_video", picture).object().Add<engine::Animator>();
  button.m_animator->AddState(ButtonWatchVideo::kAttentionState, Wiggle());
  button.m_textReward = kit::Tag(ready, "textReward", {.at = tag});
  button.m_goRedHint = kit::Badge(ready, "goRedHint", {}, {-18, home ? -36.0f : -16.0f});

  Object& cooling = kit::Fill(face, "goWatchVideoDisable");
  button.m_goWatchVideoDisable = cooling;
  kit::Picture(cooling, "ads/watch_video_resting", picture);
  button.m_textCountdown =
      kit::Tag(cooling, "textCountdown", {.at = tag, .color = kit::color::Navy});
  return root;
}
