// A seeded monkey: random taps on what can be tapped now, on screen points and cards, drags between
// cards and piles, the menu's doors, the back key, leaving and returning, and jumps of days, often
// in the middle of an animation. After every action no error may be logged and the balance may
// not go negative; now and then it finds its way back to a table that takes a move, where every
// card lies once in the model, with the faces of the deal's suits, and its view lies where the
// model says. Each seed ends with a line of how many actions ended on each screen.
//
// CI plays a few fixed seeds. A longer run chooses its own, seed by seed as separate tests:
//   SPIDER_MONKEY_SEEDS=100-199 SPIDER_MONKEY_ACTIONS=2000 build/game-tests
//     --gtest_filter='Seeds/MonkeyJourney.*'
// SPIDER_MONKEY_SEEDS takes numbers and ranges joined by commas ("7,20-29"). A failure names the
// seed, the action and the last actions before it.

#include <fmt/format.h>

#include <deque>
#include <iostream>
#include <map>
#include <random>

#include "cardgame/spider/rules/move_candidates.h"
#include "cardgame/spider/rules/table_check.h"
#include "engine/core/strings.h"
#include "engine/scene/screen.h"
#include "game/game_mgr.h"
#include "game/menus/home_dialog.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "support/game_test.h"

namespace {

using CardGame::Spider::Round;
using CardGame::Spider::Table;

constexpr int kCiSeeds[] = {1, 2, 3, 4};
constexpr int kCiActions = 400;

std::vector<int> ParseSeeds(std::string_view text) {
  std::vector<int> seeds;
  for (const auto part : std::views::split(text, ',')) {
    const std::string item(part.begin(), part.end());
    const size_t dash = item.find('-');
    const int first = std::stoi(item.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
    for (int seed = first; seed <= last; ++seed) seeds.push_back(seed);
  }
  return seeds;
}

std::vector<int> Seeds() {
  const char* chosen = std::getenv("SPIDER_MONKEY_SEEDS");
  if (chosen && *chosen) return ParseSeeds(chosen);
  return {std::begin(kCiSeeds), std::end(kCiSeeds)};
}

int ActionsPerSeed() {
  const char* chosen = std::getenv("SPIDER_MONKEY_ACTIONS");
  return chosen && *chosen ? std::stoi(chosen) : kCiActions;
}

constexpr std::string_view kGuidedPrefix = "Canvas/GuideDialog/";
constexpr std::string_view kTablePrefix = "SpiderTable";

// The tiles and buttons of the menu, and the spin and flip-card buttons of its offers row.
const std::vector<std::string> kMenuDoors = {"buttonNewGame",
                                             "buttonRestart",
                                             "buttonBag",
                                             "buttonCoinShop",
                                             "buttonTrophy",
                                             "buttonStatistics",
                                             "buttonDailyGoals",
                                             "buttonChallenge",
                                             "buttonDailySign",
                                             "buttonStarChest",
                                             "buttonSale",
                                             "buttonRemoveAds",
                                             "buttonMore",
                                             "buttonClose",
                                             "offers/ButtonSpin/buttonContent",
                                             "offers/ButtonFlipCard/buttonContent"};

// Buttons that take a screen away rather than into something further.
bool ClosesSomething(std::string_view path) {
  static constexpr std::string_view kClosers[] = {"close", "cancel", "mask", "done", "skip"};
  static constexpr std::string_view kButtonWords[] = {"button", "btn"};
  static constexpr std::string_view kGoOn[] = {"buttonok",        "buttonstart", "buttonclaim",
                                               "claimbutton",     "btntap",      "buttonback",
                                               "buttonquitstart", "buttonuse",   "buttonnotnow",
                                               "buttoncontinue",  "buttonno"};  // In lower case.
  // The wheel's one button spins, stops and then claims; elsewhere a "mainButton" buys a theme.
  static constexpr std::pair<std::string_view, std::string_view> kGoOnWithin[] = {
      {"spindialog/", "mainbutton"}};
  const size_t slash = path.rfind('/');
  const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  const std::string lower = engine::ToLower(name);
  const std::string lowerPath = engine::ToLower(std::string(path));
  if (std::ranges::any_of(kGoOnWithin, [&](const auto& within) {
        return lower == within.second && lowerPath.find(within.first) != std::string::npos;
      })) {
    return true;
  }
  // A picture inside a button reaches it too, but "chest_closed" is a picture of a chest, not a
  // way out: only buttons and the closers' own icons count. A mask is a way out only as a button
  // ("buttonMask"): "imageClaimMask" merely dims what lies behind the prize.
  const bool isButtonLike =
      std::ranges::any_of(kButtonWords,
                          [&](auto word) { return lower.find(word) != std::string::npos; }) ||
      std::ranges::find(kClosers, lower) != std::end(kClosers);
  return (isButtonLike &&
          std::ranges::any_of(kClosers,
                              [&](auto part) { return lower.find(part) != std::string::npos; })) ||
         std::ranges::find(kGoOn, lower) != std::end(kGoOn);
}

class MonkeyJourney : public GameTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kMeanActionsBetweenReturns = 25;
  static constexpr int kRememberedActions = 40;
  static constexpr double kReturnPatience = 120;  // Seconds of game time.
  static constexpr double kSettleSeconds = 0.5;

  MonkeyJourney() : m_random(GetParam()) {
    m_options.engine.seed = GetParam();
    // Half the seeds can win a deal at a tap, so that they see the win screens often.
    if (GetParam() % 2) WriteSdkConfig(R"({"testSwitches": ["TestWin"]})");
  }

  static Round* playing() { return GameMgr::S() ? GameMgr::S()->playingRound() : nullptr; }

  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(m_random);
  }
  template <class T>
  const T& AnyOf(const std::vector<T>& items) {
    return items.at(Below(static_cast<int>(items.size())));
  }

