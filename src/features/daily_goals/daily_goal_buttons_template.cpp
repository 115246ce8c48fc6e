#include "features/daily_goals/daily_goal_buttons.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

namespace color = kit::color;

}  // namespace

// A round button whose gold ring fills a third per claimed goal, with a tick that swells.
ButtonDaily& BuildButtonDaily(Object& parent, const kit::Place& place) {
  engine::Button& button = kit::BareButton(parent, "buttonDaily", place);
  Object& face = kit::FaceOf(button);
  auto& daily = button.object().Add<ButtonDaily>();
  const Vec2 size = place.size;
  kit::Picture(face, "round_blue", {.size = size});
  kit::Picture(face, "goals", {.size = size * 0.62f});
  Image& ring = kit::Picture(
      face, "ring", {.size = size * 1.08f, .color = color::Gold, .name = "imageProgressBar"});
  ring.SetFill(Image::Fill::Clockwise);
  ring.SetFillAmount(0);
  Object& check =
      kit::Picture(
          face, "tick",
          {.at = {size.x * 0.36f, -size.y * 0.34f}, .size = size * 0.42f, .name = "trCheck"})
          .object();
  Object& pill = kit::Panel(face, "count",
                            {.at = {0, -size.y * 0.4f},
                             .size = {size.x * 0.7f, 38},
                             .color = color::Navy,
                             .radius = 19})
                     .object();
  daily.m_textCount =
      kit::Label(pill, "textCount", {.fontSize = kit::font::Caption - 4, .color = color::White});
  daily.m_imageProgressBar = ring;
  daily.m_button = button;
  daily.m_trCheck = check;
  return daily;
}

// The ticks, the count and the new-tag, on a tile of the home menu. `opensItself` wires the tap
// to the dialog; a menu that opens its own doors leaves it off.
ButtonDailyGoal& AddDailyGoalMarks(engine::Button& tile, bool opensItself) {
  Object& face = kit::FaceOf(tile);
  auto& goals = tile.object().Add<ButtonDailyGoal>();
  if (opensItself) goals.m_buttonGoal = tile;
  goals.m_imageIcon = face.Find("card/goals");
  goals.m_imageNewtag = kit::Badge(face, "imageNewtag");
  const float width = tile.object().Size().x;
  Object& ticks =
      kit::Row(face, "goChecklist",
               {.at = {0, -12}, .size = {width, 36}, .anchor = anchor::Top, .spacing = 6});
  for (int i = 0; i < 3; ++i) {
    goals.m_goChecklist[i] =
        kit::Picture(ticks, "tick", {.size = {36, 36}, .name = "goChecklist" + std::to_string(i)})
            .object();
  }
  // The count on a pill at the picture's foot, inside the tile, clear of the new-tag.
  goals.m_textCout = kit::Tag(face, "textCout",
                              {.at = kit::kTileCountAt,
                               .size = kit::kTileCountSize,
                               .anchor = anchor::BottomLeft,
                               .color = color::Navy});
  return goals;
}

ButtonDailyGoal& BuildButtonDailyGoal(Object& parent, const kit::Place& place) {
  engine::Button& button = kit::Tile(parent, "buttonDailyGoals",
                                     {.at = place.at,
                                      .size = place.size,
                                      .anchor = place.anchor,
                                      .picture = "goals",
                                      .label = "Daily Goals"});
  return AddDailyGoalMarks(button, true);
}
