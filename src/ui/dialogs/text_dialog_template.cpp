/*
 * Builds the bubble's object tree and the three clips that open, fold and close it. A clip scales
 * the bubble and at its end calls a method of TextDialogFrame, which passes the event to
 * TextDialog. The animator and the frame component therefore both sit on the bubble, while the
 * dialog component sits on the root.
 */
#include "ui/dialogs/text_dialog.h"
#include "ui/kit/kit.h"

namespace {

constexpr const char* kAppearState = "Appear";
constexpr float kUnfoldSeconds = 0.25f;
constexpr float kFoldSeconds = 0.15f;

// Makes a clip that scales from one size to another and calls `atEnd` at its last moment.
// `seconds` must not be zero, as the pose divides by it.
engine::AnimationClip ScaleClip(Vec2 from, Vec2 to, float seconds, Ease ease,
                                void (TextDialogFrame::*atEnd)()) {
  const auto pose = [=](Object& bubble, float time) {
    // Halfway through the 0.15 s fold, InQuad turns 0.5 into 0.25, so the height is 0.75 while the
    // width stays 1.
    bubble.SetScale(engine::Lerp(from, to, engine::Eased(ease, time / seconds)));
  };
  // The frame component is looked up when the event fires, so it may be added to the bubble after
  // the clips.
  const auto raise = [atEnd](Object& bubble) { (*bubble.Get<TextDialogFrame>().*atEnd)(); };
  return {.length = seconds, .pose = pose, .events = {{seconds, raise}}};
}

engine::Animator& AddClips(Object& bubble) {
  constexpr Vec2 kOpen{1, 1}, kFolded{1, 0};
  auto& animator = bubble.Add<engine::Animator>();
  animator.AddState(kAppearState, ScaleClip(kFolded, kOpen, kUnfoldSeconds, Ease::OutBack,
                                            &TextDialogFrame::FrameEventAppearFinished));
  // The last argument names the state that follows: after folding, the bubble unfolds again. The
  // collapse event comes between the two, which is when the text is swapped.
  animator.AddState(TextDialog::kSwitchState,
                    ScaleClip(kOpen, kFolded, kFoldSeconds, Ease::InQuad,
                              &TextDialogFrame::FrameEventCollapseFinished),
                    kAppearState);
  // Closing scales both axes to zero and names no state to follow.
  animator.AddState(TextDialog::kCloseState,
                    ScaleClip(kOpen, {}, kFoldSeconds, Ease::InQuad,
                              &TextDialogFrame::FrameEventDisappearFinished));
  return animator;
}

}  // namespace

Object& BuildTextDialog(Object& parent) {
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear});
  // The darkening is an Image on the root itself because TextDialog::Reload switches that Image on
  // or off for each text.
  root.Add<Image>().SetColor(kit::color::Scrim);
  auto& dialog = root.Add<TextDialog>();
  dialog.m_rtContainer = kit::Fill(root, "rtContainer", {.top = 380, .bottom = 380});

  Object& bubble = kit::Panel(*dialog.m_rtContainer, "textDialogFrame",
                              {.size = {980, 270}, .color = kit::color::Frame, .radius = 52})
                       .object();
  kit::Panel(bubble, "paper", {.size = {956, 246}, .color = kit::color::Paper, .radius = 42});
  kit::Picture(bubble, "cards", {.at = {32, 0}, .size = {190, 190}, .anchor = anchor::Left});
  dialog.m_text = kit::Label(
      bubble, "text", {.at = {85, 0}, .size = {640, 210}, .align = kit::Align::Left, .wrap = true});
  // It must share the label's object, since it fetches the Text from its own object and the dialog
  // finds it through m_text.
  dialog.m_text->object().Add<UITextTypeWriter>();
  dialog.m_imageJt = kit::Icon(bubble, "down",
                               {.at = {-30, 24},
                                .size = {52, 52},
                                .anchor = anchor::BottomRight,
                                .color = kit::color::Ribbon,
                                .name = "imageJt"});
  // Fills the bubble and not the root, so taps beside the bubble do not reach this button.
  dialog.m_mainPanelButton = kit::Fill(bubble, "mainPanelButton").Add<Button>();
  dialog.m_textDialogFrame = bubble.Add<TextDialogFrame>();
  dialog.m_animator = AddClips(bubble);
  return root;
}