  // A run of the same action, as while the way back is blocked, takes one line.
  void Note(std::string action) {
    action = fmt::format("#{} {}", m_actionIndex, action);
    if (!m_recent.empty() && action == m_lastAction) {
      m_recent.back() = action + fmt::format(" (again {})", ++m_repeats);
      return;
    }
    m_repeats = 0;
    m_lastAction = action;
    m_recent.push_back(std::move(action));
    if (m_recent.size() > kRememberedActions) m_recent.pop_front();
  }
  std::string History() const {
    std::string text = fmt::format("seed {}, last actions:", GetParam());
    for (const std::string& action : m_recent) text += "\n  " + action;
    return text;
  }

  // A driver command that may be refused, as a tap on what just went away is.
  template <class Step>
  void Try(std::string action, Step&& step) {
    Note(action);
    try {
      step(driver());
    } catch (const drive::DriverError& refused) {
      m_recent.back() += fmt::format(" (refused: {})", refused.what());
    }
  }

  std::vector<drive::VisibleObject> Tappable() {
    std::vector<drive::VisibleObject> objects = driver().Tree();
    std::erase_if(objects, [](const drive::VisibleObject& object) { return !object.tappable; });
    return objects;
  }

  std::string AnyCard() { return fmt::format("C_{}", Below(CardGame::Spider::kCardCount)); }
  std::string AnyPileOrCard() {
    if (Below(3) == 0) return fmt::format("goTableauPiles{}/rtPileBg", Below(10));
    return AnyCard();
  }
  std::string AnyPoint() {
    const engine::Vec2 screen = engine::Screen::Size();
    return fmt::format("{},{}", Below(int(screen.x)), Below(int(screen.y)));
  }

  // Half the time only what lies off the table, or the cards' many parts would drown the
  // buttons of the bars and dialogs.
  void TapSomethingTappable() {
    std::vector<drive::VisibleObject> objects = Tappable();
    if (Below(2) == 0) {
      std::vector<drive::VisibleObject> offTable = objects;
      std::erase_if(offTable, [](const auto& object) {
        return object.path.starts_with(kTablePrefix) || object.path == "Canvas";
      });
      if (!offTable.empty()) objects = std::move(offTable);
    }
    if (objects.empty()) return Try("wait (nothing to tap)", [](auto& game) { game.Wait(0.2); });
    const std::string path = AnyOf(objects).path;
    Try("tap " + path, [&](auto& game) { game.Tap(path); });
  }

  // The menu's doors lead to the daily features, which random taps find only now and then.
  void OpenSomethingFromTheMenu() {
    if (!HasQuit() && IsOpen("HomeDialog")) {
      const std::string door = fmt::format("HomeDialog/{}", AnyOf(kMenuDoors));
      return Try("tap " + door, [&](auto& game) { game.Tap(door); });
    }
    Try("tap buttonPlay", [](auto& game) { game.Tap("buttonPlay"); });
  }

