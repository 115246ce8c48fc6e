/*
 * Builds the objects of the ad overlay and fills in the references that ADBreak works with.
 */
#include "ads/widgets/ad_break.h"
#include "ui/kit/kit.h"

namespace {

// Above the other global controls, since the pause panel starts videos too.
constexpr int kOrder = 900;

}  // namespace

// The button sits on the root itself rather than on a picture, so the tap target is the overlay as
// a whole. The scrim is clear because the darkening comes from imageMask, which ADBreak fades in
// on its own.
Object& BuildADBreak(Object& parent) {
  Object& root = kit::Overlay(
      parent, {.layer = kit::SortingLayer::SystemLayer, .order = kOrder, .scrim = engine::kClear});
  auto& overlay = root.Add<ADBreak>();
  overlay.m_button = root.Add<Button>();
  overlay.m_imageMask = kit::Fill(root, "imageMask").Add<Image>();
  overlay.m_imageLoading =
      kit::Picture(root, "ads/ad_break", {.at = {0, 110}, .name = "imageLoading"});
  overlay.m_textLoading = kit::Label(root, "textLoading",
                                     {.at = {0, -160},
                                      .size = {860, 100},
                                      .term = "A short ad break",
                                      .fontSize = kit::font::Title,
                                      .color = kit::color::White,
                                      .lettering = kit::Lettering::Raised});
  return root;
}
