/*
 * Plays both sides of the purchase bridge against the real IAPMgr: the fixture records each
 * outgoing "purchase" call, and Answer sends the store's reply and then runs frames. A started
 * purchase is followed in three places: the manager's list, the pending file read afresh, and the
 * player's coins. To test start-up, a test first puts a file or preference in place and then calls
 * Relaunch, which makes the manager read it.
 */
#include <filesystem>

#include "engine/bridge/bridge.h"
#include "engine/core/files.h"
#include "sandbox/sandbox.h"
#include "store/iap/iap_mgr.h"
#include "store_fixture.h"
#include "support/fake_host.h"

namespace {

class IAPMgrTest : public StoreFixture {
 protected:
  IAPMgrTest() {
    // The base constructor has already placed the managers by now, so m_purchases holds no call
    // made while they were being set up.
    engine::OnBridgeCall().Add(&m_owner, [this](const engine::BridgeCall& call) {
      if (call.method == "purchase") m_purchases.push_back(std::get<std::string>(call.args.at(0)));
    });
    IAPMgr::S().eventPurchaseSuccessed.Add(
        &m_owner, [this](const IAPData& data) { m_credited.push_back(data.googlePlayIapId); });
  }

  static IAPMgr& Iap() { return IAPMgr::S(); }
  static const IAPData& Product(int position) { return *Iap().GetAllIapDatas().at(position); }
  static size_t Pending() { return Iap().purchasingIAPs().datas.size(); }
  // Reads the file itself, not the manager's list. A missing or undecodable file also counts as 0,
  // so 0 alone does not prove that an empty list was written.
  static size_t PendingInFile() {
    const auto list = AllIAPDatas::Read(IAPMgr::PendingFile());
    return list ? list->datas.size() : 0;
  }
  void Answer(const std::string& message, const std::string& payload) {
    engine::SendBridgeMessage("OlmoMessenger", message, payload);
    RunFrames();
  }
  void Succeed(const std::string& id) {
    // The doubled braces are fmt escapes: for spider.bundle the payload is {"productId":
    // "spider.bundle"}.
    Answer("productPurchaseSucceeded", fmt::format(R"({{"productId": "{}"}})", id));
  }
  void CloseAlert() { UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert); }

  std::vector<std::string> m_purchases;
  std::vector<std::string> m_credited;
};

TEST_F(IAPMgrTest, PendingEntriesStopAtTheirLimitButEveryStartReachesTheStore) {
  // Six starts give six store calls but four entries. The front entry is the product started last,
  // so a start made past the limit is still recorded.
  for (int i = 0; i < 4; ++i) Iap().StartPurchase(Product(0));
  Iap().StartPurchase(Product(3));
  Iap().StartPurchase(Product(3));
  EXPECT_EQ(m_purchases.size(), 6u);
  EXPECT_EQ(Pending(), 4u);
  EXPECT_EQ(PendingInFile(), 4u);
  EXPECT_EQ(Iap().purchasingIAPs().datas.front()->googlePlayIapId, "spider.noads");
}

TEST_F(IAPMgrTest, EachAnswerCreditsOnePendingPackAndABundleTakesAllOfItsEntries) {
  Iap().StartPurchase(Product(1));
  Iap().StartPurchase(Product(1));
  // One answer uses up one entry, even when two of the same product wait: 4000 coins and one entry
  // left, then 8000 and none. The third answer finds no entry and credits nothing.
  Succeed("spider.coins.medium");
  EXPECT_EQ(ThePlayer().coins(), 4000);
  EXPECT_EQ(Pending(), 1u);
  Succeed("spider.coins.medium");
  EXPECT_EQ(ThePlayer().coins(), 8000);
  EXPECT_EQ(Pending(), 0u);
  Succeed("spider.coins.medium");  // Nothing is pending any more.
  EXPECT_EQ(ThePlayer().coins(), 8000);
  EXPECT_EQ(m_credited.size(), 2u);

  // A bundle held twice, as only a foreign file could: one answer clears both.
  AllIAPDatas twice;
  twice.datas = {CopyOf(Product(4)), CopyOf(Product(4))};
  ASSERT_TRUE(twice.Write(IAPMgr::PendingFile()));
  Relaunch();
  Succeed("spider.bundle");
  // The 8000 coins earned before the relaunch are still there, and the two bundle entries together
  // pay 3000 once.
  EXPECT_EQ(DataMgr::S().player().coins(), 8000 + 3000);
  EXPECT_EQ(Pending(), 0u);
  EXPECT_EQ(PendingInFile(), 0u);
  CloseAlert();
}

TEST_F(IAPMgrTest, AFailedPurchaseStaysPendingAndAnEarlierRunsEntryKeepsItsCoins) {
  Iap().StartPurchase(Product(0));
  // A failure carries the bare product id, not JSON. The entry must outlive it, since the lines
  // below read it back from the file and change it.
  Answer("productPurchaseFailed", "spider.coins.small");
  EXPECT_EQ(ThePlayer().coins(), 0);
  EXPECT_TRUE(m_credited.empty());
  EXPECT_FALSE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert));

  // The pack was cheaper when it was bought.
  AllIAPDatas earlier = *AllIAPDatas::Read(IAPMgr::PendingFile());
  dynamic_cast<IAPDataNormal&>(*earlier.datas.front()).coinNum = 777;
  ASSERT_TRUE(earlier.Write(IAPMgr::PendingFile()));
  Relaunch();
  ASSERT_EQ(Pending(), 1u);
  // The credit uses the 777 stored in the entry rather than the catalog's present amount for the
  // product.
  Succeed("spider.coins.small");
  EXPECT_EQ(DataMgr::S().player().coins(), 777);
  CloseAlert();
}

