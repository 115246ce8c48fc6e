// The ad and sharing screens in the real game defines, over the desktop sandbox, through real taps.

#include "ads/ad_mgr.h"
#include "ads/ad_templates.h"
#include "ads/widgets/button_watch_video.h"
#include "ads/widgets/test_interstitial.h"
#include "app/start_game.h"
#include "engine/core/files.h"
#include "engine/ui/canvas.h"
#include "framework/defines/game_defines.h"
#include "platform/platform.h"
#include "platform/share/more_game_page.h"
#include "platform/share/share_templates.h"
#include "profile/data_mgr.h"
#include "profile/game_info.h"
#include "profile/player.h"
#include "sandbox/sdk_folder.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"
#include "ui/ui_mgr.h"
#include "ui/ui_templates.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr auto kFeltTop = engine::Color::Hex(0x1f9a62);

// The templates of these screens and a felt-coloured canvas, with the platform started; no game
// scene.
void StartScreens() {
  InstallGameServices();
  Object& root = Scene::Root().AddChild("GameDefines");
  Scene::KeepAcrossLoads(root);
  auto& defines = root.Add<GameDefines>();
  RegisterUITemplates(defines);
  RegisterAdTemplates(defines);
  RegisterShareTemplates(defines);
  Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
  kit::Fill(canvas, "felt").Add<Image>().SetColor(kFeltTop);
  // Add() below dereferences this canvas, so it has to be set before a test builds a template.
  UIMgr::S().uiCanvas = canvas;
  Platform::Init();
  // Twelve wins are past the opening levels, which the config test keeps below 10; a new player
  // could be refused the ads these tests need.
  DataMgr::S().player().SetTotalWinCount(12);
}

class AdScreensTest : public GameTest {
 protected:
  // The start function goes into the options before Launch, which is what runs it.
  AdScreensTest() {
    m_options.start = StartScreens;
    Launch();
  }

  // Builds the template under the screen canvas. The returned reference points into that tree and
  // is good only as long as the object stays in it.
  static Object& Add(const engine::Template& build) {
    return engine::Instantiate(build, *UIMgr::S().uiCanvas);
  }
  static int Coins() { return DataMgr::S().player().coins(); }
};

TEST_F(AdScreensTest, TheAdBreakCoversTheScreenWhileAVideoComes) {
  ASSERT_TRUE(ADMgr::S().ShowVideoAD(AdId::CoinShopVideo, false));
  // Short enough to catch the overlay by itself: the video is requested more than half a second
  // after the show.
  Wait(0.4);
  EXPECT_EQ(TextOf("ADBreak/textLoading"), "A short ad break");
  Shot("ad_break");
  // Nobody taps here. The sandbox video has to end on its own and take the presenting state with
  // it.
  WaitUntil([] { return !ADMgr::S().GetAdIsPresenting(); }, 5);
  EXPECT_THAT(Calls("showVideoOnly"), SizeIs(1));
}

TEST_F(AdScreensTest, BothWatchVideoButtonsPayAndThenCountDown) {
  Object& row = Add([](Object& parent) -> Object& { return kit::Box(parent, "row", {}); });
  row.SetAnchoredPosition({0, 300});
  for (const auto position : {ButtonWatchVideo::Position::Home, ButtonWatchVideo::Position::Game}) {
    Object& button = engine::Instantiate(
        [position](Object& parent) -> Object& { return BuildButtonWatchVideo(parent, position); },
        row);
    // Both buttons come from the same builder, so they are renamed to give the paths row/home and
    // row/game.
    button.SetName(position == ButtonWatchVideo::Position::Home ? "home" : "game");
    button.SetAnchoredPosition(
        {position == ButtonWatchVideo::Position::Home ? -200.0f : 200.0f, 0});
  }
  Wait(1);
  EXPECT_TRUE(IsTappable("row/home/buttonContent"));
  EXPECT_TRUE(IsTappable("row/game/buttonContent"));
  EXPECT_EQ(TextOf("row/home/textReward"), "+100");
  Shot("watch_video_buttons");

  const int coins = Coins();
  Tap("row/home/buttonContent");
  // Long enough for the overlay's delay, the whole sandbox video and its reward.
  Wait(5);
  EXPECT_EQ(Coins(), coins + 100);
  // Looks for the colon only, since the exact time left depends on how long the video took.
  EXPECT_THAT(TextOf("row/home/textCountdown"), HasSubstr(":"));
  EXPECT_TRUE(Exists("row/home/goWatchVideoDisable"));
  Shot("watch_video_cooling");
}

