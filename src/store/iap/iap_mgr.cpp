/*
 * Carries a purchase from the tap to the credited coins and keeps the store's price texts.
 * StartPurchase writes a pending entry to disk and then asks the platform bridge; the answer comes
 * back as an event, which credits the entry, tells the listeners, saves and removes it. Prices
 * take a separate path: start-up sends the product ids, the answer is stored as JSON in the
 * preferences, and it is parsed when a price is first asked for. Restored bundles are announced
 * without touching the pending list.
 */
#include "store/iap/iap_mgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "features/backup/task_backup.h"
#include "framework/defines/game_defines.h"
#include "framework/loc.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/utils.h"
#include "platform/analytics/ny_sta_record.h"
#include "platform/bridge/kv_jni.h"
#include "platform/bridge/px_olmo_messenger.h"
#include "platform/platform.h"
#include "platform/sdk/zv_iap.h"
#include "profile/player.h"
#include "store/store_catalog.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/ui_mgr.h"

namespace {

constexpr int kCoinPackPayId = 20;
constexpr int kBundlePayId = 21;
// Both limits count entries of one product, so two different packs may each have three pending.
constexpr int kMostPendingPacks = 3;
constexpr int kMostPendingBundles = 1;
// Anything shorter, such as "{}", quotes no price.
constexpr size_t kShortestPrices = 3;
constexpr char kPackThanks[] = "Thanks for your purchase";
constexpr char kNoAdsThanks[] = "Thanks for your purchase You can play with No Ads Now";

// Start-up may ask before the game-defines object is placed; the catalog is the same.
const std::vector<IAPDataNormal>& FallbackPacks() {
  // Static because GetAllIapDatas hands out pointers into this list, which must still be valid
  // after the call returns.
  static const std::vector<IAPDataNormal> packs = store::CoinPacks();
  return packs;
}
const std::vector<IAPNoADBundle>& FallbackBundles() {
  static const std::vector<IAPNoADBundle> bundles = store::NoAdBundles();
  return bundles;
}

// The Google Play id serves as the product's identity throughout this class: it is sent to the
// store, compared with the answer and used to look up the price.
bool SameProduct(const AllIAPDatas::Entry& entry, const std::string& id) {
  return entry->googlePlayIapId == id;
}

// The player's record is changed first, and only then is the interface told how many coins came
// in.
void AnnounceCoins(int coins) {
  Player& player = DataMgr::S().player();
  player.SetCoins(player.coins() + coins);
  UIMgr::S().AddCoins(coins, {}, {}, true);
}

}  // namespace

std::filesystem::path IAPMgr::PendingFile() { return engine::App::DataFolder() / "iap.dat"; }

void IAPMgr::OnSingletonInit() {
  for (const IAPNoADBundle& bundle : GetAllNoADBundleDatas()) {
    ZVIAP::SetNoAd(bundle.googlePlayIapId, true);
  }
  // The answers come to the receiver, and credit the player's record: both must be there before
  // the first answer, which may come before the game has reset its records.
  Platform::OlmoMessenger();
  DataMgr::S();
  PXOlmoMessenger::eventIabPurchaseFinished.Add(this, &IAPMgr::OnIabPurchaseFinished);
  PXOlmoMessenger::eventIabValidateFinished.Add(this, &IAPMgr::OnIabValidateFinished);
  PXOlmoMessenger::eventIabRestoreFinished.Add(this, &IAPMgr::OnIabRestoreFinished);
  LoadCachedPurchasingDatas();
  // Comes last because its answer is heard by a handler added above.
  ValidateIAPIds();
}

bool IAPMgr::isIapSupported() const { return KVJni::IsIAPSupported(); }

const std::vector<IAPDataNormal>& IAPMgr::GetAllNormalIapDatas() const {
  const auto defines = GameDefines::S();
  return defines ? defines->iapNormalDatas() : FallbackPacks();
}

