/*
 * Builds a sheet as a card over a dark shade: header, body and one or two buttons. The card's
 * height depends on its text, so the body measures the text and enlarges the card, while the
 * buttons hang from the bottom edge and move along. Cover runs the build when the sheet's turn
 * comes and passes the pressed button's result to the caller.
 */
#include "sandbox/screens/cover.h"
#include "sandbox/screens/widgets.h"

namespace sandbox {
namespace {

using engine::Weight;

constexpr float kOpenSeconds = 0.18f;
// The card grows with its text up to here; a longer text shrinks.
constexpr float kMostTextHeight = 700;
// Up to the title's end.
constexpr float kMostTagWidth = 240;

void AddHeader(Object& card, const Sheet& sheet) {
  AddLabel(card, sheet.title, {{-120, -78}, {560, 80}, anchor::Top}, kInk,
           {.size = 48, .weight = Weight::Black, .align = engine::Align::Left});
  // The right side stays at 400. At the full width of 240 the tag begins at 160, exactly where the
  // title's label ends.
  AddSampleTag(card, Say("SandboxSample"), {{300, -78}, {200, 56}, anchor::Top}, kMostTagWidth, 1);
  AddObject(card, "rule", {{0, -146}, {800, 3}, anchor::Top})
      .Add<Image>()
      .SetColor(kInk.WithAlpha(0.12f));
}

void AddBody(Object& card, const Sheet& sheet) {
  AddPicture(card, "kit/glow", {{0, -335}, {520, 520}, anchor::Top}, Color::Hex(0x3a82e0, 0.25f));
  AddPicture(card, sheet.picture, {{0, -335}, {280, 280}, anchor::Top});
  AddLabel(card, sheet.heading, {{0, -555}, {800, 80}, anchor::Top}, kInk,
           {.size = 54, .weight = Weight::Black});
  // Created with its final width but no height, since the wrapping at 800 decides the height
  // measured next.
  Text& text = AddLabel(card, sheet.text, {{0, -615}, {800, 0}, anchor::Top}, kSoftInk,
                        {.size = 40, .weight = Weight::Regular, .wrap = true});
  const float height = std::min(text.PreferredHeight(), kMostTextHeight);
  // With the pivot at its top, the text grows downwards from -615 and not into the heading.
  text.object().SetPivot(anchor::Top);
  text.object().SetSizeDelta({800, std::ceil(height)});
  // The 840 of an empty card leave 53 between the text and the buttons. A text 300 high makes it
  // 1140, and the gap stays.
  card.SetSizeDelta(card.SizeDelta() + Vec2{0, height});
}

void AddButtons(Cover& cover, Object& card, const Sheet& sheet) {
  const auto add = [&](const SheetButton& button, const char* sprite, float x, bool completes) {
    const Place place{{x, 110}, {385, 124}, anchor::Bottom};
    cover.CloseOn(AddButton(card, button.name, button.label, sprite, place), completes);
  };
  // An empty name marks a sheet without a question. Its single button sits in the middle and
  // reports false.
  if (sheet.confirm.name.empty()) return add(sheet.cancel, "kit/button_blue", 0, false);
  // Each button is 385 wide, so the pair at -207 and 207 leaves a gap of 29.
  add(sheet.cancel, "kit/button_blue", -207, false);
  add(sheet.confirm, "kit/button_green", 207, true);
}

void BuildSheet(Cover& cover, const Sheet& sheet) {
  Object& root = cover.object();
  root.Add<Image>().SetColor(engine::kBlack.WithAlpha(0.66f));
  Object& card = AddPanel(root, "card", {.size = {900, 840}}, Color::Hex(0xf6f8fc), 56);
  AddHeader(card, sheet);
  AddBody(card, sheet);
  AddButtons(cover, card, sheet);

  root.SetOpacity(0);
  card.SetScale(0.94f);
  // In real time, as the sheet may have paused the app and would otherwise stay invisible.
  tween::Fade(root, 1, kOpenSeconds).SetRealTime();
  tween::Scale(card, 1, kOpenSeconds).SetRealTime();
}

}  // namespace

void ShowSheet(Sheet sheet, OnClosed onClosed) {
  // The sheet is copied and not moved into the lambda, because pausesApp is still read from it on
  // the next line.
  Cover::Show({.build = [sheet](Cover& cover) { BuildSheet(cover, sheet); },
               .pausesApp = sheet.pausesApp,
               .onClosed = std::move(onClosed)});
}

}  // namespace sandbox