TEST_F(IAPMgrTest, TheCoinsAreOnStorageBeforeTheirPendingEntryGoes) {
  // Where payments are not reported, nothing else saves the store along the way; and with the
  // game's time standing still, as behind a pause panel, neither does the deferred save.
  FakeHost::Install().answers = {{"isIAPSupported", true},
                                 {"isIAPNoAD", false},
                                 {"getCountryCode", "CN"},
                                 {"isTestOn", false}};
  PlayerPrefsMgr::S();
  RunFrames(2);
  Time::SetScale(0);
  Iap().StartPurchase(Product(2));
  Succeed("spider.coins.large");
  EXPECT_EQ(Pending(), 0u);
  CloseAlert();

  // What a kill right now would leave behind.
  TempFolder left;
  // The copy is taken before Relaunch, so nothing written while the old run shuts down can reach
  // it.
  for (const auto& file : std::filesystem::directory_iterator(m_folder.Path())) {
    if (file.is_regular_file())
      std::filesystem::copy(file.path(), left.Path() / file.path().filename());
  }
  m_options.dataFolder = left.Path();
  Relaunch();
  // Coins stored and entry gone must hold together. If the entry went first, a kill in between
  // would lose the coins with nothing left to credit them from.
  EXPECT_EQ(PlayerPrefsMgr::GetInt("Player_coins"), 10000);
  EXPECT_EQ(PendingInFile(), 0u);
}

TEST_F(IAPMgrTest, PricesComeFromTheStoreOnceItHasQuotedThem) {
  // Until a quote has arrived, the caller's second argument comes back as the price.
  EXPECT_EQ(Iap().GetIAPPriceOfProductId("spider.coins.small", "$0.99"), "$0.99");
  RunFrames(2);  // The quote asked for at start-up.
  EXPECT_EQ(Iap().GetIAPPriceOfProductId("spider.coins.large", "-"), "$6.99");

  // An empty quote does not wipe the prices already held.
  Answer("productValidateSucceeded", "{}");
  EXPECT_EQ(Iap().GetIAPPriceOfProductId("spider.coins.large", "-"), "$6.99");
  // A price that is not text, like the 3 here, reads as an empty string and not as the "-"
  // fallback.
  Answer("productValidateSucceeded", R"({"spider.coins.small": "0,89 €", "spider.noads": 3})");
  EXPECT_EQ(Iap().GetIAPPriceOfProductId("spider.coins.small", "-"), "0,89 €");
  EXPECT_EQ(Iap().GetIAPPriceOfProductId("spider.noads", "-"), "");
  EXPECT_EQ(Iap().GetIAPPriceOfProductId("spider.coins.large", "$6.99"), "$6.99");
  // DollarPrice keeps the catalog's dollar price even while the store quotes 0,89 € for the same
  // product.
  EXPECT_EQ(IAPMgr::DollarPrice(Product(0)), "$0.99");

  PlayerPrefsMgr::SetString(IAPMgr::kPricesKey, "not json", false);
  Relaunch();
  EXPECT_EQ(IAPMgr::S().GetAllIapPrices(), nullptr);
}

TEST_F(IAPMgrTest, ARestoredBundleIsAnnouncedWithoutCoins) {
  // Restoring a coin pack does nothing, while spider.noads below is announced and thanked for but
  // pays no coins.
  Answer("productRestoreSucceeded", R"({"productId": "spider.coins.small"})");
  EXPECT_TRUE(m_credited.empty());
  Answer("productRestoreSucceeded", R"({"productId": "spider.noads"})");
  EXPECT_EQ(m_credited, std::vector<std::string>{"spider.noads"});
  EXPECT_EQ(ThePlayer().coins(), 0);
  EXPECT_TRUE(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::CommonAlert));
  CloseAlert();
}

TEST_F(IAPMgrTest, ADamagedPendingFileReadsAsNoPurchases) {
  AllIAPDatas list;
  list.datas = {CopyOf(Product(0)), CopyOf(Product(4))};
  const std::string good = list.Encode();
  const auto decoded = AllIAPDatas::Decode(good);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->datas.size(), 2u);
  EXPECT_EQ(dynamic_cast<const IAPNoADBundle&>(*decoded->datas[1]).coinNum, 3000);
  EXPECT_FALSE(decoded->datas[1]->isConsumedIAP);

  // Offsets 7 and 17 are fixed positions in the encoded bytes, so a change to the layout that
  // Encode writes also moves what these two edits hit.
  std::string hugeCount = good;
  hugeCount[7] = '\x7f';
  std::string longText = good;
  longText[17] = '\x7f';
  // A pack whose coins would take from the balance, or more than it can hold.
  auto withCoins = [&](int coins) {
    AllIAPDatas one;
    one.datas = {CopyOf(Product(0))};
    dynamic_cast<IAPDataNormal&>(*one.datas.front()).coinNum = coins;
    return one.Encode();
  };
  // Decoding is all or nothing: one byte missing, one byte extra or one bad amount rejects the
  // whole list. The size is printed on failure because the content is binary.
  for (const std::string& bad :
       {std::string(), std::string("IAP1"), good.substr(0, good.size() - 1), good + "x",
        "JUNK" + good.substr(4), hugeCount, longText, withCoins(-1), withCoins(kMaxCount + 1)}) {
    EXPECT_FALSE(AllIAPDatas::Decode(bad)) << bad.size();
  }
  ASSERT_TRUE(engine::WriteFile(IAPMgr::PendingFile(), good.substr(0, 30)));
  Relaunch();
  EXPECT_EQ(Pending(), 0u);
}

}  // namespace
