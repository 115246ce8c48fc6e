/*
 * Plays an in-app store for the game without taking a payment. QuotePrices, Purchase and Restore
 * answer the bridge calls and send their outcome back through Reply. A confirmed purchase passes
 * through Deliver, which records products that remove ads in two files: the account's owned list
 * and this device's entitlement. The game has to mark such products through setNoAd beforehand,
 * since Deliver knows them only from there.
 */
#include <algorithm>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "sandbox/json_text.h"
#include "sandbox/screens/screens.h"
#include "sandbox/services/services.h"

namespace sandbox {
namespace {

struct Product {
  const char* id;
  const char* nameTerm;
  const char* price;
  const char* picture;
};

// The store's own listing, as a publisher would have entered it there.
constexpr Product kProducts[] = {
    {"spider.coins.small", "SandboxSmallCoinPack", "$0.99", "kit/coins_small"},
    {"spider.coins.medium", "SandboxMediumCoinPack", "$2.99", "kit/coins_medium"},
    {"spider.coins.large", "SandboxLargeCoinPack", "$6.99", "kit/coins_large"},
    {"spider.noads", "SandboxNoAds", "$3.99", "kit/no_ads"},
    {"spider.bundle", "SandboxNoAdsAndCoins", "$4.99", "kit/gift"},
};

// The lasting products that the store account owns, one a line.
constexpr char kOwnedFile[] = "owned_products";
// Exists while this device has the entitlement. Clearing it leaves something to restore.
constexpr char kEntitlementFile[] = "no_ads";

// Filled only by setNoAd. A product that is not in it is delivered without any record.
engine::PerRun<std::set<std::string>> s_noAdProducts;

// Null for an id that is not listed. Otherwise the pointer leads into the constant table, so it
// stays valid after the call.
const Product* FindProduct(Str id) {
  const auto product = std::ranges::find(kProducts, id, &Product::id);
  return product == std::end(kProducts) ? nullptr : product;
}

std::set<std::string> OwnedProducts() {
  const auto lines = engine::SplitLines(engine::ReadFile(SdkPath(kOwnedFile)).value_or(""));
  return {lines.begin(), lines.end()};
}

bool Entitle() { return engine::WriteFile(SdkPath(kEntitlementFile), "1"); }

// False when the purchase could not be made to last.
bool Deliver(Str id) {
  if (!s_noAdProducts->contains(id)) return true;
  std::set<std::string> owned = OwnedProducts();
  owned.insert(id);
  // The owned list is written before the entitlement. If the second write fails, Restore can still
  // find the product on the list.
  if (!engine::WriteFile(SdkPath(kOwnedFile), engine::Join(owned, "\n")) || !Entitle())
    return false;
  HideBanner();
  return true;
}

// The time is that of the call, so a restored product carries the moment of its restoring.
std::string Receipt(Str id) {
  const int64_t now = engine::Clock::Now().time_since_epoch().count();
  return JsonText({{"productId", id}, {"purchaseTime", now}});
}

// An id that is not in the table can still be bought: the sheet then shows the bare id and a bag.
// The callback holds its own copy of the id, so it does not depend on the caller's string while
// the player decides.
void Purchase(Str id) {
  const Product* product = FindProduct(id);
  const std::string heading =
      product ? fmt::format("{}  ·  {}", Say(product->nameTerm), product->price) : id;
  ShowSheet({.title = Say("SandboxStore"),
             .picture = product ? product->picture : "kit/bag",
             .heading = heading,
             .text = Say("SandboxSamplePurchase"),
             .confirm = {"buttonBuy", Say("SandboxBuy")},
             .pausesApp = true},
            [id](bool confirmed) {
              // Delivery runs only after a yes. A refusal and a failed write end in the same
              // reply.
              if (confirmed && Deliver(id)) {
                Reply("productPurchaseSucceeded", Receipt(id));
              } else {
                Reply("productPurchaseFailed", id);
              }
            });
}

void Restore() {
  LeaveAppBriefly();
  const std::set<std::string> owned = OwnedProducts();
  // With an empty list Entitle is not reached, so restoring never grants the entitlement to an
  // account that owns nothing.
  if (owned.empty() || !Entitle()) {
    ShowToast(Say("SandboxNothingToRestore"));
    Reply("productRestoreFailed", "nothing restored");
    return;
  }
  HideBanner();
  for (Str id : owned) Reply("productRestoreSucceeded", Receipt(id));
}

// Takes ids joined by '|' and leaves out those it does not know: "spider.noads|other" yields one
// member, spider.noads with $3.99.
void QuotePrices(Str ids) {
  std::vector<JsonMember> prices;
  for (Str id : engine::Split(ids, '|')) {
    if (const Product* product = FindProduct(id)) prices.push_back({id, product->price});
  }
  Reply("productValidateSucceeded", JsonText(prices));
}

}  // namespace

void AddBilling(ClassTable& classes) {
  MethodTable& methods = classes["com.zorvi.billing.OlmoIap"];
  methods.Answer("isIAPSupported", true);
  methods.Answer("getSubscriptions", std::string("[]"));
  methods.On("validate", QuotePrices);
  methods.On("purchase", Purchase);
  methods.On("restore", Restore);
  methods.On("setNoAd", [](Str id, bool grantsNoAds) {
    // Erasing first lets a later call with false withdraw a product that was marked before.
    s_noAdProducts->erase(id);
    if (grantsNoAds) s_noAdProducts->insert(id);
  });
  methods.On("isIAPNoAD", [] { return HasSdkFile(kEntitlementFile); });
  methods.On("testClearNoAd", [] { RemoveSdkFile(kEntitlementFile); });
}

}  // namespace sandbox