  void DoRandomAction() {
    const int roll = Below(100);
    if (roll < 36) {
      TapSomethingTappable();
    } else if (roll < 46) {
      const std::string point = AnyPoint();
      Try("tap " + point, [&](auto& game) { game.Tap(point); });
    } else if (roll < 54) {
      const std::string card = AnyCard();
      Try("tap " + card, [&](auto& game) { game.Tap(card); });
    } else if (roll < 70) {
      const std::string from = AnyCard();
      const std::string to = AnyPileOrCard();
      Try(fmt::format("drag {} {}", from, to), [&](auto& game) { game.Drag(from, to); });
    } else if (roll < 80) {
      OpenSomethingFromTheMenu();
    } else if (roll < 87) {
      Try("back", [](auto& game) { game.Back(); });
    } else if (roll < 94) {
      const double seconds = Between(0.5, 300);
      Try(fmt::format("away {:.1f}", seconds), [&](auto& game) { game.Away(seconds); });
    } else {
      const double seconds = (1 + Below(3)) * 86400.0 + Between(0, 86400);
      Try(fmt::format("away {:.0f} (days)", seconds), [&](auto& game) { game.Away(seconds); });
    }
  }

  // Mostly short, so that the next action often lands in the middle of an animation.
  void WaitAWhile() {
    const int roll = Below(100);
    const int frames = roll < 30   ? 0
                       : roll < 65 ? 1 + Below(6)
                       : roll < 92 ? 6 + Below(60)
                                   : 60 + Below(180);
    if (frames > 0 && !HasQuit()) driver().RunFrames(frames);
  }

  void RelaunchIfQuit() {
    if (!HasQuit()) return;
    Note("the game quit: launch again");
    Quit();
    Launch();
  }

  void ExpectNothingWrong() {
    for (const engine::LogMessage& error : driver().TakeErrors()) {
      ADD_FAILURE() << "the game logged: " << error.text << '\n'
                    << error.trace << '\n'
                    << History();
    }
    if (HasQuit()) return;
    const int coins = DataMgr::S().player().coins();
    if (coins < 0) ADD_FAILURE() << "the balance is " << coins << '\n' << History();
  }

  bool TableIsReady() {
    if (HasQuit() || IsOpen("Sandbox") || !IsTappable("buttonUndo")) return false;
    const Round* round = playing();
    const auto& table = GameMgr::S()->playingTableUI;
    return round && table && table->gameRound().Get() == round && !table->IsAnimating();
  }

  // Two packs, each of four runs of thirteen that take the mode's suits in turn (three suits
  // give spades twice a pack): the faces on the table must be those of the round's mode, also
  // after a deal was resumed or restarted.
  void ExpectTheModesFaces() {
    using CardGame::Card;
    constexpr int kRuns = CardGame::Spider::kCardCount / Card::kValueCount;
    constexpr int kRunsPerPack = Card::kFaceCount / Card::kValueCount;
    const int suits = CardGame::Spider::SuitCount(playing()->gameMode());
    std::array<int, Card::kSuitCount> expected{};
    for (int run = 0; run < kRuns; ++run) {
      expected.at(run % kRunsPerPack % suits) += Card::kValueCount;
    }
    std::array<int, Card::kSuitCount> bySuit{};
    std::array<int, Card::kValueCount> byValue{};
    for (const Card& card : playing()->table().cards) {
      ++bySuit.at(static_cast<size_t>(card.suit));
      ++byValue.at(static_cast<size_t>(card.value));
    }
    if (bySuit != expected) {
      ADD_FAILURE() << "the suits do not fit a deal of " << suits
                    << " suits: " << engine::Join(bySuit, ", ") << '\n'
                    << History();
    }
    if (std::ranges::count(byValue, kRuns) != Card::kValueCount) {
      ADD_FAILURE() << "a value is not there " << kRuns << " times: " << engine::Join(byValue, ", ")
                    << '\n'
                    << History();
    }
  }

