
#include <thread>

#include "cardgame/spider/rules/round.h"
#include "cardgame/spider/rules/saved_round.h"
#include "drive/virtual_display.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/storage/database.h"
#include "game/game_mgr.h"
#include "support/game_test.h"

// The real game in a real window on a virtual X display, played with the mouse: it reaches the
// table, a click moves a card, SIGTERM quits in order with the move stored, and the next start
// goes on from that move. The driver, on the same screen, says where the cards lie, and what the
// table must hold after each click.
namespace {

namespace fs = std::filesystem;
using xvfb::Pixels, xvfb::Process, xvfb::ProgramsFolder, xvfb::ReadScreen, xvfb::Spawn,
    xvfb::VirtualDisplay;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using CardGame::Spider::Round;
using CardGame::Spider::SavedRound;

constexpr char kSaveKey[] = "GameMgr_Save";
constexpr engine::Vec2 kScreen{1080, 1920};
constexpr auto kPoll = 100ms;
// Generous, for the sanitizer build; a healthy run takes a few seconds.
constexpr auto kStartLimit = 60s;
constexpr auto kAnswerLimit = 5s;
constexpr auto kQuitLimit = 30s;
// The game writes its store about once a second of its own time, which a starved process takes
// longer to live through; a healthy run waits about that second.
constexpr auto kStoreLag = 30s;

// A rectangle in the root window's pixels.
struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int CentreX() const { return left + width / 2; }
  int CentreY() const { return top + height / 2; }
  // Near the lower left corner, where every face is plain paper.
  std::pair<int, int> PaperPoint() const {
    return {left + int(width * 0.15), top + int(height * 0.85)};
  }
};

// The share of the area's pixels that differ between the two screens by more than a shade.
double DifferingShare(const Pixels& one, const Pixels& other, const Area& area) {
  constexpr int kShade = 12;
  int differing = 0;
  for (int y = area.top; y < area.top + area.height; ++y) {
    for (int x = area.left; x < area.left + area.width; ++x) {
      const uint32_t a = one.At(x, y);
      const uint32_t b = other.At(x, y);
      for (const int shift : {0, 8, 16}) {
        if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > kShade) {
          ++differing;
          break;
        }
      }
    }
  }
  return double(differing) / (double(area.width) * area.height);
}

bool IsPaper(uint32_t rgb) {
  constexpr uint32_t kLight = 0xc0;
  return (rgb >> 16 & 0xff) > kLight && (rgb >> 8 & 0xff) > kLight && (rgb & 0xff) > kLight;
}

// The game as a player starts it, in a window on the display.
class WindowedGame {
 public:
  WindowedGame(const VirtualDisplay& display, const fs::path& dataFolder, const fs::path& log)
      : m_display(display),
        m_dataFolder(dataFolder),
        m_game(Spawn({(ProgramsFolder() / "spider").string(), "--data-dir", dataFolder.string()},
                     {"DISPLAY=" + display.Name()}, log)) {
    const std::vector<std::string> geometry =
        engine::Split(XDoTool(fmt::format("search --sync --onlyvisible --name 'Spider Solitaire' "
                                          "getwindowgeometry --shell")),
                      '\n');
    for (const std::string& line : geometry) {
      const std::vector<std::string> pair = engine::Split(line, '=');
      if (pair.size() == 2) m_geometry[pair[0]] = std::atoi(pair[1].c_str());
    }
    if (!m_geometry.contains("WIDTH")) throw std::runtime_error("no window came up");
  }

  // Where a rectangle of the game's screen, in pixels from the top left, shows on the display.
  Area OnDisplay(const engine::Rect& screen) const {
    const int width = m_geometry.at("WIDTH");
    const int height = m_geometry.at("HEIGHT");
    const double scale = std::min(width / kScreen.x, height / kScreen.y);
    const double left = m_geometry.at("X") + (width - std::lround(kScreen.x * scale)) / 2;
    const double top = m_geometry.at("Y") + (height - std::lround(kScreen.y * scale)) / 2;
    return {int(std::lround(left + screen.min.x * scale)),
            int(std::lround(top + screen.min.y * scale)), int(std::lround(screen.size.x * scale)),
            int(std::lround(screen.size.y * scale))};
  }

