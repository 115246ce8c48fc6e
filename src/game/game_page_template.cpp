#include "ads/widgets/button_watch_video.h"
#include "features/daily_goals/daily_goal_buttons.h"
#include "features/flip_card/flip_card_dialog.h"
#include "features/lucky_spin/button_spin.h"
#include "game/dev/test_dialog.h"
#include "game/game_control_bar.h"
#include "game/game_page.h"
#include "game/game_status_bar.h"
#include "game/menus/button_mode.h"
#include "game/top_bar.h"
#include "ui/kit/kit.h"

// The status bar fills the strip above the table's top row, and the top bar slides over it.
namespace {

namespace color = kit::color;
namespace font = kit::font;
namespace space = kit::space;

constexpr float kStripHeight = 150;
constexpr float kStripTop = 20;
constexpr float kPillWidth = 700;
// Above every dialog's dimming, so that a win's coins land on a lit bar, yet under the tokens
// that fly to it.
constexpr int kTopBarOrder = -1;
constexpr float kColumnWidth = 200;

Text& AddReading(Object& pill, const char* term, std::string name, float x) {
  Object& column = kit::Box(pill, std::string(term), {.at = {x, 0}, .size = {kColumnWidth, 120}});
  kit::Label(column, "caption",
             {.at = {0, -8},
              .size = {kColumnWidth, 40},
              .anchor = anchor::Top,
              .term = term,
              .fontSize = font::Caption,
              .color = color::Sun});
  return kit::Label(column, std::move(name),
                    {.at = {0, 8},
                     .size = {kColumnWidth, 64},
                     .anchor = anchor::Bottom,
                     .text = "0",
                     .fontSize = font::Title - 6,
                     .color = color::White,
                     .lettering = kit::Lettering::Raised});
}

}  // namespace

Object& BuildGameStatusBar(Object& parent) {
  Object& root = kit::Fill(parent, "gameStatusBar");
  auto& bar = root.Add<GameStatusBar>();
  // At the anchored position 0 the bar shows; it slides from there.
  Object& container = kit::Fill(root, "rtContainer");
  bar.m_rtContainer = container;
  Object& pill = kit::Panel(container, "pill",
                            {.at = {0, -kStripTop},
                             .size = {kPillWidth, kStripHeight},
                             .anchor = anchor::Top,
                             .color = color::Glass,
                             .radius = 60})
                     .object();
  bar.m_textScore = AddReading(pill, "Score", "textScore", -kColumnWidth - 20);
  bar.m_textTime = AddReading(pill, "Time", "textTime", 0);
  bar.m_textTime->SetText("00:00");
  bar.m_textMoves = AddReading(pill, "Moves", "textMoves", kColumnWidth + 20);
  BuildButtonDaily(container,
                   {.at = {-36, -kStripTop - 12}, .size = {126, 126}, .anchor = anchor::TopRight});

  Object& testInfo =
      kit::Box(root, "testInfo", {.at = {0, -190}, .size = {900, 50}, .anchor = anchor::Top});
  bar.m_textTestInfo =
      kit::Label(testInfo, "textTestInfo", {.fontSize = font::Caption, .color = color::White});
  // The deal's progress ring, at the left of the readings; as high as the strip, so that the top
  // bar covers it whole.
  BuildButtonMode(container, {.at = {space::Gap, -kStripTop},
                              .size = {kStripHeight, kStripHeight},
                              .anchor = anchor::TopLeft});
  // Shows only with the developer switch.
  BuildButtonTest(container, {space::Gap, -kStripTop - kStripHeight - space::Gap}, anchor::TopLeft);
  root.SetActive(false);
  return root;
}

Object& BuildTopBar(Object& parent, bool bDialog) {
  Object& root = kit::Fill(parent, "topBar");
  if (!bDialog) root.Add<engine::Canvas>(engine::SortingLayer::TopLayer, kTopBarOrder);
  auto& bar = root.Add<TopBar>();
  bar.bDialog = bDialog;
  Object& container = kit::Fill(root, "rtContainer");
  bar.m_rtContainer = container;
  Object& strip =
      kit::Box(container, "strip",
               {.at = {0, -kStripTop}, .size = {1040, kStripHeight}, .anchor = anchor::Top});
  // Opaque, since it slides in over the status bar.
  kit::Panel(strip, "backdrop", {.color = color::DeepFelt, .radius = 60});
  bar.m_coinBar = BuildCoinBar(strip, {space::Gap, 0}, anchor::Left).Get<CoinBar>();
  bar.m_expBar = BuildExpBar(strip, "expBar", {-space::Gap, 0}, anchor::Right);
  return root;
}

Object& BuildGamePage(Object& parent) {
  Object& root = kit::Fill(parent, "GamePage");
  auto& page = root.Add<GamePage>();
  page.m_gameStatusBar = BuildGameStatusBar(root).Get<GameStatusBar>();
  page.m_gameControlBar = BuildGameControlBar(root).Get<GameControlBar>();
  page.m_topBar = BuildTopBar(root, false).Get<TopBar>();
  // The flip cards, the in-game spin and the coins for a video wait above the control bar's right
  // end while their ads are ready; the spin and the video take turns.
  Object& spin = kit::Row(root, "spinSlot",
                          {.at = {-24, 370},
                           .size = {400, 180},
                           .anchor = anchor::BottomRight,
                           .alignment = anchor::Right});
  BuildButtonFlipCard(spin, ButtonFlipCard::Position::Game);
  BuildButtonSpin(spin, ButtonSpin::Position::Game);
  BuildButtonWatchVideo(spin, ButtonWatchVideo::Position::Game);
  return root;
}