  // Every card once in the model, and each view in the pile that the model puts it in.
  void ExpectEveryCardInPlace() {
    auto& table = *GameMgr::S()->playingTableUI;
    try {
      CardGame::Spider::CheckTable(playing()->table());
    } catch (const std::exception& problem) {
      ADD_FAILURE() << "the model: " << problem.what() << '\n' << History();
    }
    ExpectTheModesFaces();
    std::vector<int> shown(CardGame::Spider::kCardCount);
    for (const CardGame::PileUI* pile : table.RestingPiles()) {
      if (!pile->pileInfo) continue;
      const std::vector<CardGame::Card*>& cards = pile->pileInfo->cards;
      const CardGame::CardUIs& views = pile->cardUIs();
      if (views.size() != cards.size()) {
        ADD_FAILURE() << pile->object().Name() << " shows " << views.size() << " cards of "
                      << cards.size() << '\n'
                      << History();
        continue;
      }
      for (size_t i = 0; i < cards.size(); ++i) {
        CardGame::CardUI& view = table.ViewOf(*cards[i]);
        ++shown.at(CardGame::TableCanvas::ViewIndexOf(*cards[i]));
        if (views[i].Get() != &view || view.object().Parent() != pile->m_rtCardsContainer.Get()) {
          ADD_FAILURE() << "card " << cards[i]->cardID << " is not shown in "
                        << pile->object().Name() << '\n'
                        << History();
        }
      }
    }
    for (size_t id = 0; id < shown.size(); ++id) {
      if (shown[id] != 1) {
        ADD_FAILURE() << "card view " << id << " is shown " << shown[id] << " times\n" << History();
      }
    }
  }

  // Makes the best hinted move, or deals, and sees that the round counts it.
  void ExpectTheTableTakesAMove() {
    Table& table = playing()->table();
    const int movesBefore = playing()->moves();
    const CardGame::Spider::MatchPiles hints = CardGame::Spider::GetHintCandidates(table, true);
    const auto stock = std::ranges::find_if(
        table.hand.piles, [](const CardGame::Pile& pile) { return !pile.Empty(); });
    try {
      if (!hints.empty()) {
        const CardGame::Spider::MatchPileInfo& best = hints.front();
        const std::string from = fmt::format("C_{}", best.card->cardID);
        const std::string to = best.pile->Top()
                                   ? fmt::format("C_{}", best.pile->Top()->cardID)
                                   : fmt::format("goTableauPiles{}/rtPileBg", best.pile->index());
        Note(fmt::format("move {} to {}", from, to));
        driver().Drag(from, to);
      } else if (stock != table.hand.piles.end()) {
        Note("deal");
        driver().Tap(fmt::format("goHandPile{}", stock - table.hand.piles.begin()));
      } else {
        return;  // A dead deal: nothing to prove.
      }
    } catch (const drive::DriverError& refused) {
      ADD_FAILURE() << "the table is ready, but: " << refused.what() << '\n' << History();
      return;
    }
    const bool counted = !playing() || playing()->moves() > movesBefore;
    if (!counted) ADD_FAILURE() << "the table refused a move\n" << History();
  }

  // Closes what is open, by its buttons or the back key, until the table takes a move.
  void ReturnToTheTable() {
    Note("return to the table");
    for (int frame = 0; frame < kReturnPatience * drive::Driver::kFramesPerSecond;) {
      RelaunchIfQuit();
      if (TableIsReady()) {
        driver().Wait(kSettleSeconds);
        frame += kSettleSeconds * drive::Driver::kFramesPerSecond;
        if (!TableIsReady()) continue;
        ExpectEveryCardInPlace();
        ExpectTheTableTakesAMove();
        ++m_returns;
        return;
      }
      std::vector<drive::VisibleObject> closers = Tappable();
      // A guide lets only the button it points at through; the player taps that.
      const auto guided = std::ranges::find_if(
          closers, [](const auto& object) { return object.path.starts_with(kGuidedPrefix); });
      if (guided != closers.end()) {
        const std::string path = guided->path;
        Try("tap " + path, [&](auto& game) { game.Tap(path); });
        if (!HasQuit()) driver().RunFrames(15);
        frame += 15;
        continue;
      }
      std::erase_if(closers, [](const auto& object) { return !ClosesSomething(object.path); });
      if (!closers.empty()) {
        const std::string path = closers.back().path;  // The one on top.
        Try("tap " + path, [&](auto& game) { game.Tap(path); });
      } else if (frame % 90 == 0) {
        Try("back", [](auto& game) { game.Back(); });
      }
      if (!HasQuit()) driver().RunFrames(15);
      frame += 15;
      ExpectNothingWrong();
    }
    std::vector<std::string> tappable;
    for (const drive::VisibleObject& object : Tappable()) {
      if (!object.path.starts_with(kTablePrefix)) tappable.push_back(object.path);
    }
    ADD_FAILURE() << "no way back to the table (open: " << engine::Join(OpenElements(), ", ")
                  << ")\ntappable: " << engine::Join(tappable, ", ") << '\n'
                  << History();
  }