  // Until the area has stopped changing and the point, if any, shows a card: as when the deal has
  // been laid out.
  Pixels WaitForStill(const Area& still, std::optional<std::pair<int, int>> card = {}) const {
    constexpr int kStillPolls = 5;
    std::optional<Pixels> last;
    int stillPolls = 0;
    for (const auto end = Clock::now() + kStartLimit; Clock::now() < end;) {
      std::this_thread::sleep_for(kPoll);
      Pixels now = ReadScreen(m_display.ScreenFile());
      const bool unchanged = last && DifferingShare(*last, now, still) == 0;
      const bool showsCard = !card || IsPaper(now.At(card->first, card->second));
      stillPolls = unchanged && showsCard ? stillPolls + 1 : 0;
      if (stillPolls == kStillPolls) return now;
      last = std::move(now);
    }
    throw std::runtime_error("the window did not come to rest");
  }

  // Clicks, and waits until the area has answered and come to rest again.
  Pixels ClickAndRest(const Area& card, const Pixels& before, const Area& still) const {
    XDoTool(fmt::format("mousemove {} {} click 1", card.CentreX(), card.CentreY()));
    // A card that cannot move shakes, so every click changes the screen.
    for (const auto end = Clock::now() + kAnswerLimit; Clock::now() < end;) {
      if (DifferingShare(before, ReadScreen(m_display.ScreenFile()), still) > 0) break;
      std::this_thread::sleep_for(kPoll);
    }
    return WaitForStill(still);
  }

  std::optional<int> Terminate() {
    m_game.Signal(SIGTERM);
    return m_game.WaitForExit(kQuitLimit);
  }

  // The stored deal once it holds that many moves, or nothing when it does not come to.
  std::optional<SavedRound> WaitForStoredMoves(int moves) const {
    for (const auto end = Clock::now() + kStoreLag;; std::this_thread::sleep_for(kPoll)) {
      std::optional<SavedRound> saved = StoredRound();
      if (saved && saved->moves == moves) return saved;
      if (Clock::now() > end) return std::nullopt;
    }
  }

  std::optional<SavedRound> StoredRound() const {
    const std::optional<std::string> record = StoredRecord(m_dataFolder);
    return record ? std::optional(SavedRound::FromJson(*record)) : std::nullopt;
  }

  static std::optional<std::string> StoredRecord(const fs::path& dataFolder) {
    try {
      const engine::Database store = engine::Database::OpenFile((dataFolder / "prefs.db").string());
      auto query = store.Prepare("SELECT value FROM prefs WHERE key = 'GameMgr_Save'");
      if (!query.NextRow()) return std::nullopt;
      const std::optional<engine::Prefs::Value> value = query.Column(0);
      if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
      return std::get<std::string>(*value);
    } catch (const engine::DatabaseError&) {
      return std::nullopt;  // Not written yet.
    }
  }

 private:
  std::string XDoTool(const std::string& arguments) const {
    const std::string command = fmt::format("DISPLAY={} timeout {} xdotool {}", m_display.Name(),
                                            kStartLimit.count(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run xdotool");
    std::string output;
    char buffer[4096];
    while (const size_t count = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
    if (pclose(pipe) != 0) throw std::runtime_error("xdotool failed: " + command);
    return output;
  }

  const VirtualDisplay& m_display;
  fs::path m_dataFolder;
  Process m_game;
  std::map<std::string, int> m_geometry;
};

// A card that a tap moves: where it lies, and the table after the tap.
struct PlannedClick {
  engine::Rect card;  // In screen pixels from the top left.
  std::string table;
};

class WindowJourney : public GameTest {
 protected:
  static Round& playing() { return *GameMgr::S()->playingRound(); }

  void LaunchToTable() {
    Launch();
    WaitUntil([&] {
      return IsTappable("buttonUndo") && GameMgr::S()->playingRound() &&
             !GameMgr::S()->playingTableUI->IsAnimating();
    });
    // The table lays a resumed deal out a moment after the bars come.
    Wait(0.5);
  }

  engine::Rect ScreenRectOf(std::string_view path) {
    const engine::Rect rect = ObjectAt(path).ScreenRect();
    return {{rect.min.x, kScreen.y - rect.Max().y}, rect.size};
  }

  static std::string TopCardOf(const CardGame::Pile& pile) {
    return "C_" + std::to_string(pile.Top()->cardID);
  }

  // Where the top card of each pile lies; empty for an empty pile.
  std::vector<engine::Rect> TopCards() {
    std::vector<engine::Rect> cards;
    for (const auto& pile : playing().table().tableau.piles) {
      cards.push_back(pile.Empty() ? engine::Rect{} : ScreenRectOf(TopCardOf(pile)));
    }
    return cards;
  }

  // Taps the top card of each pile in turn until one moves.
  PlannedClick PlanClick() {
    for (const auto& pile : playing().table().tableau.piles) {
      if (pile.Empty()) continue;
      const std::string card = TopCardOf(pile);
      const engine::Rect rect = ScreenRectOf(card);
      const int moves = playing().moves();
      Tap(card);
      WaitUntil([&] { return !GameMgr::S()->playingTableUI->IsAnimating(); });
      if (playing().moves() > moves) return {rect, playing().table().Serialize()};
    }
    throw std::runtime_error("no card of the deal moves at a tap");
  }

  // The tableau from the top of its piles to its lowest card.
  engine::Rect TableauBand() {
    const float top = ScreenRectOf("goTableauPiles0").min.y;
    float bottom = top;
    for (const engine::Rect& card : TopCards()) bottom = std::max(bottom, card.Max().y);
    return {{0, top}, {kScreen.x, bottom - top}};
  }

  // Between the bars, where the cards are played.
  engine::Rect PlayArea() {
    const float top = ScreenRectOf("goTableauPiles0").min.y;
    return {{0, top}, {kScreen.x, ScreenRectOf("buttonUndo").min.y - top}};
  }

  static void ExpectOrderlyLog(const fs::path& log) {
    for (const std::string& line : engine::Split(engine::ReadFile(log).value_or(""), '\n')) {
      EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::StartsWith("error"),
                                                    testing::StartsWith("exception"))));
    }
  }
};

