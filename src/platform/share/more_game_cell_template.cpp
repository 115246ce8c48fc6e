/*
 * Builds the cell in its full look, with card, icon button, name and free button; InitData later
 * fills it and may strip it down.
 */
#include "platform/share/more_game_cell.h"
#include "ui/kit/kit.h"

Object& BuildMoreGameCell(Object& parent) {
  constexpr Vec2 kIconSize{230, 230};
  Object& root = kit::Box(parent, "MoreGameCell", {.size = MoreGameCell::kSize});
  auto& cell = root.Add<MoreGameCell>();
  cell.m_goCard = kit::Card(root, "goCard");

  cell.m_buttonOpen = kit::BareButton(root, "buttonOpen",
                                      {.at = {0, -20}, .size = kIconSize, .anchor = anchor::Top});
  Object& face = kit::FaceOf(*cell.m_buttonOpen);
  cell.m_goShadow = kit::Panel(face, "goShadow",
                               {.at = {0, -7},
                                .size = kIconSize,
                                .color = kit::color::Shadow.WithAlpha(0.2f),
                                .radius = 52})
                        .object();
  cell.m_imageIcon = kit::Fill(face, "imageIcon").Add<Image>();

  cell.m_textName = kit::Label(root, "textName", {.wrap = true});
  // In a cell of 400 by 440 these insets leave 400 - 32 = 368 by 440 - 262 - 122 = 56 for the
  // name. The compact look sets the bottom one to 0, which makes the name 178 high.
  cell.m_textName->object().Stretch({.left = 16, .top = 262, .right = 16, .bottom = 122});
  // The name comes from outside, so it is shown as it is written.
  engine::TextStyle plain = cell.m_textName->Style();
  plain.richText = false;
  cell.m_textName->SetStyle(plain);

  cell.m_buttonFree =
      kit::Button(root, "buttonFree",
                  {.at = {0, 22}, .size = {280, 96}, .anchor = anchor::Bottom, .label = "Free"});
  return root;
}