  // How many actions ended with each screen open, and how many returns to the table were made:
  // a run shows how far into the game the monkey got.
  void CountWhatIsOpen() {
    if (HasQuit()) return;
    for (const std::string& name : OpenElements()) ++m_openAfter[name];
  }
  std::string Reach() const {
    std::string text =
        fmt::format("monkey seed {}: {} actions, {} returns to the table; open after:", GetParam(),
                    m_actionIndex, m_returns);
    for (const auto& [name, actions] : m_openAfter) text += fmt::format(" {} {},", name, actions);
    text.pop_back();
    return text;
  }

  std::map<std::string, int> m_openAfter;
  int m_returns = 0;
  std::mt19937 m_random;
  std::deque<std::string> m_recent;
  std::string m_lastAction;
  int m_actionIndex = 0;
  int m_repeats = 0;
};

TEST_P(MonkeyJourney, KeepsTheGameWhole) {
  Launch();
  std::geometric_distribution<int> untilReturn(1.0 / kMeanActionsBetweenReturns);
  int nextReturn = untilReturn(m_random);
  const int actions = ActionsPerSeed();
  for (m_actionIndex = 0; m_actionIndex < actions && !HasFailure(); ++m_actionIndex) {
    RelaunchIfQuit();
    DoRandomAction();
    WaitAWhile();
    ExpectNothingWrong();
    CountWhatIsOpen();
    if (--nextReturn < 0) {
      ReturnToTheTable();
      nextReturn = untilReturn(m_random);
    }
  }
  if (!HasFailure()) ReturnToTheTable();
  std::cout << Reach() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney, testing::ValuesIn(Seeds()));

// A way out that the monkey misses holds it on a screen a player leaves at once; one it takes
// wrongly taps for ever on something that only dims or shows a picture.
TEST(MonkeyWaysOut, TellsButtonsThatLeaveFromPicturesAndDimming) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Canvas/FlipCardDialog/claimButton", true},
      {"Canvas/FlipCardDialog/closeButton/face/close", true},
      {"Canvas/FlipCardDialog/imageClaimMask", false},
      {"Canvas/HomeDialog/buttonMask", true},
      {"Canvas/DailySignDialog/buttonPanel/doneButtonNew", true},
      {"Canvas/DailySignDialog/buttonPanel/videoButtonNew", false},
      {"Canvas/GuideSuitDialog/panel/paper/actions/buttons/buttonNo", true},
      {"Canvas/InGameSpinDialog/imageBonusContainer/mainButton", true},
      {"Canvas/BagDialog/pages/themes/cell3/mainButton", false},
      {"Canvas/HomeDialog/rtMainButton/tiles/buttonStarChest/face/chest_closed", false},
  };
  for (const auto& [path, leaves] : cases) EXPECT_EQ(ClosesSomething(path), leaves) << path;
}

// A door that the menu no longer has would leave what lies behind it to chance.
using MonkeyMenuDoors = GameTest;

TEST_F(MonkeyMenuDoors, AreEachAButtonOfTheMenu) {
  Launch();
  WaitUntilOpen("GamePage");
  HomeDialog::Show({}, {});
  WaitUntilOpen("HomeDialog");
  for (const std::string& door : kMenuDoors) {
    // Hidden or shown, as the player's progress has it.
    Ref<Object> found = ObjectAt("HomeDialog");
    for (const auto name : std::views::split(std::string_view(door), '/')) {
      if (found) found = found->FindDescendant(std::string_view(name.begin(), name.end()));
    }
    EXPECT_TRUE(found && found->Get<engine::Button>()) << door;
  }
}

}  // namespace
