/*
 * Builds the layers of a dialog from the outside in: a full-screen root with its own canvas and
 * scrim, then the framed panel, the paper, and on it the body and the row of actions. Dialog
 * starts from Overlay and adds a Ribbon and, if asked for, a close button; screens without a frame
 * use Overlay, Stage and Ribbon by themselves.
 */
#include "ui/kit/dialog.h"

#include "ads/widgets/fix_banner.h"
#include "ui/dialog_backdrop.h"
#include "ui/kit/buttons.h"
#include "ui/kit/labels.h"
#include "ui/kit/motion.h"
#include "ui/kit/pictures.h"

namespace kit {
namespace {

// As drawn in the pictures.
constexpr float kFrameCorner = 96;
constexpr float kRibbonTail = 150;
constexpr Vec2 kRibbonSize{720, 150};
constexpr float kRibbonTextRise = 14;

constexpr Insets kPaperMargins{.left = 26, .top = 80, .right = 26, .bottom = 38};
constexpr Insets kBodyMargins{.left = 32, .top = 30, .right = 32, .bottom = 28};
constexpr float kPaperRadius = 38;
// The ribbon rises above the frame, so the frame sits a little low to look centred.
constexpr float kPanelDrop = 40;

}  // namespace

Object& Overlay(Object& parent, const OverlayOptions& options) {
  Object& root = Fill(parent, "overlay");
  root.Add<engine::Canvas>(options.layer, options.order);
  // Set on the root and not on the scrim, so it also holds for an overlay whose scrim is clear and
  // is never built.
  root.SetTakesTouches(options.blocksTouches);
  if (options.showsBeneath) root.Add<ShowsDialogsBeneath>();
  if (options.scrim.a > 0) {
    Object& scrim = Fill(root, "scrim");
    scrim.Add<Image>().SetColor(options.scrim);
    FadeIn(scrim);
  }
  return root;
}

Object& Stage(Object& overlay) {
  Object& stage = Fill(overlay, "stage");
  stage.Add<FixBanner>();
  return stage;
}

Text& Ribbon(Object& parent, const std::string& term, const Place& place) {
  const Vec2 size = place.size == Vec2{} ? kRibbonSize : place.size;
  // Height sets the scale of tails, text and font: a ribbon 75 high has scale 0.5, tails of 75 and
  // a text box 52 high.
  const float scale = size.y / kRibbonSize.y;
  Object& band = Box(parent, "ribbon", {place.at, size, place.anchor});
  band.Add<Image>(PictureSprite("ribbon"))
      .SetSlices({.left = kRibbonTail, .right = kRibbonTail}, scale);
  return Label(band, "textTitle",
               {.at = {0, kRibbonTextRise * scale},
                .size = {size.x - 190 * scale, 104 * scale},
                .term = term,
                .fontSize = font::Title * scale,
                .color = color::White,
                .lettering = Lettering::Raised});
}

Object& RibbonOf(const Text& title) { return *title.object().Parent(); }

DialogParts Dialog(Object& parent, const DialogOptions& options) {
  Object& root = Overlay(parent, {.layer = options.layer, .order = options.order});
  Object& panel =
      Box(root, "panel", {.at = {0, -kPanelDrop}, .size = {options.width, options.height}});
  panel.Add<Image>(PictureSprite("frame")).SetSlices(Insets::All(kFrameCorner));
  PopIn(panel);

  Object& paper = Panel(panel, "paper", {.color = color::Paper, .radius = kPaperRadius}).object();
  // Must precede the reading of body.Size() below, since the body's width follows from the
  // paper's. A frame of 940 gives 940 - 52 - 64 = 824.
  paper.SetMargins(kPaperMargins);
  Object& body = Fill(paper, "body", kBodyMargins);
  // A child of the paper, not of the body; raising it by the body's bottom margin lines up their
  // lower edges.
  Object& actions = Row(paper, "actions",
                        {.at = {0, kBodyMargins.bottom},
                         .size = {body.Size().x, space::ButtonHeight},
                         .anchor = anchor::Bottom});

  // Its top edge lies 60 above the frame's. A width of 940 gives 720, the ribbon's own default.
  Text& title =
      Ribbon(panel, options.title,
             {.at = {0, 60}, .size = {options.width - 220, kRibbonSize.y}, .anchor = anchor::Top});
  Ref<engine::Button> close;
  if (options.close) {
    close = CloseButton(panel, "buttonClose",
                        {.at = {30, 44}, .size = {128, 128}, .anchor = anchor::TopRight});
  }
  return {root, panel, body, actions, title, close};
}

}  // namespace kit
