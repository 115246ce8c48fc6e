/*
 * Lifts a star off the mode button, lets it hang enlarged for a moment, then drops it into the
 * chest button and reports back. Show hands the callback and the landing point to the dialog,
 * Start waits briefly, and Move runs twice, with m_nMoveStep choosing between the rise and the
 * flight. The callback runs last, once the dialog has been told to close.
 */
#include "features/star_chest/star_fly_to_chest_dialog.h"

#include "engine/core/random.h"
#include "features/star_chest/button_star_chest.h"
#include "game/menus/button_mode.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"

namespace {

constexpr float kFirstMove = 0.3f;
constexpr float kRiseSeconds = 0.3f;
// Local units, scaled by a random 0.5 to 0.7 in Move, so the star climbs 40 to 56.
constexpr float kRise = 80;
constexpr float kRiseScale = 2.7f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyDelay = 0.1f;

float Between(float low, float high) { return engine::Random::Shared().Range(low, high); }

}  // namespace

void StarFlyToChestDialog::Show(Action finishedCallback) {
  OpenDialog<StarFlyToChestDialog>(UIDialogName::StarFlyToBoxDialog,
                                   [&](StarFlyToChestDialog& dialog) {
                                     // The lambda holds the parameter by reference, so it has to
                                     // run before Show returns. Without a chest button the landing
                                     // point keeps its default value.
                                     dialog.m_finishedCallback = std::move(finishedCallback);
                                     if (ButtonStarChest* chest = ButtonStarChest::S())
                                       dialog.m_vec3StarPos = chest->GetPositionOfStar();
                                   });
}

void StarFlyToChestDialog::Start() {
  m_nMoveStep = 0;
  m_nMoveOverStarCount = 0;
  m_imageStar->SetActive(false);
  After(kFirstMove, [this] { Move(); });
}

void StarFlyToChestDialog::Move() {
  Object& star = *m_imageStar;
  star.SetActive(true);
  if (m_nMoveStep == 0) {
    // The world position has to be set first, because the local position read next is the base of
    // the rise. Without a mode button the star rises from where it was laid out.
    if (const Ref<ButtonMode> mode = ButtonMode::S())
      star.SetWorldPosition(mode->m_imageIcon->object().WorldPosition());
    const Vec2 rest = star.LocalPosition();
    tween::MoveLocal(star, {0, rest.y + Between(0.5f, 0.7f) * kRise}, kRiseSeconds)
        .SetEase(Ease::OutBack);
    tween::Rotate(star, {}, kRiseSeconds);
    // The three tweens last equally long, so this one alone carries the completion that starts the
    // second step. The peak scale lies between 2.16 and 2.43.
    tween::Scale(star, kRiseScale * Between(0.8f, 0.9f), kRiseSeconds)
        .SetOwner(*this)
        .OnComplete([this] {
          const float punch = Between(0.1f, 0.2f);
          tween::PunchScale(*m_imageStar, {punch, punch}, 0.02f, 10);
          if (++m_nMoveOverStarCount < m_nStarCount) return;
          m_nMoveStep = 1;
          Move();
        });
    return;
  }
  tween::Move(star, m_vec3StarPos, kFlySeconds).SetEase(Ease::InBack).SetDelay(kFlyDelay);
  tween::Rotate(star, {}, kFlySeconds).SetDelay(kFlyDelay);
  tween::Scale(star, 1, kFlySeconds).SetDelay(kFlyDelay).SetOwner(*this).OnComplete([this] {
    m_imageStar->SetActive(false);
    const auto done = [this] {
      // Moved into a local first, so that the callback no longer depends on the dialog once that
      // is closed.
      Action callback = std::move(m_finishedCallback);
      UIMgr::S().CloseUIDialog(UIDialogName::StarFlyToBoxDialog);
      if (callback) callback();
    };
    if (ButtonStarChest* chest = ButtonStarChest::S()) return chest->AddStars(Guard(done), 1);
    done();
  });
}

Object& BuildStarFlyToChestDialog(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .showsBeneath = true});
  auto& dialog = root.Add<StarFlyToChestDialog>();
  // The picture and the shine are children of this box, so tweening the box moves, turns and
  // scales both together.
  Object& star = kit::Box(root, "imageStar", {.size = {110, 110}});
  kit::Picture(star, "star", {.size = {110, 110}});
  kit::Shine(star, {.size = {200, 200}});
  dialog.m_imageStar = star;
  return root;
}
