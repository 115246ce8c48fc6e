#include <array>
#include <map>

#include "ads/ad_mgr.h"
#include "cardgame/spider/rules/round.h"
#include "framework/events/event_system.h"
#include "game/game_mgr.h"
#include "game/menus/button_mode.h"
#include "profile/player.h"
#include "support/table_journey.h"
#include "ui/ui_mgr.h"
#include "ui/ui_names.h"

namespace {

using CardGame::Spider::Round;
using CardGame::Spider::Table;

constexpr char kSave[] = "GameMgr_Save";

// Journeys from the launch through play, wins and give-ups to the next deal, by real taps.
class GameFlowJourney : public TableJourney {
 protected:
  // The names of the dialogs in the order they opened.
  void NoteDialogs() {
    Korva::EventSystem::S().Register(UIPageMessage::UIDialogDidShow, &m_owner,
                                     [this](int, const Korva::EventArgs& param) {
                                       m_dialogs.push_back(NameOf(param.Get<UIDialogName>(0)));
                                     });
  }

  engine::Owner m_owner;
  std::vector<std::string> m_dialogs;
};

TEST_F(GameFlowJourney, FirstDealWonThroughTheDialogsToTheSecondDeal) {
  LaunchToTable();
  NoteDialogs();
  EXPECT_THAT(GameMgr::S()->GameID(), testing::StartsWith("NewPlayer_"));
  const CardGame::Deal firstDeal = playing()->defaultDatas();
  PlayToWin();
  LeaveTheWin();

  EXPECT_THAT(m_dialogs,
              testing::IsSupersetOf({"BestScoreDialog", "LevelUpDialog", "ResultDialog"}));
  EXPECT_EQ(m_dialogs.front(), "BestScoreDialog");
  EXPECT_EQ(PrefInt("Player_totalWinCount"), 1);
  EXPECT_EQ(PrefInt("Player_totalPlayCount"), 1);
  EXPECT_EQ(PrefInt("Player_coins"), 25);
  EXPECT_EQ(PrefInt("Player_totalExp"), 10);
  EXPECT_NE(playing()->defaultDatas(), firstDeal);
  EXPECT_EQ(playing()->moves(), 0);
  EXPECT_FALSE(GameMgr::S()->isResumedRound());
}

// The win's screens follow each other over the table: a screen opened from its bars in between
// would be buried by the next of them.
TEST_F(GameFlowJourney, TheTableButtonsWaitForTheResultsOfAWin) {
  LaunchToTable();
  const seeds::Moves moves = SolvePlaying();
  for (const seeds::Move& move : moves) {
    Play(move);
    if (&move == &moves.back()) break;
    WaitUntilSettled();
    if (IsOpen("AutoCompleteNotification")) {
      TapWhenReady("AutoCompleteNotification/buttonClose");
      WaitUntilClosed("AutoCompleteNotification");
    }
  }
  WaitUntilOpen("BestScoreDialog");
  std::vector<std::string> tappable;
  for (const drive::VisibleObject& object : driver().Tree()) {
    if (object.tappable && object.path.starts_with("Canvas/GamePage/")) {
      tappable.push_back(object.path);
    }
  }
  EXPECT_THAT(tappable, testing::IsEmpty());
  LeaveTheRewards();
  WaitUntilOpen("ResultDialog");
  EXPECT_FALSE(ObjectAt("GamePage").IgnoresTouches()) << "the results may open screens again";
}

// A win animation that was bought plays at the next win, and only then.
TEST_F(GameFlowJourney, AnAcceptedAutoCompletionWinsTheDeal) {
  PresetPref("Theme_forcedWinAnimation", 1);
  LaunchToTable();
  PlayToWin(true);
  LeaveTheWin();
  EXPECT_EQ(PrefInt("Player_totalWinCount"), 1);
  EXPECT_EQ(PrefInt("Player_coins"), 25);
  EXPECT_EQ(Pref<int>("Theme_forcedWinAnimation"), -1);
}

TEST_F(GameFlowJourney, QuitInMidDealAndResume) {
  LaunchToTable();
  const seeds::Moves moves = SolvePlaying();
  ASSERT_GE(moves.size(), 2u);
  Play(moves[0]);
  WaitUntilSettled();
  Play(moves[1]);
  WaitUntilSettled();
  const int movesMade = playing()->moves();
  const std::string stored = Pref<std::string>(kSave).value_or("");
  ASSERT_FALSE(stored.empty());
  const std::string snapshot = playing()->table().Serialize();

  Restart();
  WaitUntilTable();
  EXPECT_TRUE(GameMgr::S()->isResumedRound());
  EXPECT_EQ(playing()->moves(), movesMade);
  EXPECT_EQ(playing()->table().Serialize(), snapshot);
  EXPECT_FALSE(IsOpen("BestScoreDialog"));
  // The game goes on from there.
  Play(moves[2]);
  WaitUntilSettled();
  EXPECT_EQ(playing()->moves(), movesMade + 1);
}

TEST_F(GameFlowJourney, DamagedStoredDealIsDroppedAndOtherProgressStays) {
  PresetPref(kSave, std::string(R"({"m_gameMode":0,"m_defaultDatas":"broken)"));
  PresetPref("Player_coins", 77);
  PresetPref("Player_totalWinCount", 3);
  LaunchToTable();

  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The stored deal is damaged")));
  EXPECT_FALSE(GameMgr::S()->isResumedRound());
  EXPECT_EQ(playing()->moves(), 0);
  EXPECT_EQ(PrefInt("Player_coins"), 77);
  EXPECT_EQ(PrefInt("Player_totalWinCount"), 3);
  // The damaged record is gone, so the next launch does not stumble on it again.
  EXPECT_NE(Pref<std::string>(kSave).value_or(""),
            std::string(R"({"m_gameMode":0,"m_defaultDatas":"broken)"));
}

// A new deal or a restart from the menu gives up the one in play; only a deal that was played
// counts. A restart deals the same cards again.
TEST_F(GameFlowJourney, GiveUpFromTheMenu) {
  struct Case {
    bool move;
    const char* choice;
    int playsBooked;
    bool sameCards;
  };
  for (const Case& test :
       {Case{false, "buttonNewGame", 0, false}, Case{true, "buttonNewGame", 1, false},
        Case{true, "buttonRestart", 1, true}}) {
    SCOPED_TRACE(testing::Message() << test.move << test.choice);
    LaunchToTable();
    const int playsBefore = PrefInt("Player_totalPlayCount");
    const CardGame::Deal deal = playing()->defaultDatas();
    if (test.move) {
      Play(SolvePlaying().front());
      WaitUntilSettled();
    }
    TapWhenReady("buttonPlay");
    WaitUntilOpen("HomeDialog");
    TapWhenReady(std::string("HomeDialog/") + test.choice);
    WaitUntilTable();
    EXPECT_EQ(PrefInt("Player_totalPlayCount") - playsBefore, test.playsBooked);
    EXPECT_EQ(PrefInt("Player_totalWinCount"), 0);
    EXPECT_EQ(playing()->moves(), 0);
    EXPECT_EQ(playing()->defaultDatas() == deal, test.sameCards);
    EXPECT_FALSE(Pref<std::string>(kSave)) << "a new deal is stored only from its first move";
    Quit();
  }
}

// The pause panel greets only a player who has won before; a long absence counts as a new launch.
TEST_F(GameFlowJourney, ReturnFromTheBackground) {
  struct Case {
    int wins;
    bool pauses;
  };
  for (const Case& test : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(test.wins);
    PresetPref("Player_totalWinCount", test.wins);
    LaunchToTable();
    Play(SolvePlaying().front());
    WaitUntilSettled();
    const int moves = playing()->moves();
    const int seconds = playing()->timePassed();
    Calls();

    Away(30);
    RunFrames(2);
    EXPECT_EQ(IsOpen("PausePanel"), test.pauses);
    EXPECT_THAT(Calls("track"), testing::IsEmpty());
    if (test.pauses) {
      Wait(5);
      EXPECT_EQ(playing()->timePassed(), seconds) << "the panel stops the clock";
      TapWhenReady("PausePanel/buttonStart");
      WaitUntilClosed("PausePanel");
    }
    Away(130);
    RunFrames(2);
    const auto tracks = Calls("track");
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(std::get<std::string>(tracks[0].args.at(0)), "app_launch");
    if (IsOpen("PausePanel")) TapWhenReady("PausePanel/buttonStart");
    EXPECT_EQ(playing()->moves(), moves);
    Quit();
  }
}

// A deal whose cards have all been taken off the table, face down, to be laid out by hand.
Table& ClearedTable(Round& round, CardGame::Spider::GameMode mode) {
  round.InitByDatas(CardGame::DealOfSeed(1, CardGame::Spider::kCardCount), mode);
  Table& table = round.table();
  table.ClearPiles();
  for (CardGame::Card& card : table.cards) {
    card.pile = nullptr;
    card.faceUp = card.beCanTouch = false;
  }
  return table;
}

// The stock is spent and no open card fits on another: Kings, Jacks, Nines, Sevens and Fives
// lie open, two of each, with every other card face down beneath them.
std::string StuckDealRecord() {
  using CardGame::Card;
  Round round;
  Table& table = ClearedTable(round, CardGame::Spider::GameMode::OneSuit);
  std::vector<Card*> hidden;
  std::vector<Card*> open;
  constexpr std::array kOpenValues{12, 12, 10, 10, 8, 8, 6, 6, 4, 4};
  std::array<int, 13> wanted{};
  for (int value : kOpenValues) ++wanted[value];
  for (Card& card : table.cards) {
    int& left = wanted[static_cast<int>(card.value)];
    (left > 0 ? open : hidden).push_back(&card);
    if (left > 0) --left;
  }
  std::ranges::sort(open, std::greater{}, [](const Card* card) { return card->value; });
  auto& piles = table.tableau.piles;
  for (size_t i = 0; i < hidden.size(); ++i) piles[i % piles.size()].PlaceCard(*hidden[i]);
  for (size_t i = 0; i < piles.size(); ++i) {
    piles[i].PlaceCard(*open[i]);
    open[i]->faceUp = open[i]->beCanTouch = true;
  }
  round.RefreshStatus(false);
  EXPECT_EQ(round.status(), Round::Status::Failed);
  return round.jsonString();
}

TEST_F(GameFlowJourney, StuckDealOffersTheWandOnceThenTheGameOverNotice) {
  PresetPref(kSave, StuckDealRecord());
  Launch();
  WaitUntilOpen("MagicWandDialog");
  Wait(0.5);
  Shot("magic_wand_dialog");
  EXPECT_EQ(TextOf("MagicWandDialog/textTitle"), "No useful moves detected");
  EXPECT_TRUE(Exists("MagicWandDialog/buttonUse")) << "the first wand on a stuck deal is free";

  // Declined, the offer gives way to the game-over notice, and is not made again in this deal.
  TapWhenReady("MagicWandDialog/buttonClose");
  WaitUntilOpen("GameOverNotification");
  Wait(0.5);
  Shot("game_over_notification");
  TapWhenReady("GameOverNotification/buttonClose");
  WaitUntilClosed("GameOverNotification");
  TapWhenReady("buttonHint");
  WaitUntilOpen("GameOverNotification");
  EXPECT_FALSE(IsOpen("MagicWandDialog"));
  EXPECT_TRUE(Exists("buttonMagic")) << "the wand stays on the bar from the first stuck deal on";

  // The notice's wand is a voluntary use: it spends only that free mark.
  TapWhenReady("GameOverNotification/buttonMagic");
  WaitUntilOpen("MagicWandDialog");
  EXPECT_EQ(TextOf("MagicWandDialog/textTitle"), "Magic Wand");
  TapWhenReady("MagicWandDialog/buttonUse");
  WaitUntilClosed("MagicWandDialog");
  Wait(0.3);
  Shot("magic_wand_effect");
  WaitUntil([&] { return tableUI().collectionPlan() > 0; });
  WaitUntilSettled();
  EXPECT_EQ(playing()->status(), Round::Status::Playing);
  EXPECT_EQ(PrefInt("Player_coins"), 0);
  EXPECT_EQ(Pref<int>("AdInfo_firstOfMagicNormal"), 0);
  EXPECT_NE(Pref<int>("AdInfo_firstOfMagicDead"), 0);
  EXPECT_FALSE(IsOpen("GameOverNotification"));
}

// One move is left: the Four to Ace of spades onto the King to Five, which finishes that run and
// so frees its pile once the run is collected. Until then no open card fits another: the hearts
// that lie open are Kings, Jacks, Nines and Sevens. Gives the record and the Four's name.
std::pair<std::string, std::string> LastMoveFreesAPileRecord() {
  using CardGame::Card;
  Round round;
  Table& table = ClearedTable(round, CardGame::Spider::GameMode::TwoSuit);
  std::map<std::pair<Card::Suit, int>, std::vector<Card*>> unused;
  for (Card& card : table.cards) {
    unused[{card.suit, static_cast<int>(card.value)}].push_back(&card);
  }
  const auto take = [&](Card::Suit suit, int value) {
    auto& cards = unused.at({suit, value});
    Card* card = cards.back();
    cards.pop_back();
    return card;
  };
  const auto placeOpen = [](CardGame::Pile& pile, Card* card) {
    pile.PlaceCard(*card);
    card->faceUp = card->beCanTouch = true;
  };
  auto& piles = table.tableau.piles;
  piles[0].PlaceCard(*take(Card::Suit::Heart, 12));
  Card* four = take(Card::Suit::Spade, 3);
  placeOpen(piles[0], four);
  for (int value = 2; value >= 0; --value) placeOpen(piles[0], take(Card::Suit::Spade, value));
  for (int value = 12; value >= 4; --value) placeOpen(piles[1], take(Card::Suit::Spade, value));
  constexpr std::array kOpenValues{12, 12, 10, 10, 8, 8, 6, 6};
  std::vector<Card*> open;
  for (int value : kOpenValues) open.push_back(take(Card::Suit::Heart, value));
  for (size_t i = 0; auto& [key, cards] : unused) {
    for (Card* card : cards) piles[2 + i++ % open.size()].PlaceCard(*card);
  }
  for (size_t i = 0; i < open.size(); ++i) placeOpen(piles[2 + i], open[i]);
  round.RefreshStatus(false);
  EXPECT_EQ(round.status(), Round::Status::Playing);
  return {round.jsonString(), "C_" + std::to_string(four->cardID)};
}

TEST_F(GameFlowJourney, AMoveWhoseRunFreesAPileLeavesTheDealInPlay) {
  const auto [record, four] = LastMoveFreesAPileRecord();
  PresetPref(kSave, record);
  Launch();
  WaitUntilTable();
  TapWhenReady(four);
  WaitUntilSettled();
  Wait(2);

  EXPECT_EQ(tableUI().collectionPlan(), 0.125f);
  EXPECT_EQ(playing()->status(), Round::Status::Playing);
  EXPECT_FALSE(IsOpen("GameOverNotification"));
  EXPECT_FALSE(IsOpen("MagicWandDialog"));
  const std::string stored = Pref<std::string>(kSave).value_or("");
  EXPECT_THAT(stored, testing::HasSubstr(R"("m_status":1,)"));
  EXPECT_THAT(stored, testing::HasSubstr(R"("m_isDie":false,)"));

  // The statistics of the deal's end hear that it was never stuck.
  Calls();
  GameMgr::S()->StartGradedGame();
  const auto tracks = Calls("track");
  ASSERT_FALSE(tracks.empty());
  EXPECT_EQ(std::get<std::string>(tracks[0].args.at(0)), "game_finish");
  EXPECT_THAT(std::get<std::string>(tracks[0].args.at(1)), testing::HasSubstr(R"("is_die":false)"));
}

// Without a free use or a video, the wand costs 100 coins, taken once it has done its work.
TEST_F(GameFlowJourney, TheWandIsBoughtWithCoinsOrLeadsToTheShop) {
  struct Case {
    int coins;
    bool buys;
  };
  for (const Case& test : {Case{99, false}, Case{100, true}}) {
    SCOPED_TRACE(test.coins);
    WriteSdkConfig(R"({"ads": false})");
    PresetPref(kSave, StuckDealRecord());
    PresetPref("Player_coins", test.coins);
    PresetPref("AdInfo_firstOfMagicDead", 0);
    Launch();
    WaitUntilOpen("MagicWandDialog");
    EXPECT_FALSE(Exists("MagicWandDialog/buttonUse"));
    EXPECT_FALSE(Exists("MagicWandDialog/buttonVideo"));
    TapWhenReady("MagicWandDialog/buttonCoin");
    RunFrames(2);
    if (!test.buys) {
      EXPECT_TRUE(IsOpen("CoinShopDialog") || IsOpen("CoinShopDialogNoIAP"));
      EXPECT_EQ(PrefInt("Player_coins"), test.coins);
      Quit();
      continue;
    }
    EXPECT_EQ(PrefInt("Player_coins"), 100) << "nothing is taken before the wand has worked";
    TapWhenReady("MagicWandDialog/buttonUse");
    WaitUntil([&] { return tableUI().collectionPlan() > 0; });
    WaitUntilSettled();
    EXPECT_EQ(PrefInt("Player_coins"), 0);
    Quit();
  }
}

// A wand armed with coins whose dialog went without it leaves no price behind for the next one.
TEST_F(GameFlowJourney, AFreeWandAfterAnUnusedBoughtOneCostsNothing) {
  WriteSdkConfig(R"({"ads": false})");
  PresetPref(kSave, StuckDealRecord());
  PresetPref("Player_coins", 100);
  PresetPref("AdInfo_firstOfMagicDead", 0);
  Launch();
  WaitUntilOpen("MagicWandDialog");
  TapWhenReady("MagicWandDialog/buttonCoin");
  RunFrames(2);
  ASSERT_EQ(DataMgr::S().player().useCoinMagic, 100);
  UIMgr::S().CloseUIDialog(UIDialogName::MagicWandDialog);
  WaitUntilClosed("MagicWandDialog");

  TapWhenReady("buttonMagic");
  WaitUntilOpen("MagicWandDialog");
  TapWhenReady("MagicWandDialog/buttonUse");
  WaitUntil([&] { return tableUI().collectionPlan() > 0; });
  WaitUntilSettled();
  EXPECT_EQ(PrefInt("Player_coins"), 100);
}

// The back key asks a player who has won whether to quit, and asks again to close; it never
// reaches the game while an ad break covers it, nor a player who has not won yet.
TEST_F(GameFlowJourney, TheBackKeyOpensTheQuitPanelOnlyWhereItShould) {
  for (const int wins : {0, 1}) {
    SCOPED_TRACE(wins);
    PresetPref("Player_totalWinCount", wins);
    LaunchToTable();
    Back();
    RunFrames(2);
    EXPECT_EQ(IsOpen("PausePanel"), wins > 0);
    if (wins == 0) {
      Quit();
      continue;
    }
    Back();
    RunFrames(2);
    EXPECT_FALSE(IsOpen("PausePanel")) << "the key closes the panel it opened";

    ASSERT_TRUE(ADMgr::S().ShowVideoAD(AdId::CoinShopVideo, false));
    RunFrames(2);
    ASSERT_TRUE(IsOpen("ADBreak"));
    Back();
    RunFrames(2);
    EXPECT_FALSE(IsOpen("PausePanel"));
    Quit();
  }
}

}  // namespace