TEST_F(AdScreensTest, TheInviteDialogPaysForACompletedShareOnly) {
  UIMgr::S().OpenUIDialog(UIDialogName::FBMessengerInviteDialog);
  WaitUntilOpen("FBMessengerInviteDialog");
  Wait(0.5);
  EXPECT_EQ(TextOf("FBMessengerInviteDialog/textCoins"), "+50");
  Shot("messenger_invite");

  // Read once the dialog is open, so the differences below come from the two shares alone.
  const int coins = Coins();
  Tap("FBMessengerInviteDialog/shareButton");
  WaitUntilOpen("Sandbox");
  Tap("Sandbox/buttonCancel");
  // Gives a mistaken reward time to arrive before the coins are compared. A cancelled share leaves
  // the dialog open, which is what allows the second try.
  Wait(1);
  EXPECT_TRUE(IsOpen("FBMessengerInviteDialog"));
  EXPECT_EQ(Coins(), coins);

  Tap("FBMessengerInviteDialog/shareButton");
  WaitUntilOpen("Sandbox");
  Tap("Sandbox/buttonShare");
  // A completed share closes the dialog by itself, without a tap on a close button.
  WaitUntilClosed("FBMessengerInviteDialog");
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_TRUE(DataMgr::S().gameInfo().isSharedToday());
}

TEST_F(AdScreensTest, TheMoreGamesPageListsTheSampleGamesTwoToARowAndOpensTheirPages) {
  MoreGamePage::Show();
  WaitUntilOpen("MoreGameDialog");
  Wait(2.5);
  Names names = TextsIn("MoreGameDialog");
  EXPECT_THAT(names, testing::Contains("Pebble Pond"));
  EXPECT_THAT(names, testing::Contains("Toadstool Row"));
  Shot("more_games");

  const auto impressions = Calls("adjustTrackUrl");
  // Stops the test if there are not six, because the next line reads the first element. Six games
  // at two to a row make three rows.
  ASSERT_THAT(impressions, SizeIs(6));
  EXPECT_THAT(std::get<std::string>(impressions[0].args[0]),
              HasSubstr("https://view.attribution.example.com/impression/"));
  // Indices start at 0 and the first one is left out of the path: goCell[2]/MoreGameCell[1] is the
  // second cell of the third row, the sixth game. There is no goCell[3].
  EXPECT_TRUE(Exists("MoreGameDialog/goCell[2]/MoreGameCell[1]"));
  EXPECT_FALSE(Exists("MoreGameDialog/goCell[3]"));
  // The second cell of the first row, whose game is the one the sandbox page must name.
  Tap("MoreGameDialog/goCell/MoreGameCell[1]/buttonFree");
  WaitUntilOpen("Sandbox");
  EXPECT_THAT(TextsIn("Sandbox"), testing::Contains("Comet Post"));
  // Calls hands over what came in since it was last asked, so the six impressions are gone and the
  // click stands alone.
  const auto clicks = Calls("adjustTrackUrl");
  ASSERT_THAT(clicks, SizeIs(1));
  EXPECT_THAT(std::get<std::string>(clicks[0].args[0]),
              HasSubstr("https://click.attribution.example.com/"));
  Tap("Sandbox/buttonClose");

  // The desktop has no attribution service: it notes the addresses and requests none.
  const std::string log = engine::ReadFile(sandbox::SdkPath("events.log")).value_or("");
  EXPECT_THAT(log, HasSubstr("https://view.attribution.example.com/impression/"));
  EXPECT_THAT(log, HasSubstr("https://click.attribution.example.com/"));
}

TEST_F(AdScreensTest, TheTestInterstitialShowsItsTokenAndClosesAsAnAdWould) {
  Object& screen = Add(BuildTestInterstitial);
  // The token is set after the screen has been built, so the label must be filled in later than
  // the build; the wait leaves time for that.
  screen.Get<TestInterstitial>()->token = "ticket-7";
  Wait(0.5);
  EXPECT_THAT(TextsIn("TestInterstitial"), testing::Contains("Token: ticket-7"));
  Shot("test_interstitial");
  Tap("TestInterstitial/buttonClose");
  // Closing removes the whole object from the scene instead of just hiding it.
  EXPECT_FALSE(Exists("TestInterstitial"));
}

}  // namespace
