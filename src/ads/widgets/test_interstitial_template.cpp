/*
 * Builds the dialog for the test ad, puts TestInterstitial on its root and sends the close button
 * to OnClose.
 */
#include "ads/widgets/test_interstitial.h"
#include "ui/kit/kit.h"

Object& BuildTestInterstitial(Object& parent) {
  auto dialog = kit::Dialog(
      parent, {.title = "Test ad", .height = 780, .layer = kit::SortingLayer::DeviceLayer});
  dialog.root.SetName("TestInterstitial");
  auto& ad = dialog.root.Add<TestInterstitial>();
  kit::Picture(dialog.body, "ads/ad_break", {.at = {0, -20}, .anchor = anchor::Top});
  // The label gets no text here, because Start writes the token into it.
  ad.m_tokenText = kit::Label(dialog.body, "tokenText",
                              {.size = {800, 150}, .anchor = anchor::Bottom, .wrap = true});
  dialog.close->onClick.Add(&ad, &TestInterstitial::OnClose);
  return dialog.root;
}
