#pragma once

#include <string>

enum class NyStaIapPageId;

// A product, both in the catalog and in the list of pending purchases.
struct IAPData {
  virtual ~IAPData() = default;

  const std::string& iapId() const { return googlePlayIapId; }

  int no = 0;
  float price = 0;  // In US dollars.
  std::string apppStoreIapId;
  std::string googlePlayIapId;
  bool isConsumedIAP = true;
  NyStaIapPageId pageId{};
};

// A coin pack.
struct IAPDataNormal : IAPData {
  int coinNum = 0;
};

// Removes the ads for good, and may add coins.
struct IAPNoADBundle : IAPData {
  IAPNoADBundle() { isConsumedIAP = false; }

  int coinNum = 0;
};
