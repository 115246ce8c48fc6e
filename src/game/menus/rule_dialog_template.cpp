#include "game/menus/rule_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kWidth = 824;

struct Lesson {
  const char* picture;
  const char* heading;
  const char* text;
};

// A picture at the left, its heading and a few lines beside it.
void AddLesson(Object& column, const Lesson& lesson, int index) {
  Object& card = kit::Card(column, "lesson" + std::to_string(index), {.size = {kWidth, 300}});
  kit::Picture(card, lesson.picture, {.at = {14, 0}, .size = {280, 196}, .anchor = anchor::Left});
  kit::Label(card, "heading",
             {.at = {-24, -26},
              .size = {500, 60},
              .anchor = anchor::TopRight,
              .term = lesson.heading,
              .fontSize = kit::font::Heading,
              .color = color::Frame,
              .align = kit::Align::Left});
  kit::Label(card, "text",
             {.at = {-24, 26},
              .size = {500, 190},
              .anchor = anchor::BottomRight,
              .term = lesson.text,
              .fontSize = kit::font::Small,
              .color = color::Ink,
              .align = kit::Align::Left,
              .wrap = true});
  kit::PopIn(card, 0.1f * static_cast<float>(index));
}

Object& BuildRules(Object& parent, UIDialogName name, const char* title,
                   std::initializer_list<Lesson> lessons) {
  auto dialog = kit::Dialog(parent, {.title = title, .height = 1110});
  auto& rules = dialog.root.Add<RuleDialog>(name);
  rules.m_buttonClose = dialog.close;
  Object& column = kit::Column(dialog.body, "lessons",
                               {.at = {0, -10},
                                .size = {kWidth, 1200},
                                .anchor = anchor::Top,
                                .spacing = space::Gap,
                                .alignment = anchor::Top});
  int index = 0;
  for (const Lesson& lesson : lessons) AddLesson(column, lesson, index++);
  return dialog.root;
}

}  // namespace

Object& BuildGameRuleDialog(Object& parent) {
  return BuildRules(parent, UIDialogName::GameRuleDialog, "How to Play",
                    {{"game/rule_move", "RuleMoveTitle", "RuleMoveText"},
                     {"game/rule_run", "RuleRunTitle", "RuleRunText"},
                     {"game/rule_deal", "RuleDealTitle", "RuleDealText"}});
}

Object& BuildScoreRuleDialog(Object& parent) {
  return BuildRules(parent, UIDialogName::ScoreRuleDialog, "Scoring",
                    {{"game/rule_points", "ScoreStartTitle", "ScoreStartText"},
                     {"game/rule_run", "ScoreRunTitle", "ScoreRunText"},
                     {"game/rule_undo", "ScoreMoveTitle", "ScoreMoveText"}});
}
