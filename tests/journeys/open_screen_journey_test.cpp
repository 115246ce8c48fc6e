#include <fmt/format.h>

#include <chrono>
#include <map>

#include "features/daily_sign/daily_sign_dialog.h"
#include "features/feature_journey.h"
#include "game/win/result_dialog.h"
#include "game/win/result_reward_dialog.h"
#include "store/offers/offers.h"
#include "store/shop/coin_shop_dialog.h"
#include "ui/ui_mgr.h"

namespace {

using namespace std::chrono_literals;

// Every entrance, pop-in and fold of the screens here is over by then, the menu's spin, which
// decides after 3 s, included.
constexpr double kSettleSeconds = 6;
// The flip cards' interstitials come at most once in so many seconds.
constexpr double kFlipCardCoolDown = 600;
constexpr int kFlipCardsADay = 3;

class OpenScreenJourney;
using Step = void (*)(OpenScreenJourney&);

// A screen as a player opens it, its root in the tree, and how it is opened afresh.
struct Screen {
  const char* name;
  const char* root;
  Step open;
  Step reopen;
};

// Something that changes what a screen should show: `prepare` runs before the launch, `lead`
// at the table before the screen opens, `make` while it is open.
struct Change {
  const char* name;
  Step prepare;
  Step lead;
  Step make;
};

struct Case {
  Screen screen;
  Change change;
};

// A screen left open while something changes under it shows what the same screen opened afresh
// after the change shows: the same objects at the same places, with the same texts, the same of
// them within reach of a finger.
class OpenScreenJourney : public FeatureJourney, public testing::WithParamInterface<Case> {
 public:
  using Tree = std::map<std::string, drive::VisibleObject>;
  // For the steps of the table of cases.
  using FeatureJourney::AwayAndBack, FeatureJourney::IsOpen, FeatureJourney::m_options,
      FeatureJourney::PresetPref, FeatureJourney::TapWhenReady, FeatureJourney::Wait,
      FeatureJourney::WaitUntilOpen, FeatureJourney::WaitUntilTable, FeatureJourney::WinDeal,
      FeatureJourney::LeaveTheRewards, FeatureJourney::TapWhenInteractable,
      FeatureJourney::WaitUntilClosed, FeatureJourney::LeaveTheWin;

  // Past the opening level of every offer, and signed in today, so that the launch shows
  // nothing over the table.
  OpenScreenJourney() {
    PresetPref("Player_totalWinCount", 5);
    SignedInAt(m_options.now);
  }

  void SignedInAt(std::chrono::system_clock::time_point when) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(when).time_since_epoch();
    PresetPref("Task_4_DailyAwardTime", std::to_string(seconds.count()));
    PresetPref("Task_4_DailyAwardDay", 1);
  }

  // What shows of the screen, by path from its root.
  Tree TreeOf(std::string_view root) {
    Tree tree;
    for (drive::VisibleObject& object : driver().Tree()) {
      const size_t at = object.path.find(root);
      if (at == std::string::npos || (at != 0 && object.path[at - 1] != '/')) continue;
      const size_t end = at + root.size();
      if (end != object.path.size() && object.path[end] != '/') continue;
      std::string path = object.path.substr(at);
      tree.emplace(std::move(path), std::move(object));
    }
    return tree;
  }

  void Settle() { Wait(kSettleSeconds); }

  // An interstitial that the return from the background brought.
  void SitThroughAnAd() {
    Wait(1);
    if (!IsOpen("Sandbox")) return;
    Tap("540,960");
    WaitUntilClosed("Sandbox");
  }

  void CloseIfOpen(std::string_view dialog, std::string_view button = "buttonClose") {
    if (!IsOpen(dialog)) return;
    TapWhenReady(fmt::format("{}/{}", dialog, button));
    WaitUntilClosed(dialog);
  }

  // The sandbox's billing sheet, and the thanks after it.
  void PayAtTheSheet() {
    WaitUntilOpen("Sandbox");
    TapWhenReady("buttonBuy");
    WaitUntilClosed("Sandbox");
    Wait(1);
    CloseIfOpen("CommonAlert", "buttonDone");
  }

