#pragma once

#include <vector>

#include "framework/defines/iap_data.h"

class GameDefines;

// What the store sells: the theme catalogs with their prices, the colours that go with each
// background, and the five products.
namespace store {

// Three coin packs, then the no-ads product and the sale bundle: the shops address them by
// position in that order.
std::vector<IAPDataNormal> CoinPacks();
std::vector<IAPNoADBundle> NoAdBundles();

void FillCatalogs(GameDefines& defines);

}  // namespace store
