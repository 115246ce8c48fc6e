/*
 * Lays out the rating dialog and hands its buttons and hint to the RateDialog component. The code
 * there finds two children by name, so the names given here are part of the contract between them.
 */
#include "features/rate/rate_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kStarSize{136, 136};

// An empty star with its lit one over it, shown once chosen.
Ref<Button> AddStar(Object& row, int index) {
  Button& star = kit::BareButton(row, "buttonStar" + std::to_string(index), {.size = kStarSize});
  Object& face = kit::FaceOf(star);
  kit::Picture(face, "star_empty", {.size = kStarSize});
  // OnClickStar looks this picture up as "Image". Under another name the lookup finds nothing and
  // the star stays unlit without an error.
  Object& lit = kit::Picture(face, "star", {.size = kStarSize, .name = "Image"}).object();
  lit.SetActive(false);
  return star;
}

}  // namespace

Object& BuildRateDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "RateTitle", .height = 1000});
  auto& rate = dialog.root.Add<RateDialog>();
  rate.m_buttonClose = dialog.close;
  Object& stage =
      kit::Box(dialog.body, "stage", {.at = {0, -10}, .size = {300, 230}, .anchor = anchor::Top});
  kit::Shine(stage, {.size = {380, 380}}, color::Gold);
  kit::Picture(stage, "game/logo", {.size = {280, 210}});
  kit::Label(dialog.body, "textQuestion",
             {.at = {0, -260},
              .size = {780, 130},
              .anchor = anchor::Top,
              .term = "RateQuestion",
              .fontSize = kit::font::Body,
              .lettering = kit::Lettering::Light,
              .wrap = true});
  // Five stars of 136 with four gaps of 10 take 720 of the row's 780; a larger star or gap has to
  // keep within that.
  Object& stars =
      kit::Row(dialog.body, "stars",
               {.at = {0, -400}, .size = {780, kStarSize.y}, .anchor = anchor::Top, .spacing = 10});
  // The index sets the rating: button i reports i + 1 stars, so the row's order must not change.
  for (int i = 0; i < RateDialog::kStars; ++i) rate.m_buttonStars[i] = AddStar(stars, i);
  rate.m_textHint = kit::Label(dialog.body, "textHint",
                               {.at = {0, -560},
                                .size = {780, 100},
                                .anchor = anchor::Top,
                                .term = "RateHint",
                                .fontSize = kit::font::Small,
                                .color = color::SoftInk,
                                .wrap = true});
  // The label is named "ButtonTitle" because OnClickStar finds it by that name to switch between
  // "Done" and "Go to Store".
  rate.m_buttonDone = kit::Button(dialog.actions, "buttonDone",
                                  {.size = {440, space::ButtonHeight},
                                   .label = "Done",
                                   .style = kit::Golden,
                                   .labelName = "ButtonTitle"});
  // Hidden until a star is tapped, so Done cannot be pressed while the rating is still 0.
  rate.m_buttonDone->object().SetActive(false);
  return dialog.root;
}