  // Through the sale's dialog, as every Remove Ads button opens it.
  void BuyTheNoAdsBundle(std::string_view from = {}) {
    if (from.empty()) {
      IAPBundleDialog::Show();
    } else {
      TapWhenReady(from);
    }
    WaitUntilOpen("IAPBundleDialog");
    Wait(1);
    TapWhenReady("IAPBundleDialog/priceButton");
    PayAtTheSheet();
    WaitUntilClosed("IAPBundleDialog");
  }

  // Through the coin shop, opened over whatever is open and closed again.
  void BuyACoinPack() {
    const bool wasOpen = IsOpen("CoinShopDialog");
    if (!wasOpen) CoinShopDialog::Show();
    WaitUntilOpen("CoinShopDialog");
    Wait(1);
    TapWhenReady("CoinShopDialog/buttonBuyCoin099");
    PayAtTheSheet();
    if (wasOpen) return;
    CloseIfOpen("CoinShopDialog");
    Wait(1);
    CloseIfOpen("CoinShopDialogNoIAP");
  }

  // The new day's bonus, collected through the tile's way in, over whatever is open.
  void SignIn() {
    ButtonDailySign::Open();
    WaitUntilOpen("DailySignDialog");
    WaitUntil(
        [&] {
          for (const char* button : {"doneButtonNew", "doneButton", "buttonClose"}) {
            const std::string path = fmt::format("DailySignDialog/{}", button);
            if (IsOpen("DailySignDialog") && IsTappable(path)) Tap(path);
          }
          return !IsOpen("DailySignDialog");
        },
        kCeremonySeconds);
  }

  // The day's flip-card games played through the menu, and the menu closed.
  void PlayAFlipCardGame() {
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    Wait(1);
    TapWhenInteractable("HomeDialog/rtMainButton/offers/ButtonFlipCard/buttonContent");
    WaitUntilOpen("FlipCardDialog");
    TapWhenInteractable("FlipCardDialog/card0/buttonMain");
    Wait(1.5);
    if (IsOpen("Sandbox")) Tap("540,960");
    TapWhenReady("FlipCardDialog/claimButton");
    WaitUntilClosed("FlipCardDialog");
    CloseIfOpen("HomeDialog");
    Wait(1);
  }
};

std::string Describe(const drive::VisibleObject& object) {
  return fmt::format("[{} {} {} {}]{}{}", object.rect.min.x, object.rect.min.y, object.rect.size.x,
                     object.rect.size.y, object.text ? " '" + *object.text + "'" : "",
                     object.tappable ? " tappable" : "");
}

// Differences that are meant. The deal's clock runs on between the two looks. Some faces move
// in loops that each began when its screen or offer came, so within them only what shows, its
// texts and its reach are compared, not where the loop has taken them: the offers' attention
// animations, the pulse of a video button, the bob of the crown and the chest, the turning rays.
constexpr std::string_view kClock = "pill/Time/textTime";
constexpr std::string_view kLooping[] = {"ButtonFlipCard/buttonContent/",
                                         "ButtonSpin/buttonContent/",
                                         "ButtonWatchVideo/buttonContent/",
                                         "buttonFree/face",
                                         "buttonWatch/face",
                                         "body/crown",
                                         "resultChest/box",
                                         "shine/rays"};

bool Matches(const std::string& path, drive::VisibleObject open, drive::VisibleObject fresh) {
  if (path.ends_with(kClock)) open.text = fresh.text;
  const bool loops = std::ranges::any_of(
      kLooping, [&](std::string_view face) { return path.find(face) != std::string::npos; });
  if (loops) open.rect = fresh.rect;
  return Describe(open) == Describe(fresh);
}

std::vector<std::string> Differences(const OpenScreenJourney::Tree& open,
                                     const OpenScreenJourney::Tree& fresh) {
  std::vector<std::string> found;
  for (const auto& [path, object] : open) {
    const auto other = fresh.find(path);
    if (other == fresh.end()) {
      found.push_back(fmt::format("{} shows only on the open screen {}", path, Describe(object)));
    } else if (!Matches(path, object, other->second)) {
      found.push_back(
          fmt::format("{}: open {} fresh {}", path, Describe(object), Describe(other->second)));
    }
  }
  for (const auto& [path, object] : fresh) {
    if (!open.contains(path)) {
      found.push_back(fmt::format("{} shows only on the fresh screen {}", path, Describe(object)));
    }
  }
  return found;
}

