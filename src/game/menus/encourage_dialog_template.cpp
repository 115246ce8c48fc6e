/*
 * Builds the praise pop-up and the clip that moves it. BuildEncourageDialog puts the component and
 * the animator on the same root, and registers the clip under EncourageDialog::kState, the name by
 * which the component asks for its length.
 */
#include <algorithm>

#include "game/menus/encourage_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
// EncourageDialog::Start closes the pop-up after this length, so it sets how long the praise
// stays.
constexpr float kLife = 1.8f;
constexpr float kGrow = 0.3f;
constexpr float kFade = 0.4f;

// Springs up, holds, and fades.
engine::AnimationClip PopClip() {
  // The pose looks up "banner" by name on every call and dereferences it, so the name must match
  // the box built below.
  return {.length = kLife, .pose = [](Object& root, float time) {
            Object& banner = *root.FindDescendant("banner");
            const float grow = engine::Progress(time, 0, kGrow);
            // With grow at 0.5 the scale is 0.4 + 0.3 + 0.12 = 0.82; at 1 the sine is about zero
            // and the scale is 1.
            banner.SetScale(0.4f + 0.6f * grow + 0.12f * std::sin(grow * 3.14159f));
            banner.SetOpacity(1 - engine::Progress(time, kLife - kFade, kLife));
          }};
}

Object& AddWordsPicture(Object& banner, const char* name, const char* picture) {
  Object& words = kit::Picture(banner, picture, {.size = {200, 200}, .name = name}).object();
  // Hidden until EncourageDialog::Start finds no text and picks one of the two pictures.
  words.SetActive(false);
  return words;
}

}  // namespace

Object& BuildEncourageDialog(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .blocksTouches = false});
  auto& encourage = root.Add<EncourageDialog>();
  Object& banner = kit::Box(root, "banner", {.at = {0, 200}, .size = {900, 300}});
  kit::Shine(banner, {.size = {600, 600}}, color::Sun);
  kit::Picture(banner, "star", {.at = {-330, 20}, .size = {140, 140}});
  kit::Picture(banner, "star", {.at = {330, 20}, .size = {140, 140}});
  encourage.m_text = kit::Label(banner, "text",
                                {.size = {560, 200},
                                 .fontSize = kit::font::Hero,
                                 .color = color::Sun,
                                 .lettering = kit::Lettering::Outlined});
  encourage.m_goTextPicFirst = AddWordsPicture(banner, "goTextPicFirst", "medal");
  encourage.m_goTextPic = AddWordsPicture(banner, "goTextPic", "crown");
  auto& animator = root.Add<engine::Animator>();
  animator.AddState(EncourageDialog::kState, PopClip());
  encourage.m_animator = animator;
  return root;
}
