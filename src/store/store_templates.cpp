/*
 * Fills the store's catalogs, then registers a builder function under the name of each dialog
 * listed here. The builders are only handed over, not called, so a dialog's objects do not exist
 * until something asks for that dialog by its name.
 */
#include "store/store_templates.h"

#include "framework/defines/game_defines.h"
#include "store/bag/bag_dialog.h"
#include "store/cardface/card_face_reveal.h"
#include "store/cardface/card_face_table_view.h"
#include "store/offers/offers.h"
#include "store/shop/coin_shop_dialog.h"
#include "store/store_catalog.h"

void RegisterStoreTemplates(GameDefines& defines) {
  store::FillCatalogs(defines);
  defines.Add(UIDialogName::CoinShopDialog, BuildCoinShopDialog);
  defines.Add(UIDialogName::CoinShopDialogNoIAP, BuildCoinShopNoIAPDialog);
  defines.Add(UIDialogName::IAPBundleDialog, BuildIAPBundleDialog);
  defines.Add(UIDialogName::BagDialog, BuildBagDialog);
  defines.Add(UIDialogName::InGameBagDialog, BuildInGameBagDialog);
  defines.Add(UIDialogName::BagCardFaceDialog, BuildBagCardFaceDialog);
  defines.Add(UIDialogName::CardFaceNewCardCommingDialog, BuildCardFaceNewCommingPanel);
}