// The screens.

void OpenMenu(OpenScreenJourney& game) {
  game.TapWhenReady("buttonPlay");
  game.WaitUntilOpen("HomeDialog");
}
void ReopenMenu(OpenScreenJourney& game) {
  game.CloseIfOpen("HomeDialog");
  OpenMenu(game);
}

void OpenCoinShop(OpenScreenJourney& game) {
  OpenMenu(game);
  game.Wait(1);
  game.TapWhenReady("HomeDialog/buttonCoinShop");
  game.WaitUntilOpen("CoinShopDialog");
}
void ReopenCoinShop(OpenScreenJourney& game) {
  game.CloseIfOpen("CoinShopDialog");
  game.CloseIfOpen("CoinShopDialogNoIAP");
  OpenCoinShop(game);
}

void OpenBag(OpenScreenJourney& game) {
  game.TapWhenReady("buttonTheme");
  game.WaitUntilOpen("InGameBagDialog");
}
void ReopenBag(OpenScreenJourney& game) {
  game.CloseIfOpen("InGameBagDialog");
  OpenBag(game);
}

void OpenSettings(OpenScreenJourney& game) {
  game.TapWhenReady("buttonSetting");
  game.WaitUntilOpen("SettingDialog");
}
void ReopenSettings(OpenScreenJourney& game) {
  game.CloseIfOpen("SettingDialog");
  OpenSettings(game);
}

// The table is always open; it is built afresh as a restart builds it. Entered on a new day, it
// greets the day with the sign-in, which the player takes before looking: a difference meant.
void LookAtTable(OpenScreenJourney&) {}
void RebuildTable(OpenScreenJourney& game) {
  UIMgr::S().ReplaceUIPage(UIPageName::GamePage, false);
  game.WaitUntilTable();
}

// The results of a win, and the chest after them. Opened afresh for the same win, as the win
// flow opens them.
void OpenResult(OpenScreenJourney& game) {
  game.WinDeal();
  game.LeaveTheRewards();
  game.WaitUntilOpen("ResultDialog");
  game.Wait(2);
  game.SitThroughAnAd();
}
void ReopenResult(OpenScreenJourney& game) {
  UIMgr::S().CloseUIDialog(UIDialogName::ResultDialog);
  game.WaitUntilClosed("ResultDialog");
  ResultDialog::Show({});
  game.WaitUntilOpen("ResultDialog");
}

void OpenChest(OpenScreenJourney& game) {
  OpenResult(game);
  game.TapWhenInteractable("ResultDialog/buttonDone");
  game.WaitUntilOpen("ResultRewardDialog");
}
void ReopenChest(OpenScreenJourney& game) {
  UIMgr::S().CloseUIDialog(UIDialogName::ResultRewardDialog);
  game.WaitUntilClosed("ResultRewardDialog");
  ResultRewardDialog::Show({});
  game.WaitUntilOpen("ResultRewardDialog");
}

const Screen kMenu{"menu", "HomeDialog", OpenMenu, ReopenMenu};
const Screen kCoinShop{"coin_shop", "CoinShopDialog", OpenCoinShop, ReopenCoinShop};
const Screen kBag{"bag", "InGameBagDialog", OpenBag, ReopenBag};
const Screen kSettings{"settings", "SettingDialog", OpenSettings, ReopenSettings};
const Screen kTable{"table", "GamePage", LookAtTable, RebuildTable};
const Screen kResult{"result", "ResultDialog", OpenResult, ReopenResult};
const Screen kChest{"chest", "ResultRewardDialog", OpenChest, ReopenChest};

// The changes.

void Nothing(OpenScreenJourney&) {}

