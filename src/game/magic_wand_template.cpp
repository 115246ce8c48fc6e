/*
 * Builds the wand's dialog and its effect on the table, and plays the swing. The dialog builder
 * hands its buttons and texts to MagicWandDialog, which decides at Start which of them to show.
 * The effect builder nests the wand in a spot that MagicWandEffect moves into place, and the
 * swing's callbacks drive the sound, the report to the table and the end of the effect.
 */
#include "features/guide/guide_button.h"
#include "game/magic_wand_dialog.h"
#include "game/magic_wand_effect.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace font = kit::font;
namespace space = kit::space;

constexpr float kWandSize = 300;

}  // namespace

Object& BuildMagicWandDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Magic Wand", .height = 1000});
  auto& wand = dialog.root.Add<MagicWandDialog>();
  wand.m_textTitle = dialog.title;
  Object& column = kit::Column(dialog.body, "content",
                               {.at = {0, -space::Gap}, .size = {760, 620}, .anchor = anchor::Top});
  Object& picture = kit::Box(column, "picture", {.size = {kWandSize, kWandSize}});
  kit::Shine(picture, {.size = {kWandSize + 60, kWandSize + 60}});
  kit::Picture(picture, "wand", {.size = {kWandSize - 40, kWandSize - 40}});
  // Returns the box around the label, so that the dialog can hide a whole explanation with one
  // call.
  const auto explain = [&](const char* name, const char* term) {
    Object& text = kit::Box(column, name, {.size = {760, 170}});
    kit::Label(text, "text",
               {.term = term, .fontSize = font::Body, .color = color::Ink, .wrap = true});
    return Ref<Object>(text);
  };
  // The index matters: the dialog shows 0 for a voluntary use and 1 for a stuck deal.
  wand.m_goFail[0] =
      explain("goFail0", "The wand gathers a whole run of one suit and collects it.");
  wand.m_goFail[1] =
      explain("goFail1", "Stuck? The wand gathers a whole run of one suit and collects it.");

  wand.m_buttonUse = kit::Button(
      dialog.actions, "buttonUse",
      {.size = {420, space::ButtonHeight}, .label = "Use", .style = kit::Primary, .icon = "wand"});
  wand.m_buttonUse->object().Add<GuideButton>().guideTag = "Magic";
  wand.m_buttonVideo = kit::Button(
      dialog.actions, "buttonVideo",
      {.size = {420, space::ButtonHeight}, .label = "Free", .style = kit::Primary, .video = true});
  // Shown alone, and wide enough for its caption beside the price.
  auto& coin = kit::Button(dialog.actions, "buttonCoin",
                           {.size = {520, space::ButtonHeight},
                            .label = "Use",
                            .style = kit::Golden,
                            .price = MagicWandDialog::kPirce});
  wand.m_buttonCoin = coin;
  // Start writes the price into this text again, from the same kPirce.
  wand.m_coinNumText = kit::PriceOf(coin);
  wand.m_buttonClose = dialog.close;
  return dialog.root;
}

// The wand swings in over the run, knocks twice with a burst of sparkles and fades away.
namespace {

constexpr float kSwingSeconds = 0.45f;
constexpr float kKnockSeconds = 0.12f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

// The swing takes 0.45 seconds and the first knock falls 0.12 later, at 0.57. Back and forth again
// puts the second at 0.81, and after the fade the end comes at 1.11. Both knocks play the sound,
// but the table hears only the first.
void MagicWandBehaviour::Start() {
  Object& wand = object();
  wand.SetRotation({.z = 60});
  wand.SetScale(0.4f);
  Sequence(*this)
      .Append(tween::Rotate(wand, {.z = -25}, kSwingSeconds).SetEase(Ease::OutBack))
      .Join(tween::Scale(wand, 1, kSwingSeconds))
      .Append(tween::Rotate(wand, {.z = 5}, kKnockSeconds))
      .AppendCallback([this] { OnMagicWandKnock(); })
      .Append(tween::Rotate(wand, {.z = -15}, kKnockSeconds))
      .Append(tween::Rotate(wand, {.z = 5}, kKnockSeconds))
      .AppendCallback([this] { OnMagicWandKnock(); })
      .Append(tween::Fade(wand, 0, kFadeSeconds))
      .AppendCallback([this] { OnMagicWandOver(); });
}

Object& BuildMagicWandEffect(Object& parent) {
  // A clear backdrop that lets touches through, so the table stays visible and usable under the
  // wand.
  Object& root = kit::Overlay(
      parent,
      {.layer = engine::SortingLayer::TopLayer, .scrim = engine::kClear, .blocksTouches = false});
  root.SetName("MagicWandEffect");
  auto& effect = root.Add<MagicWandEffect>();
  // MagicWandEffect moves this spot to the target; the wand is its child and keeps its offset from
  // it, while turning and scaling on its own.
  Object& spot = kit::Box(root, "goEffect", {.size = {kWandSize, kWandSize}});
  effect.m_goEffect = spot;
  kit::Shine(spot, {.size = {kWandSize, kWandSize}}, color::Sun);
  Object& wand = kit::Box(spot, "magicWand", {.at = {120, 140}, .size = {kWandSize, kWandSize}});
  kit::Picture(wand, "wand", {.size = {kWandSize, kWandSize}});
  effect.m_magicWand = wand.Add<MagicWandBehaviour>();
  return root;
}
