/*
 * Builds the win dialog's object tree and hands the parts that change at run time to ResultDialog
 * through its fields. BuildResultDialog creates the frame and the component first, then calls the
 * helpers, which create objects under the parent they are given and store references in the
 * component. The record, reward, brain and more-games groups stack in one column in the order of
 * the calls; the crown, the side buttons and the action buttons sit outside it. AddRecord has to
 * run before AddReward and AddBrain, because it sets the list of animated parts to which they
 * append.
 */
#include "game/win/result_dialog.h"
#include "platform/share/more_game_cell.h"
#include "store/offers/offers.h"
#include "ui/kit/kit.h"
#include "ui/kit/tag.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr float kWidth = 824;
// Three cards take 768 of the 824 that the row is wide, which leaves 56 for the gaps; a fourth
// card would not fit.
constexpr float kStatSize = 256;

// What AddStat hands back so that AddRecord can wire it: the number to fill in, the record tag to
// show or hide, and the card to animate.
struct Stat {
  Ref<Text> value;
  Ref<Object> mark;
  Ref<Object> card;
};

// Derives the child names from `name` by dropping its first two characters: "goScore" gives
// "textScore" for the value and "goScoreNew" for the tag. A new name therefore needs a two-letter
// prefix, and one shorter than two characters would make substr throw.
Stat AddStat(Object& row, const std::string& name, const char* icon, const char* term) {
  Object& card = kit::Card(row, name, {.size = {kStatSize, 200}});
  kit::Icon(card, icon,
            {.at = {0, -22}, .size = {50, 50}, .anchor = anchor::Top, .color = color::Frame});
  kit::Label(card, "caption",
             {.at = {0, -78},
              .size = {230, 40},
              .anchor = anchor::Top,
              .term = term,
              .fontSize = kit::font::Caption,
              .color = color::SoftInk});
  Text& value = kit::Label(card, "text" + name.substr(2),
                           {.at = {0, 24},
                            .size = {230, 70},
                            .anchor = anchor::Bottom,
                            .fontSize = kit::font::Title - 6,
                            .color = color::Ink});
  Text& tag = kit::Tag(card, "label",
                       {.at = {10, 14},
                        .size = {110, 46},
                        .anchor = anchor::TopRight,
                        .term = "New record",
                        .color = color::Ribbon,
                        .widest = 180});
  // kit::Tag returns the text inside the tag, so the mark is that text's parent; hiding the text
  // alone would leave the rest of the tag on the card.
  Object& mark = *tag.object().Parent();
  mark.SetName("go" + name.substr(2) + "New");
  return {value, mark, card};
}

void AddRecord(Object& body, ResultDialog& dialog) {
  Object& row = kit::Row(body, "record", {.size = {kWidth, 200}, .anchor = anchor::Top});
  const Stat score = AddStat(row, "goScore", "star", "Score");
  const Stat time = AddStat(row, "goTime", "clock", "Time");
  const Stat moves = AddStat(row, "goMoves", "cards", "Moves");
  dialog.m_textScore = score.value;
  dialog.m_goScoreNew = score.mark;
  dialog.m_textTime = time.value;
  dialog.m_goTimeNew = time.mark;
  dialog.m_textMoves = moves.value;
  dialog.m_goMovesNew = moves.mark;
  // Assigns the whole list, so whatever was in it is lost; the groups below the record append to
  // it afterwards.
  dialog.m_animatedSubUI = {score.card, time.card, moves.card};
}

// A crown in turning rays over confetti: the win itself.
void AddCrown(Object& body, ResultDialog& dialog) {
  // The rays get a box beside the crown's, not around it, so that switching m_goEffect off leaves
  // the crown in place.
  Object& effect =
      kit::Box(body, "goEffect", {.at = {0, 20}, .size = {kWidth, 260}, .anchor = anchor::Top});
  kit::Shine(effect, {.size = {420, 420}}, color::Gold);
  dialog.m_goEffect = effect;
  Object& crown =
      kit::Box(body, "crown", {.at = {0, 0}, .size = {260, 240}, .anchor = anchor::Top});
  kit::Picture(crown, "crown", {.size = {250, 210}});
  kit::Bob(crown, 8);
}

void AddReward(Object& body, ResultDialog& dialog) {
  Object& row = kit::Row(body, "reward",
                         {.size = {kWidth, 130}, .anchor = anchor::Top, .spacing = space::Tight});
  kit::Picture(row, "coins_medium", {.size = {130, 120}});
  dialog.m_textReward = kit::Label(row, "textReward",
                                   {.size = {300, 120},
                                    .text = "+25",
                                    .fontSize = kit::font::Hero,
                                    .color = color::Amber,
                                    .lettering = kit::Lettering::Plain,
                                    .align = kit::Align::Left});
  kit::Box(dialog.m_textReward->object(), "coinStart", {.at = {-100, 0}, .size = {10, 10}});
  dialog.m_animatedSubUI.push_back(row);
}

