#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/singleton/singleton.h"
#include "store/iap/all_iap_datas.h"

struct ZVPurchase;

// A bundle (whichever one) grants the no-ads entitlement.
inline bool IsNoADBundle(const IAPData& data) {
  return dynamic_cast<const IAPNoADBundle*>(&data) != nullptr;
}

// The game's side of in-app purchases. A purchase is recorded as pending before the store is
// asked, and credited only when the store's answer finds it there, so that an answer is neither
// lost across a restart nor credited twice. Made at start-up, so that no answer goes unheard.
class IAPMgr : public Korva::TSingleton<IAPMgr> {
 public:
  using EventDelegate = engine::Event<const IAPData&>;
  // A coin pack or bundle that was credited, or a bundle that was restored.
  EventDelegate eventPurchaseSuccessed;

  static constexpr char kPricesKey[] = "IAPPrices";
  static std::filesystem::path PendingFile();

  bool isIapSupported() const;
  // Coin packs, then bundles: 0 to 2 the packs, 3 no ads, 4 the sale bundle.
  std::vector<const IAPData*> GetAllIapDatas() const;
  const std::vector<IAPDataNormal>& GetAllNormalIapDatas() const;
  const std::vector<IAPNoADBundle>& GetAllNoADBundleDatas() const;
  std::vector<std::string> GetAllProductIDs() const;

  void StartPurchase(const IAPData& data);
  void Restore();

  // The store's price text, or `fallback` until the store has quoted one.
  std::string GetIAPPriceOfProductId(const std::string& productId,
                                     const std::string& fallback) const;
  const std::map<std::string, std::string>* GetAllIapPrices() const;
  // "$" and the catalog price, as the shops show it before the store has answered.
  static std::string DollarPrice(const IAPData& data);

  const AllIAPDatas& purchasingIAPs() const { return m_purchasingIAPs; }

  void OnSingletonInit() override;

 private:
  void LoadCachedPurchasingDatas();
  void SavePurchasingIAPs() const;
  void AddPurchasingIAP(const IAPData& data);
  void RemovingPurchasingIAP(const IAPData& data);
  void ValidateIAPIds();
  void Credit(const IAPData& data, int payId);

  void OnIabPurchaseFinished(const ZVPurchase& purchase, const std::string& error);
  void OnIabValidateFinished(const std::string& iapPrices);
  void OnIabRestoreFinished(const ZVPurchase& purchase);

  AllIAPDatas m_purchasingIAPs;
  bool m_loaded = false;
  mutable std::optional<std::map<std::string, std::string>> m_allIapPrices;
  bool m_iapIsValidating = false;
};
