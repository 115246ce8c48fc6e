/*
 * Fills GameDefines with what the store offers: theme ids in their order, prices for card faces
 * and win animations, a set of colours for each background, and the products sold for money. Theme
 * prices are worked out from a place in a row and not tied to an id. The counts passed to the
 * price functions are written by hand and have to follow the lists of ids.
 */
#include "store/store_catalog.h"

#include "framework/defines/game_defines.h"
#include "platform/analytics/ny_sta_record.h"

namespace store {
namespace {

using engine::Color;
using UITheme::ThemeType;

// A win pays 25 coins and a video 100, so the first card of a face and the second win
// animation are within a first day's play; every later face costs more card by card.
constexpr int kFirstCardPrice = 10;
constexpr int kWinAnimationPriceStep = 100;

// Makes one row of 52 prices for each locked face, the price rising with the cards already
// unlocked. The first row runs from 10 to 61, the third from 30 to 183.
std::vector<ThemeItemCardFaceInfo::Price> CardFacePrices(int lockedFaces) {
  std::vector<ThemeItemCardFaceInfo::Price> rows;
  for (int face = 1; face <= lockedFaces; ++face) {
    // The reference is done with before the next emplace_back, which may move the rows.
    auto& row = rows.emplace_back().prices;
    for (int unlocked = 0; unlocked < 52; ++unlocked) {
      row.push_back(face * (kFirstCardPrice + unlocked));
    }
  }
  return rows;
}

std::vector<int> WinAnimationPrices(int count) {
  std::vector<int> prices;
  // The first animation is free; six of them cost 0, 100, 200, 300, 400 and 500.
  for (int item = 0; item < count; ++item) prices.push_back(item * kWinAnimationPriceStep);
  return prices;
}

// The controls take their colours from the background's felt, so that they sit well on it.
UITheme::ThemeInfo Colours(std::string id, uint32_t main, uint32_t minor) {
  const Color mainColour = Color::Hex(main);
  const Color minorColour = Color::Hex(minor);
  // Only four of the colours depend on the background: two take the main colour and two the minor
  // one, once at 60% opacity. The others are the same for every theme.
  return {.id = id,
          .name = id,
          .colors = {{ThemeType::Main, mainColour},
                     {ThemeType::PlayBtn, Color::Hex(0x2aa348)},
                     {ThemeType::MinorBtn, minorColour},
                     {ThemeType::AlertBtn, Color::Hex(0xd12c45)},
                     {ThemeType::DialogSmall, Color::Hex(0xfff6e0)},
                     {ThemeType::ExpProgressBar, Color::Hex(0xf5ae1f)},
                     {ThemeType::NormalProgressBar, Color::Hex(0x4fd468)},
                     {ThemeType::WinCongratulationsBg, mainColour},
                     {ThemeType::TaskProgressBar, Color::Hex(0x54a8ff)},
                     {ThemeType::BagLock, minorColour.WithAlpha(0.6f)},
                     {ThemeType::TrophySelect, Color::Hex(0xffe27a)}}};
}

}  // namespace

std::vector<IAPDataNormal> CoinPacks() {
  const auto pack = [](int no, float price, const char* id, int coins) {
    IAPDataNormal data;
    data.no = no;
    data.price = price;
    data.googlePlayIapId = id;
    data.apppStoreIapId = id;
    data.pageId = NyStaIapPageId::None;
    data.coinNum = coins;
    return data;
  };
  // The numbers run on from 1 through both product lists, so each is one more than the position by
  // which the shops address the product.
  return {pack(1, 0.99f, "spider.coins.small", 1200), pack(2, 2.99f, "spider.coins.medium", 4000),
          pack(3, 6.99f, "spider.coins.large", 10000)};
}

std::vector<IAPNoADBundle> NoAdBundles() {
  const auto bundle = [](int no, float price, const char* id, int coins, NyStaIapPageId page) {
    IAPNoADBundle data;
    data.no = no;
    data.price = price;
    data.googlePlayIapId = id;
    data.apppStoreIapId = id;
    data.pageId = page;
    data.coinNum = coins;
    return data;
  };
  // Removing the ads alone is a bundle with 0 coins, so both products share one type and one check
  // for no-ads purchases.
  return {bundle(4, 3.99f, "spider.noads", 0, NyStaIapPageId::None),
          bundle(5, 4.99f, "spider.bundle", 3000, NyStaIapPageId::PromoteDialog)};
}

void FillCatalogs(GameDefines& defines) {
  defines.themeBackgroundInfo.orders = {"felt",   "wood",   "night", "sea",
                                        "velvet", "forest", "dunes", "slate"};
  defines.themeEffectInfo.orders = {"none", "snow", "petals", "fireflies", "bubbles", "leaves"};
  defines.themeCardBackInfo.orders = {"sapphire", "ruby",   "emerald", "starlight",
                                      "waves",    "sunset", "web",     "blossom"};
  defines.themeWinAnimationInfo.orders = {"cascade", "wheel", "spiral",
                                          "heart",   "wave",  "fireworks"};
  // Six is the number of ids just above; an animation past the end of the prices would get the
  // last one.
  defines.themeWinAnimationInfo.prices = WinAnimationPrices(6);
  defines.themeCardFaceInfo.orders = {"classic", "royal", "meadow", "midnight"};
  // Three rows for four faces: a new player has the first face from the start, so it needs no
  // prices.
  defines.themeCardFaceInfo.prices = CardFacePrices(3);
  // By the backgrounds' positions in the card game's list of tables.
  defines.themeUiInfo = {
      Colours("felt", 0x3a82e0, 0x1f9a62),   Colours("wood", 0xb5652a, 0x8a4519),
      Colours("night", 0x2e437f, 0x1c2b59),  Colours("sea", 0x2474dc, 0x164a9e),
      Colours("velvet", 0xab1f38, 0x6b0f23), Colours("forest", 0x17702f, 0x0b5f4a),
      Colours("dunes", 0xcf7c0c, 0xa8620a),  Colours("slate", 0x626b7a, 0x3a4250)};
  defines.m_iapNormalDatas = CoinPacks();
  defines.m_iapNoADBundleDatas = NoAdBundles();
}

}  // namespace store