// Two minutes before midnight, the day's flip-card games played: the new day brings them back.
void BeforeMidnight(OpenScreenJourney& game) {
  game.m_options.now = std::chrono::sys_days{2026y / 3 / 7} + 23h + 58min;
  game.SignedInAt(game.m_options.now);
  game.PresetPref("AdInfo_todayFlipCardCount", kFlipCardsADay);
}
void PlayPastMidnight(OpenScreenJourney& game) { game.Wait(150); }
void AwayPastMidnight(OpenScreenJourney& game) {
  game.AwayAndBack(150);
  game.Wait(2);
  game.SitThroughAnAd();
}

// The menu's flip-card game shows an interstitial, whose cool-down folds every flip-card button.
void PlayAFlipCardGame(OpenScreenJourney& game) { game.PlayAFlipCardGame(); }
void WaitOutTheCoolDown(OpenScreenJourney& game) { game.Wait(kFlipCardCoolDown + 5); }

void SignInAfterMidnight(OpenScreenJourney& game) {
  PlayPastMidnight(game);
  game.SignIn();
}

// One win short of the level at which the flip cards open; the change wins a deal.
void OneWinShort(OpenScreenJourney& game) { game.PresetPref("Player_totalWinCount", 4); }
void WinADeal(OpenScreenJourney& game) {
  game.WinDeal();
  game.LeaveTheWin();
}

void BuyTheNoAdsBundle(OpenScreenJourney& game) {
  game.BuyTheNoAdsBundle(game.IsOpen("HomeDialog") ? "HomeDialog/buttonSale" : "");
}
void BuyACoinPack(OpenScreenJourney& game) { game.BuyACoinPack(); }

const Change kNoAdsBundle{"no_ads_bundle", Nothing, Nothing, BuyTheNoAdsBundle};
const Change kCoinPack{"coin_pack", Nothing, Nothing, BuyACoinPack};
const Change kMidnightInPlay{"midnight_in_play", BeforeMidnight, Nothing, PlayPastMidnight};
const Change kMidnightAway{"midnight_away", BeforeMidnight, Nothing, AwayPastMidnight};
const Change kSignIn{"sign_in", BeforeMidnight, Nothing, SignInAfterMidnight};
const Change kLevelReached{"level_reached", OneWinShort, Nothing, WinADeal};
const Change kCoolDownEnds{"cool_down_ends", Nothing, PlayAFlipCardGame, WaitOutTheCoolDown};

TEST_P(OpenScreenJourney, ShowsWhatAFreshScreenShows) {
  const auto& [screen, change] = GetParam();
  change.prepare(*this);
  LaunchToTable();
  change.lead(*this);
  screen.open(*this);
  Settle();
  change.make(*this);
  ASSERT_TRUE(screen.open == LookAtTable || IsOpen(screen.root)) << "the change closed the screen";
  Settle();
  Shot(fmt::format("open_screen/{}_{}_open", screen.name, change.name));
  const Tree open = TreeOf(screen.root);
  screen.reopen(*this);
  Settle();
  Shot(fmt::format("open_screen/{}_{}_fresh", screen.name, change.name));
  EXPECT_THAT(Differences(open, TreeOf(screen.root)), testing::IsEmpty());
}

const Case kCases[] = {
    {kMenu, kNoAdsBundle},     {kMenu, kMidnightInPlay}, {kMenu, kMidnightAway},
    {kMenu, kCoolDownEnds},    {kMenu, kCoinPack},       {kCoinShop, kCoinPack},
    {kCoinShop, kNoAdsBundle}, {kBag, kNoAdsBundle},     {kBag, kCoinPack},
    {kSettings, kNoAdsBundle}, {kTable, kNoAdsBundle},   {kTable, kCoinPack},
    {kTable, kMidnightInPlay}, {kTable, kMidnightAway},  {kTable, kCoolDownEnds},
    {kResult, kNoAdsBundle},   {kChest, kNoAdsBundle},   {kMenu, kSignIn},
    {kTable, kSignIn},         {kTable, kLevelReached},
};

INSTANTIATE_TEST_SUITE_P(Screens, OpenScreenJourney, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return fmt::format("{}_{}", info.param.screen.name,
                                              info.param.change.name);
                         });

}  // namespace