const std::vector<IAPNoADBundle>& IAPMgr::GetAllNoADBundleDatas() const {
  const auto defines = GameDefines::S();
  return defines ? defines->iapNoADBundleDatas() : FallbackBundles();
}

// The order is relied on by position elsewhere, as by the sale bundle's offers. The pointers lead
// into the catalog lists, so callers don't own them.
std::vector<const IAPData*> IAPMgr::GetAllIapDatas() const {
  std::vector<const IAPData*> all;
  for (const IAPDataNormal& pack : GetAllNormalIapDatas()) all.push_back(&pack);
  for (const IAPNoADBundle& bundle : GetAllNoADBundleDatas()) all.push_back(&bundle);
  return all;
}

std::vector<std::string> IAPMgr::GetAllProductIDs() const {
  std::vector<std::string> ids;
  for (const IAPData* data : GetAllIapDatas()) ids.push_back(data->googlePlayIapId);
  return ids;
}

// At the limit no entry is added, but the store is asked all the same; its answer then uses up an
// entry that is already there.
void IAPMgr::StartPurchase(const IAPData& data) {
  AddPurchasingIAP(data);
  KVJni::Startpurchase(data.googlePlayIapId);
}

void IAPMgr::Restore() { KVJni::Restore(); }

void IAPMgr::LoadCachedPurchasingDatas() {
  // Only the first call reads the file. A second read could bring back entries that have changed
  // in memory since.
  if (std::exchange(m_loaded, true)) return;
  m_purchasingIAPs = AllIAPDatas::Read(PendingFile()).value_or(AllIAPDatas{});
}

void IAPMgr::SavePurchasingIAPs() const {
  if (!m_purchasingIAPs.Write(PendingFile()))
    engine::LogWarning("The pending purchases stay as they were");
}

void IAPMgr::AddPurchasingIAP(const IAPData& data) {
  // A consumable pack can be bought again while earlier purchases are open: a fourth start of the
  // same pack finds three entries and adds none. A bundle is kept once.
  const int limit = data.isConsumedIAP ? kMostPendingPacks : kMostPendingBundles;
  const auto count = std::ranges::count_if(m_purchasingIAPs.datas, [&](const auto& entry) {
    return SameProduct(entry, data.googlePlayIapId);
  });
  if (count >= limit) return;
  auto& datas = m_purchasingIAPs.datas;
  // Copied in its own kind, since Encode and Credit both find the coins by casting the entry.
  datas.insert(datas.begin(), CopyOf(data));
  SavePurchasingIAPs();
}

// A consumable loses one entry per answer, the newest: from A, B, A an answer for A leaves B, A.
// Other products lose every entry with that id, as one purchase settles them.
void IAPMgr::RemovingPurchasingIAP(const IAPData& data) {
  auto& datas = m_purchasingIAPs.datas;
  if (datas.empty()) return;
  for (auto entry = datas.begin(); entry != datas.end();) {
    if (!SameProduct(*entry, data.googlePlayIapId)) {
      ++entry;
      continue;
    }
    entry = datas.erase(entry);
    if (data.isConsumedIAP) break;
  }
  SavePurchasingIAPs();
}

void IAPMgr::ValidateIAPIds() {
  if (!isIapSupported() || m_iapIsValidating) return;
  KVJni::ValidateIAPIds(GetAllProductIDs());
  m_iapIsValidating = true;
}

void IAPMgr::OnIabPurchaseFinished(const ZVPurchase& purchase, const std::string& error) {
  // A failed or cancelled purchase leaves its entry pending, so a later answer for the same
  // product can still be credited.
  if (!error.empty()) return;
  const auto& datas = m_purchasingIAPs.datas;
  const auto found = std::ranges::find_if(
      datas, [&](const auto& entry) { return SameProduct(entry, purchase.productId); });
  // An answer without an entry gives nothing; this is what makes a repeated answer harmless once
  // the entry is gone.
  if (found == datas.end()) return;
  // Held, since the entry leaves the list below.
  const AllIAPDatas::Entry pending = *found;
  const bool isBundle = IsNoADBundle(*pending);
  Credit(*pending, isBundle ? kBundlePayId : kCoinPackPayId);
  CommonAlertDialog::Show("", Loc::Get(isBundle ? kNoAdsThanks : kPackThanks));
  eventPurchaseSuccessed(*pending);
  // The coins are on storage before the entry that would credit them again is gone; a kill in
  // between costs nothing.
  PlayerPrefsMgr::Save(true);
  RemovingPurchasingIAP(*pending);
  if (TaskBackup* backup = TaskBackup::S()) backup->BackupWithDeviceID();
}

