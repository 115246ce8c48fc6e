/*
 * Builds the trophy dialog and the template for its rows. Each row is a card with a frame for the
 * current level, a locked and a reached layer in the same place, and the trophy and level text on
 * top. The builder stores these parts in TrophyCell, whose SetCellData then switches them on or
 * off for a level.
 */
#include "profile/trophies/trophy_dialog.h"
#include "profile/trophies/trophy_templates.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace space = kit::space;

constexpr Vec2 kCellSize{824, 300};
// The card is 20 lower than its cell, which makes the gap between rows.
constexpr Vec2 kCardSize = kCellSize - Vec2{0, 20};
constexpr kit::Place kNiche{.at = {16, 3}, .size = {280, 242}, .anchor = anchor::Left};

Object& AddNiche(Object& parent, Color color) {
  return kit::Panel(parent, "niche",
                    {kNiche.at, kNiche.size, kNiche.anchor, color, space::Radius - 8,
                     kit::Surface::Shaded})
      .object();
}

void AddMark(Object& parent, const char* picture) {
  kit::Picture(parent, picture,
               {.at = {-space::Margin, 3}, .size = {104, 104}, .anchor = anchor::Right});
}

Object& BuildTrophyCell(Object& parent) {
  Object& root = kit::Box(parent, "trophyCell", {.size = kCellSize});
  auto& cell = root.Add<TrophyCell>();
  Object& card = kit::Card(root, "card", {.size = kCardSize});

  // Added first, so that the highlight lies behind everything else on the card.
  cell.m_goCurrent =
      kit::Panel(card, "goCurrent", {.color = color::Sun, .surface = kit::Surface::Flat}).object();
  kit::Panel(*cell.m_goCurrent, "border", {.color = color::Gold, .surface = kit::Surface::Outline});

  cell.m_goLock = kit::Fill(card, "goLock");
  AddNiche(*cell.m_goLock, color::Sand);
  AddMark(*cell.m_goLock, "lock");

  // Fills the same area as goLock; SetCellData shows exactly one of the two.
  cell.m_goReached = kit::Fill(card, "goReached");
  Object& niche = AddNiche(*cell.m_goReached, color::Frame);
  kit::Picture(niche, "glow", {.size = {240, 240}, .color = color::White.WithAlpha(0.7f)});
  AddMark(*cell.m_goReached, "tick");

  // Belongs to the card and not to either layer, so it stays visible whether locked or reached.
  // Its centre is at x = 16 + 140 = 156, the middle of the niche, and at this scale it is about
  // 157 by 230, which fits the niche's 280 by 242.
  cell.m_trophy = BuildTrophyItem(
      card, "trophy",
      {.at = kNiche.at + Vec2{kNiche.size.x / 2, 2}, .scale = 0.49f, .anchor = anchor::Left});
  cell.m_textLevel = kit::Label(card, "textLevel",
                                {.at = {332, 3},
                                 .size = {340, 100},
                                 .anchor = anchor::Left,
                                 .fontSize = 58,
                                 .align = kit::Align::Left});
  return root;
}

}  // namespace

Object& BuildTrophyDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "Trophies", .height = 1560});
  auto& trophies = dialog.root.Add<TrophyDialog>();
  trophies.m_buttonClose = dialog.close;
  trophies.m_goTrophyCell = {BuildTrophyCell, kCellSize.y};
  trophies.m_tableView = kit::Fill(dialog.body, "tableView").Add<UITableView>();
  // TrophyDialog::Start reloads the table itself, just before it scrolls to the player's level.
  trophies.m_tableView->reloadOnStart = false;
  return dialog.root;
}
