/*
 * Builds the spin button already collapsed, with a zero-width root and inactive content, which is
 * the state Disappear(false) leaves. ButtonSpin opens it later. The wheel picture carries the
 * animator whose attention clip ButtonSpin starts and stops.
 */
#include <cmath>
#include <numbers>

#include "features/guide/guide_button.h"
#include "features/lucky_spin/button_spin.h"
#include "features/lucky_spin/lucky_spin_dialog.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

// The wheel gives a quarter turn and settles, so the clip ends where it began.
engine::AnimationClip Turn() {
  constexpr float kLength = 1.2f;
  return {.length = kLength, .pose = [](Object& picture, float time) {
            // The squared sine rises and falls once over the clip: 0 degrees at the start, -45 at
            // 0.3 seconds, -90 at 0.6 and 0 again at 1.2.
            const float phase = std::numbers::pi_v<float> * time / kLength;
            picture.SetRotation({.z = -90 * std::sin(phase) * std::sin(phase)});
          }};
}

}  // namespace

Object& BuildButtonSpin(Object& parent, ButtonSpin::Position position) {
  const Vec2 size = ButtonSpin::FullSize(position);
  const bool home = position == ButtonSpin::Position::Home;
  Object& root = kit::Box(parent, "ButtonSpin", {.size = {0, size.y}});
  auto& button = root.Add<ButtonSpin>();
  button.position = position;
  button.m_buttonContent = kit::BareButton(root, "buttonContent", {.size = size});
  button.m_buttonContent->object().SetActive(false);
  // The same tag that LuckySpinDialog::IsGuideWorking asks about, which ties the guide to this
  // button.
  button.m_buttonContent->object().Add<GuideButton>().guideTag = LuckySpinDialog::kGuideTag;
  Object& face = kit::FaceOf(*button.m_buttonContent);
  Image& wheel = kit::Picture(face, "wheel",
                              {.at = {0, home ? 30.0f : 16.0f},
                               .size = home ? Vec2{190, 190} : Vec2{146, 146},
                               .name = "picture"});
  button.m_animator = wheel.object().Add<engine::Animator>();
  button.m_animator->AddState(ButtonSpin::kAttentionState, Turn());
  kit::Tag(face, "textSpin", {.at = {0, home ? -84.0f : -58.0f}, .term = "Spin"});
  return root;
}