void IAPMgr::Credit(const IAPData& data, int payId) {
  const auto* pack = dynamic_cast<const IAPDataNormal*>(&data);
  const auto* bundle = dynamic_cast<const IAPNoADBundle*>(&data);
  // A product that is neither kind has no coins, yet the payment below is still recorded.
  const int coins = pack ? pack->coinNum : (bundle ? bundle->coinNum : 0);
  if (coins != 0) AnnounceCoins(coins);
  const int level = Utils::NextCount(DataMgr::S().player().totalWinCount());
  // A stored level of 1 is taken as not yet set. After a first payment at level 7 the value stays
  // 7, whatever level later payments come at.
  if (NyStaRecord::FirstPayMaxLevel() == 1) NyStaRecord::SetFirstPayMaxLevel(level);
  NyStaRecord::OnPay(data.price, payId, ZVSta::IapType::Dollars, data.pageId, level);
}

void IAPMgr::OnIabValidateFinished(const std::string& iapPrices) {
  m_iapIsValidating = false;
  // An answer that quotes nothing keeps the prices from an earlier session in use.
  if (iapPrices.size() < kShortestPrices) return;
  // Drops the parsed map, so the next lookup reads the new text. Pointers from GetAllIapPrices end
  // here and should not be kept.
  m_allIapPrices.reset();
  PlayerPrefsMgr::SetString(kPricesKey, iapPrices, false);
  PlayerPrefsMgr::Save(false);
}

// Parses once and keeps the result. A missing or unreadable text gives null and is not remembered,
// so the next call tries again.
const std::map<std::string, std::string>* IAPMgr::GetAllIapPrices() const {
  if (m_allIapPrices) return &*m_allIapPrices;
  const std::string stored = PlayerPrefsMgr::GetString(kPricesKey);
  if (stored.size() < kShortestPrices) return nullptr;
  // The false turns exceptions off: broken JSON comes back as a discarded value, which is no
  // object and so ends at the next check.
  const auto json = nlohmann::json::parse(stored, nullptr, false);
  if (!json.is_object()) return nullptr;
  auto& prices = m_allIapPrices.emplace();
  for (const auto& [id, price] : json.items()) {
    prices[id] = price.is_string() ? price.get<std::string>() : std::string();
  }
  return &prices;
}

std::string IAPMgr::GetIAPPriceOfProductId(const std::string& productId,
                                           const std::string& fallback) const {
  const auto* prices = GetAllIapPrices();
  if (!prices) return fallback;
  const auto found = prices->find(productId);
  return found == prices->end() ? fallback : found->second;
}

// The g format drops trailing zeros: 4.99 gives "$4.99" and 5 gives "$5".
std::string IAPMgr::DollarPrice(const IAPData& data) { return fmt::format("${:g}", data.price); }

// Needs no pending entry and credits no coins; it only announces the bundle, as found in the
// catalog. Restored ids that are not bundles are ignored.
void IAPMgr::OnIabRestoreFinished(const ZVPurchase& purchase) {
  if (purchase.productId.empty()) return;
  const auto& bundles = GetAllNoADBundleDatas();
  const auto found = std::ranges::find(bundles, purchase.productId, &IAPData::googlePlayIapId);
  if (found == bundles.end()) return;
  eventPurchaseSuccessed(*found);
  CommonAlertDialog::Show("", Loc::Get(kNoAdsThanks));
}