// The table after a tap on the top card of the pile, by the rules alone.
std::string TableAfterTap(const SavedRound& before, int pile) {
  Round round;
  round.InitByDatas(before.defaultDatas, before.gameMode);
  round.OnCardClick(*round.table().tableau.piles.at(pile).Top());
  return round.table().Serialize();
}

// The first deal is drawn at random from a set, so the window's first click tries the top card of
// each pile, whose places do not depend on the deal, until one moves. The driver then resumes what
// the window stored, to find the second click.
TEST_F(WindowJourney, AClickMovesACardWhichIsStoredOnSigtermAndResumed) {
  m_options.engine.screenSize = kScreen;
  LaunchToTable();
  const std::vector<engine::Rect> dealtTops = TopCards();
  const engine::Rect playArea = PlayArea();
  Quit();

  const TempFolder scratch;
  const fs::path data = scratch.Path() / "data";
  const fs::path log = scratch.Path() / "game.log";
  const VirtualDisplay display(scratch.Path());

  std::string record;
  Pixels afterFirstClick;
  {
    WindowedGame game(display, data, log);
    const Area play = game.OnDisplay(playArea);
    const Area first = game.OnDisplay(dealtTops.front());
    Pixels screen = game.WaitForStill(play, first.PaperPoint());
    std::optional<SavedRound> moved;
    int pile = 0;
    for (; pile < std::ssize(dealtTops) && !moved; ++pile) {
      const Pixels before = screen;
      screen = game.ClickAndRest(game.OnDisplay(dealtTops[pile]), screen, play);
      // A card that cannot move shakes and comes to rest where it was: nothing to store.
      if (DifferingShare(before, screen, play) > 0) moved = game.WaitForStoredMoves(1);
    }
    ASSERT_TRUE(moved) << "no click moved a card";
    EXPECT_EQ(moved->tableSnapshot, TableAfterTap(*moved, pile - 1))
        << "the click did not do what a tap on the top card of pile " << pile - 1 << " does";
    afterFirstClick = screen;
    EXPECT_EQ(game.Terminate(), 0);
    record = WindowedGame::StoredRecord(data).value_or("");
  }
  ASSERT_FALSE(record.empty()) << "nothing was stored on SIGTERM";
  const SavedRound stored = SavedRound::FromJson(record);
  EXPECT_EQ(stored.moves, 1);

  PresetPref(kSaveKey, record);
  LaunchToTable();
  EXPECT_EQ(playing().table().Serialize(), stored.tableSnapshot);
  const engine::Rect band = TableauBand();
  const PlannedClick second = PlanClick();
  Quit();

  {
    WindowedGame game(display, data, log);
    const Area card = game.OnDisplay(second.card);
    const Area tableau = game.OnDisplay(band);
    const Pixels resumed = game.WaitForStill(tableau, card.PaperPoint());
    EXPECT_LT(DifferingShare(afterFirstClick, resumed, tableau), 0.002)
        << "the window does not show the deal as it was left";
    // The game goes on from the move.
    game.ClickAndRest(card, resumed, game.OnDisplay(playArea));
    const std::optional<SavedRound> moved = game.WaitForStoredMoves(2);
    ASSERT_TRUE(moved) << "the resumed deal did not take the second click";
    EXPECT_EQ(moved->tableSnapshot, second.table);
    EXPECT_EQ(game.Terminate(), 0);
  }
  ExpectOrderlyLog(log);
}

}  // namespace
