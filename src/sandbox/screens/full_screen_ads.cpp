/*
 * Builds the two full-screen sample ads on top of Cover, which handles queueing, pausing and
 * closing. Both share a poster with the game's picture, texts, sample tag and close button. The
 * interstitial then makes its whole surface a button, while the video adds a progress bar and a
 * countdown driven by one tween. Only the end of that tween closes an ad as completed.
 */
#include <fmt/format.h>

#include <cmath>

#include "sandbox/screens/cover.h"
#include "sandbox/screens/widgets.h"

namespace sandbox {
namespace {

using engine::kWhite;
using engine::Weight;

constexpr float kVideoSeconds = 3;
constexpr Color kSoftWhite = kWhite.WithAlpha(0.85f);
// Well clear of the close button.
constexpr float kMostTagWidth = 600;

// What both kinds of ad show. Returns the game's icon.
Object& BuildPoster(Cover& cover, const SampleGame& game, std::string tag) {
  Object& root = cover.object();
  root.Add<Image>().SetColor(game.backdrop);
  // Rays and glow are added before the icon so that they lie behind it.
  AddPicture(root, "kit/rays", {{0, 220}, {1500, 1500}}, kWhite.WithAlpha(0.3f));
  AddPicture(root, "kit/glow", {{0, 220}, {1200, 1200}}, kWhite.WithAlpha(0.45f));
  Object& icon = AddPicture(root, game.Icon(), {{0, 220}, {512, 512}});
  AddLabel(root, game.name, {{0, -180}, {960, 140}}, kWhite,
           {.size = 108,
            .weight = Weight::Black,
            .shadowColor = engine::kBlack.WithAlpha(0.3f),
            .shadowOffset = {0, -6}});
  AddLabel(root, game.Slogan(), {{0, -300}, {960, 80}}, kSoftWhite, {.size = 52});
  // Five stars at -184, -92, 0, 92 and 184, each 80 wide, which leaves gaps of 12.
  for (int star = -2; star <= 2; ++star) {
    AddPicture(root, "kit/star", {{92.0f * star, -420}, {80, 80}});
  }
  // The left side stays at 200 - 160 = 40 from the screen's edge, however wide the tag gets.
  AddSampleTag(root, std::move(tag), {{200, -100}, {320, 64}, anchor::TopLeft}, kMostTagWidth, 0);

  Object& close = AddPicture(root, "kit/close", {{-100, -100}, {112, 112}, anchor::TopRight});
  close.SetName("buttonClose");
  cover.CloseOn(MakeButton(close), false);
  return icon;
}

Text& AddFooter(Object& root, std::string text) {
  return AddLabel(root, std::move(text), {{0, 230}, {960, 70}, anchor::Bottom}, kSoftWhite,
                  {.size = 44});
}

void BuildInterstitial(Cover& cover, const SampleGame& game) {
  BuildPoster(cover, game, Say("SandboxSampleAd"));
  AddFooter(cover.object(), Say("SandboxTapToContinue"));
  // A tap anywhere counts as not completed, just like the close button, so onClosed gets false at
  // every end of an interstitial.
  cover.CloseOn(cover.object().Add<Button>(), false);
}

void BuildVideo(Cover& cover, const SampleGame& game) {
  constexpr Vec2 kBar{840, 28};
  Object& icon = BuildPoster(cover, game, Say("SandboxSampleVideo"));
  Text& countdown = AddFooter(cover.object(), "");
  Object& track = AddPanel(cover.object(), "progress", {{0, 150}, kBar, anchor::Bottom},
                           engine::kBlack.WithAlpha(0.35f), kBar.y / 2);
  Object& bar = AddPanel(track, "played", {.anchor = anchor::Left}, kGold, kBar.y / 2);
  bar.SetPivot(anchor::Left);

  // The objects outlive this function and can be captured by reference, but kBar is a local and
  // must be copied for the later calls.
  const auto showMoment = [&, kBar](float seconds) {
    // One swing back and forth takes 1.5 seconds, so the video holds two and ends upright. At
    // 0.375 seconds the sine is 1, which gives a rotation of 6 and a scale of 1.06.
    const float swing = std::sin(seconds * 2 * engine::kPi / 1.5f);
    icon.SetRotation({.z = 6 * swing});
    icon.SetScale(1 + 0.06f * std::abs(swing));
    // Starts as wide as it is high, to leave room for the round ends: 28 at first, 434 halfway,
    // 840 at the end.
    bar.SetSizeDelta({engine::Lerp(kBar.y, kBar.x, seconds / kVideoSeconds), kBar.y});
    // Rounds up, so 1.2 seconds in it says 2. The lower bound keeps the last moment from saying 0.
    const int left = static_cast<int>(std::max(1.0f, std::ceil(kVideoSeconds - seconds)));
    countdown.SetText(Say("SandboxRewardComesIn", left));
  };
  // Fills in the empty countdown and the bar without a size before the tween's first step.
  showMoment(0);
  // Linear, to keep bar and countdown in step with the clock, and in real time, because the ad
  // itself pauses the app.
  tween::Value(cover, 0, kVideoSeconds, kVideoSeconds, showMoment)
      .SetEase(Ease::Linear)
      .SetRealTime()
      .OnComplete([&cover] { cover.Close(true); });
}

void ShowAd(void (*build)(Cover&, const SampleGame&), const SampleGame& game, OnClosed onClosed) {
  // The lambda holds its own copy of the game, as the request may wait behind another cover.
  Cover::Show({.build = [build, game](Cover& cover) { build(cover, game); },
               .pausesApp = true,
               .onClosed = std::move(onClosed)});
}

}  // namespace

void ShowInterstitial(const SampleGame& game, OnClosed onClosed) {
  ShowAd(BuildInterstitial, game, std::move(onClosed));
}

void ShowVideo(const SampleGame& game, OnClosed onClosed) {
  ShowAd(BuildVideo, game, std::move(onClosed));
}

}  // namespace sandbox