void AddBrain(Object& body, ResultDialog& dialog) {
  Object& group = kit::Card(body, "goBrainGroup", {.size = {kWidth, 130}, .anchor = anchor::Top});
  auto& brain = kit::Box(group, "brainProgress", {.size = {kWidth - 40, 120}}).Add<BrainProgress>();
  brain.m_imageBrainLevel = kit::Picture(
      brain.object(), "game/tier_0",
      {.at = {20, 0}, .size = {100, 100}, .anchor = anchor::Left, .name = "imageBrainLevel"});
  // The push order sets the index: m_spriteBrainLevel[0] is tier_0, the picture shown at first,
  // and [2] is tier_2. Reordering the names would change which picture an index stands for.
  for (const char* tier : {"game/tier_0", "game/tier_1", "game/tier_2"}) {
    brain.m_spriteBrainLevel.push_back(kit::PictureSprite(tier));
  }
  brain.m_sliderBrainProgress =
      kit::ProgressBar(brain.object(), "sliderBrainProgress",
                       {.at = {140, 0}, .size = {460, 46}, .anchor = anchor::Left});
  // The bar just shows progress; without this the player could drag it.
  brain.m_sliderBrainProgress->SetInteractable(false);
  brain.m_textBrainProgress = kit::Label(brain.object(), "textBrainProgress",
                                         {.at = {-20, 0},
                                          .size = {150, 60},
                                          .anchor = anchor::Right,
                                          .fontSize = kit::font::Heading,
                                          .color = color::Go});
  dialog.m_goBrainGroup = group;
  dialog.m_brainProgress = brain;
  dialog.m_animatedSubUI.push_back(group);
}

void AddMoreGames(Object& body, ResultDialog& dialog) {
  const Vec2 cell = MoreGameCell::kSize * 0.55f;
  Object& group =
      kit::Box(body, "goMoreGameGroup", {.size = {kWidth, cell.y + 20}, .anchor = anchor::Top});
  kit::Panel(group, "well", {.color = color::DeepFelt});
  auto& strip =
      kit::Box(group, "scrollMoreGames", {.size = {kWidth - 20, cell.y}}).Add<engine::ScrollView>();
  // The row of cells can grow wider than the strip; clipping hides what lies beyond its edges.
  strip.object().SetClipsChildren(true);
  strip.m_horizontal = true;
  strip.m_vertical = false;
  Object& content = kit::Row(strip.object(), "content",
                             {.size = {kWidth - 20, cell.y},
                              .anchor = anchor::TopLeft,
                              .spacing = 0,
                              .alignment = anchor::Left});
  // The strip scrolls by the content's anchored x, measured from its left edge.
  content.SetAnchor({0, 1});
  content.SetPivot({0, 1});
  // Zero comes last because a position is measured from anchor to pivot: with both at the top left
  // corner, it puts the content flush with the strip's corner.
  content.SetAnchoredPosition({});
  strip.m_content = content;
  dialog.m_goMoreGameGroup = group;
  dialog.m_scrollMoreGames = strip;
}

// Hangs the row from the bottom of the body instead of the content column, so groups that leave
// the column do not pull it up.
void AddSideButtons(Object& body, ResultDialog& dialog) {
  Object& row =
      kit::Row(body, "side", {.at = {0, 140}, .size = {kWidth, 112}, .anchor = anchor::Bottom});
  dialog.m_recordButton = kit::IconButton(row, "recordButton", {.icon = "chart"});
  dialog.m_shareButton = kit::IconButton(row, "shareButton", {.icon = "share"});
  dialog.m_buttonRemoveAds = kit::BareButton(row, "buttonRemoveAds", {.size = {112, 112}});
  kit::Picture(kit::FaceOf(*dialog.m_buttonRemoveAds), "no_ads", {.size = {104, 104}});
  dialog.m_buttonRemoveAds->object().Add<ButtonRemoveAds>();
}

void AddVideoButton(Object& actions, ResultDialog& dialog) {
  engine::Button& button = kit::Button(actions, "buttonFree",
                                       {.size = {380, space::ButtonHeight},
                                        .text = "x7",
                                        .style = kit::Golden,
                                        .video = true,
                                        .labelName = "textFreeMultiple"});
  dialog.m_goFreeIcon = button.object().FindDescendant("video");
  dialog.m_textFreeMultiple = kit::LabelOf(button);
  // Starts locked, as does Done below; the dialog has to unlock them through the stored
  // references, or neither would react to a tap.
  button.SetInteractable(false);
  dialog.m_buttonFree = button;
}

}  // namespace

// No top bar of its own: the game page's bar flies the coins, and a second bar would finish the
// flight twice. No Home button either: leaving without the flight would only delay the coins.
Object& BuildResultDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "You Win", .height = 1560, .close = false});
  auto& result = dialog.root.Add<ResultDialog>();
  kit::Confetti(dialog.root);
  AddCrown(dialog.body, result);
  // The groups that may stay hidden leave the column, and the dialog shrinks by them.
  Object& content = kit::Column(dialog.body, "content",
                                {.at = {0, -250},
                                 .size = {kWidth, 1000},
                                 .anchor = anchor::Top,
                                 .spacing = space::Gap,
                                 .alignment = anchor::Top});
  AddRecord(content, result);
  AddReward(content, result);
  AddBrain(content, result);
  AddMoreGames(content, result);
  result.m_rtPanel = dialog.panel;
  // Must equal the column's spacing above: a group that leaves the column frees its own height and
  // one gap, so the brain group's 130 counts as 130 plus this.
  result.m_groupSpacing = space::Gap;
  AddSideButtons(dialog.body, result);

  AddVideoButton(dialog.actions, result);
  result.m_buttonDone = kit::Button(dialog.actions, "buttonDone",
                                    {.size = {380, space::ButtonHeight}, .label = "Done"});
  result.m_buttonDone->SetInteractable(false);
  result.m_textDone = kit::LabelOf(*result.m_buttonDone);
  result.m_goSingleDoneMask = kit::Box(dialog.actions, "goSingleDoneMask", {.size = {0, 0}});
  result.m_goDefeatGroup = kit::Box(dialog.body, "goDefeatGroup", {});
  return dialog.root;
}
